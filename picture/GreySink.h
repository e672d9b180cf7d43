#pragma once

#include "picture/AreaScaler.h"
#include "picture/DecodedPicture.h"

#include <cstdint>
#include <optional>
#include <vector>

// Where a decoder puts its pixels as it makes them: each run of RGBA
// pixels becomes brightness at once and is scaled to the rows of the
// dots, so that no copy of the picture is kept beside the decoder's own.
// The brightness over white is kept apart only from the first translucent
// pixel on; until then it equals the one over black, whose sums it starts
// from.
class GreySink {
public:
    // For a picture of width x height pixels, both at least 1.
    GreySink(int width, int height);

    // count RGBA pixels (not premultiplied) of row y, at columns firstX,
    // firstX + stepX, ...
    void add(int y, const std::uint8_t* rgba, int firstX, int stepX, int count);
    // A whole row.
    void addRow(int y, const std::uint8_t* rgba) { add(y, rgba, 0, 1, width_); }

    // The picture, once every pixel has been added.
    DecodedPicture result() const;

private:
    int width_;
    int height_;
    AreaScaler overBlack_;
    std::optional<AreaScaler> overWhite_;
    std::vector<std::uint8_t> levels_;
};
