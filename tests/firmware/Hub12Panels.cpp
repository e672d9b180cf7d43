#include "firmware/Hub12Panels.h"

Hub12Panels::Hub12Panels(int panels, Shown shown)
    : columns_(32 * panels), shown_(std::move(shown)), shift_(std::size_t(16 * panels), 0xFF),
      latched_(shift_), lit_(std::size_t(16 * columns_), 0)
{
}

void Hub12Panels::clock(std::uint8_t value, std::uint64_t)
{
    // The oldest byte leaves at the far end of the chain.
    shift_.erase(shift_.begin());
    shift_.push_back(value);
}

void Hub12Panels::set(Line line, bool high, std::uint64_t cycle)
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
    if (enabled_)
        show(cycle);
}

void Hub12Panels::show(std::uint64_t cycle)
{
    const int group = (a_ ? 1 : 0) + (b_ ? 2 : 0);
    for (std::size_t j = 0; j < latched_.size(); ++j) {
        const int byteColumn = int(j / 4);
        const int row = group + 12 - 4 * int(j % 4);
        for (int k = 0; k < 8; ++k) {
            const bool on = (latched_[j] & (0x80 >> k)) == 0;
            lit_[std::size_t(row * columns_ + 8 * byteColumn + k)] = on ? 1 : 0;
        }
    }
    shown_(group, cycle);
}
