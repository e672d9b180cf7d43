#pragma once

// The pixels per dot of a pattern's picture, apart from PatternPicture so
// that code without Qt (the exporter's options) can check a scale.
namespace PatternPicture {

// Scale 1 is the plain picture, MinScale..MaxScale the LED look.
inline constexpr int PlainScale = 1;
inline constexpr int MinScale = 2;
inline constexpr int MaxScale = 64;

} // namespace PatternPicture
