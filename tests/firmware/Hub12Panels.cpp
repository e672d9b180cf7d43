/*
 * Turns clocked bits and line changes into the LEDs each scan group shows: clockBit() fills the
 * shift register, set() latches it on a rising edge, and show() redraws the selected group after
 * every set() that leaves the output enabled.
 */
#include "Hub12Panels.h"

Hub12Panels::Hub12Panels(int panels)
    : columns_(32 * panels), shift_(std::size_t(128 * panels), true), latched_(shift_), groups_(4)
{
}

void Hub12Panels::clockBit(bool bit)
{
    // The oldest bit leaves at the far end of the chain.
    shift_.erase(shift_.begin());
    shift_.push_back(bit);
}

bool Hub12Panels::set(Line line, bool high)
{
    switch (line) {
    case Line::Latch:
        if (high && !latch_)
            latched_ = shift_;
        latch_ = high;
        break;
    case Line::A:
        a_ = high;
        break;
    case Line::B:
        b_ = high;
        break;
    case Line::OutputEnable:
        enabled_ = high;
        break;
    }
    if (!enabled_)
        return false;
    show();
    return true;
}

void Hub12Panels::show()
{
    const int g = group();
    ShownUnit& unit = groups_[std::size_t(g)];
    unit.defined = true;
    unit.leds.clear();
    for (std::size_t j = 0; j < latched_.size(); ++j) {
        // With g = 1, bit 42 is in byte 5: row 1 + 12 - 4 = 9, column 8 + 2 = 10.
        const int byte = int(j / 8);
        const int row = g + 12 - 4 * (byte % 4);
        const int column = 8 * (byte / 4) + int(j % 8);
        unit.leds.push_back({row, column, !latched_[j]});
    }
}
