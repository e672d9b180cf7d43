#pragma once

#include <optional>

// The scrolling preview's three settings and their ranges: V visible
// columns, S columns per second, G empty columns between two passes.
struct ScrollSettings {
    static constexpr int MinVisible = 8;
    static constexpr int MaxVisible = 256;
    static constexpr int DefaultVisible = 64;
    static constexpr int MinSpeed = 1;
    static constexpr int MaxSpeed = 200;
    static constexpr int DefaultSpeed = 20;
    static constexpr int MinGap = 0;
    static constexpr int MaxGap = 2048;

    int visible = DefaultVisible;
    int speed = DefaultSpeed;
    // The gap lets one pass leave the strip whole before the next enters.
    int gap = DefaultVisible;

    // Settings from stored values, which may be missing or out of range
    // (written by hand or by another version): each is brought into its
    // range; a missing one takes its default, and a missing gap takes the
    // visible columns.
    static ScrollSettings fromStored(std::optional<long long> visible,
                                     std::optional<long long> speed,
                                     std::optional<long long> gap) noexcept;

    friend bool operator==(const ScrollSettings&, const ScrollSettings&) = default;
};
