#pragma once

#include "model/DotGrid.h"

#include <cstdint>
#include <string>
#include <vector>

// The bitmap a HUB12 ("P10") display of 32x16 panels side by side is
// driven from, in the order DMD2 keeps it: rows 0..15, each row's bytes
// from the left, bit 7 the byte's leftmost column, and a 0 bit lights the
// LED. The firmware's refresh picks each scan group's bytes out of it.
namespace P10Bitmap {

inline constexpr int PanelColumns = 32;
inline constexpr int MinPanels = 1;
inline constexpr int MaxPanels = 8;

// The columns the bitmap covers for a pattern of `width` columns on
// `panels` panels: the display's 32 x panels when the pattern fits, else
// the pattern rounded up to whole panels.
int columns(int width, int panels) noexcept;

// Columns 1..width of the grid, dark past width up to columns(width,
// panels): 16 x columns / 8 bytes.
std::vector<std::uint8_t> make(const DotGrid& grid, int width, int panels);

// What padding the pattern takes, for a note on standard error: empty when
// the bitmap holds exactly the pattern's columns.
std::string paddingNote(int width, int panels);

} // namespace P10Bitmap
