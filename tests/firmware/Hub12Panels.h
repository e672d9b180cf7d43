#pragma once

#include "ShownUnit.h"

#include <vector>

// HUB12 ("P10") 32x16 panels side by side, 1/4 scan, as the board wires
// them: bits clocked in on R data fill one shift register running through
// every panel; the latch's rising edge copies it to the outputs; while OE
// is high the rows of scan group g = A + 2 B show the latched bits, a 0 bit
// lit. Group g holds rows g, g+4, g+8 and g+12: of the last 16 N bytes
// clocked in, byte column i from the left takes row g+12's byte i, then
// g+8's, g+4's and g's, the first bit of a byte the leftmost of its 8
// columns.
//
// A group keeps what it showed last while the others are scanned, as the
// eye keeps it: that is the picture the scan makes.
class Hub12Panels {
public:
    enum class Line { Latch, A, B, OutputEnable };

    explicit Hub12Panels(int panels);

    void clockBit(bool bit);
    // Sets a line; true when what a group shows may have changed.
    bool set(Line line, bool high);

    // The four scan groups as they show now; a group never lit is not
    // defined.
    std::vector<ShownUnit> units() const { return groups_; }
    // The group that OE's last rising edge lit.
    int group() const noexcept { return (a_ ? 1 : 0) + (b_ ? 2 : 0); }

private:
    void show();

    int columns_;
    // Bit j is the j-th of the last 128 N bits clocked in.
    std::vector<bool> shift_;
    std::vector<bool> latched_;
    std::vector<ShownUnit> groups_;
    bool latch_ = false;
    bool a_ = false;
    bool b_ = false;
    bool enabled_ = false;
};
