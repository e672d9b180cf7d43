#pragma once

#include "model/ColumnBlock.h"
#include "picture/GreyImage.h"

// How the brightness of a picture becomes lit and unlit dots.
namespace DotConversion {

inline constexpr int MinThreshold = 0;
inline constexpr int MaxThreshold = 255;
inline constexpr int DefaultThreshold = 128;

// Bright: a pixel at least as bright as the threshold lights its dot (a
// light drawing on black). Dark: a pixel below it does (a dark drawing on
// white).
enum class Lit { Bright, Dark };

struct Options {
    int threshold = DefaultThreshold;
    Lit lit = Lit::Bright;

    friend bool operator==(const Options&, const Options&) = default;
};

// Whether a pixel of this brightness lights its dot.
constexpr bool lights(int level, const Options& options) noexcept
{
    const bool bright = level >= options.threshold;
    return options.lit == Lit::Bright ? bright : !bright;
}

// The columns a picture of width x height pixels becomes: one per pixel up
// to 16 pixels high; a taller one is scaled to 16 rows and
// round(width * 16 / height) columns (halves up, at least one).
long long columnsFor(int width, int height) noexcept;

// The picture scaled as columnsFor says, still as brightness: what the dots
// are decided from, and what a preview shows before the threshold.
// Raises EPictureError when the picture gives more columns than a pattern
// holds.
GreyImage fitToRows(const GreyImage& picture);

// The same scaling for a picture of any width, of which a part is taken.
GreyImage scaleToRows(const GreyImage& picture);

// Columns left .. left + count - 1 of a picture (0 is its left edge), as
// many of them as it has.
GreyImage part(const GreyImage& picture, int left, int count);

// The dots of a picture that fitToRows has already brought to at most 16
// rows: its top row on row 1, the rows below it unlit. Its translucent
// pixels count as laid over black when bright pixels light and over white
// when dark ones do, so its transparent background stays unlit either way.
ColumnBlock toColumns(const GreyImage& fitted, const Options& options);

// fitToRows and toColumns in one.
ColumnBlock convert(const GreyImage& picture, const Options& options);

// The dots of a part of a picture of any width: its columns after scaling
// to 16 rows from `left` on (0 is the left edge), at most `count` of them.
// Raises EPictureError when left lies past the last of those columns.
ColumnBlock convertFrom(const GreyImage& picture, int left, int count, const Options& options);

} // namespace DotConversion
