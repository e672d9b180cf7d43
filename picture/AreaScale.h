#pragma once

#include "picture/GreyImage.h"

// Resizing by area averaging: every pixel of the result is the mean of the
// source area it covers, each source pixel weighted by the part of it that
// lies inside, rounded to the nearest level (halves up). Computed exactly in
// integers, so a level never drifts with the picture's size.
namespace AreaScale {

// The source resized to width x height, each of its planes alike; both
// must be at least 1.
GreyImage resize(const GreyImage& source, int width, int height);

} // namespace AreaScale
