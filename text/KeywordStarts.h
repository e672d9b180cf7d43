#pragma once

#include "text/BlockScan.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The starts of the lines of a text that begin with "ST", "EN", a space or
// a tab, after a line feed: the lines a walk over BDF glyphs must look at
// (STARTCHAR, ENCODING, ENDCHAR, ENDFONT and keywords after blanks), while
// SWIDTH lines and bitmap rows that begin with E are not. They are listed
// a run of bytes at a time, 64 in a step, without a jump that depends on
// the bytes while a step holds at most three such starts: on some
// processors a jump they cannot foresee costs more than the look at a line
// that follows. Lines are not measured (MarkedLines does that), and lines
// that start in the text's last Margin bytes are not listed: the caller
// reads those its own way.
class KeywordStarts {
public:
    static constexpr std::size_t None = std::string_view::npos;
    // The line feeds looked at in one step.
    static constexpr std::size_t StepBytes = 64;
    static constexpr std::size_t Margin = StepBytes;

    explicit KeywordStarts(std::string_view bytes, BlockScan::Way way = BlockScan::fastest()) noexcept;

    // The first listed line start after position; None when there is none.
    std::size_t after(std::size_t position) noexcept;
    // The listed line start after the one handed out last, by after() or
    // next(); None when there is none.
    std::size_t next() noexcept;

private:
    // The line feeds a run covers.
    static constexpr std::size_t RunBytes = 8 * StepBytes;
    // A line start needs its line feed and a byte of the line, so a run
    // holds at most half as many, and a step writes three unasked.
    static constexpr std::size_t MaxStarts = RunBytes / 2 + 3;

    void list(std::size_t from) noexcept;

    std::string_view bytes_;
    BlockScan::Way way_;
    std::size_t feedEnd_;         // the line feeds looked at are before it
    std::size_t runFrom_ = None;  // the run's line feeds: [runFrom_, runEnd_)
    std::size_t runEnd_ = None;
    std::size_t count_ = 0;
    std::size_t next_ = 0;        // the first start not handed out
    std::array<std::uint32_t, MaxStarts> starts_{};
};

// Inline: a BDF walk asks once per keyword line.
inline std::size_t KeywordStarts::after(std::size_t position) noexcept
{
    if (position >= feedEnd_)
        return None;
    if (runFrom_ == None || position < runFrom_ || position >= runEnd_)
        list(position);
    else if (next_ > 0 && starts_[next_ - 1] > position)
        next_ = 0;
    while (next_ < count_ && starts_[next_] <= position)
        ++next_;
    return next();
}

inline std::size_t KeywordStarts::next() noexcept
{
    while (next_ == count_) {
        if (runFrom_ == None || runEnd_ >= feedEnd_)
            return None;
        list(runEnd_);
    }
    return starts_[next_++];
}
