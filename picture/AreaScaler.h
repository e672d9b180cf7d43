#pragma once

#include <cstdint>
#include <vector>

// Area averaging fed a pixel run at a time, so that a picture never has to
// be held whole to be scaled: each source pixel adds its weighted level to
// the result rows it covers, and the columns are divided out at the end.
// The sums are exact integers and addition does not care about order, so
// rows may come in any order and a row in several runs (an interlaced
// picture's passes) with the same result. Every pixel of the result is the
// mean of the source area it covers, rounded to the nearest level (halves
// up). Holds result rows x source columns sums, never the source.
class AreaScaler {
public:
    // From sourceWidth x sourceHeight to width x height pixels, all at
    // least 1.
    AreaScaler(int sourceWidth, int sourceHeight, int width, int height);

    // count levels of source row y, at columns firstX, firstX + stepX, ...
    void add(int y, const std::uint8_t* levels, int firstX, int stepX, int count);

    // The result, row after row, once every source pixel has been added.
    std::vector<std::uint8_t> result() const;

private:
    int sourceWidth_;
    int sourceHeight_;
    int width_;
    int height_;
    // sums_[k * sourceWidth_ + i]: result row k of source column i, weighted
    // but not yet divided, so that no rounding happens twice.
    std::vector<std::uint64_t> sums_;
};
