#pragma once

#include "model/DotGrid.h"
#include "model/ScrollTimeline.h"

#include <cstdint>
#include <span>
#include <vector>

// What the scrolling strip lights: one 16-bit mask per column, bit r - 1
// set when row r is lit.
namespace StripFrame {

using Mask = std::uint16_t;

// The masks of pattern columns 1..width, made once per change of the
// pattern so that a frame costs one look-up per visible column.
std::vector<Mask> patternMasks(const DotGrid& grid, int width);

// The masks of the visible columns at step n: the pattern column's where
// the timeline places one, 0 in the gap. out holds timeline.visible()
// entries; pattern holds timeline.width().
void frameAt(const ScrollTimeline& timeline, std::int64_t step, std::span<const Mask> pattern,
             std::span<Mask> out);

} // namespace StripFrame
