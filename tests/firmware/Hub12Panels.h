#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// HUB12 ("P10") 32x16 panels side by side, 1/4 scan, as the board's
// wiring drives them: bytes clocked in on R data (MSB first) fill one
// shift register over the whole display; latch's rising edge copies it to
// the outputs; while OE is high the rows of group g = A + 2 B show the
// latched bits, a 0 bit lit. Group g holds rows g, g+4, g+8 and g+12; of
// its 16 N bytes, byte column i from the left brings row g+12's byte i,
// then g+8's, g+4's and g's, bit 7 the leftmost of the byte's 8 columns.
//
// A group keeps what it showed last while the others are scanned, as the
// eye keeps it: that is the picture the scan makes.
class Hub12Panels {
public:
    enum class Line { Latch, A, B, OutputEnable };
    // Called with the group whenever what it shows may have changed.
    using Shown = std::function<void(int group, std::uint64_t cycle)>;

    Hub12Panels(int panels, Shown shown);

    int columns() const noexcept { return columns_; }
    void clock(std::uint8_t value, std::uint64_t cycle);
    void set(Line line, bool high, std::uint64_t cycle);

    // Row r (0..15), column x (0..columns-1) from the top left.
    bool lit(int r, int x) const noexcept { return lit_[std::size_t(r * columns_ + x)] != 0; }
    const std::vector<std::uint8_t>& litCells() const noexcept { return lit_; }

private:
    void show(std::uint64_t cycle);

    int columns_;
    Shown shown_;
    std::vector<std::uint8_t> shift_;
    std::vector<std::uint8_t> latched_;
    std::vector<std::uint8_t> lit_;
    bool latch_ = false;
    bool a_ = false;
    bool b_ = false;
    bool enabled_ = false;
};
