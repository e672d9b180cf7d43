#pragma once

#include "picture/GreyImage.h"

// A decoded picture as the dots are made from it: its size in pixels, and
// its brightness already brought to at most 16 rows (DotConversion's
// scaleToRows), since that is all that is ever looked at and the picture
// at its own size would take as much memory again as its pixels.
struct DecodedPicture {
    int width = 0;
    int height = 0;
    GreyImage rows;

    friend bool operator==(const DecodedPicture&, const DecodedPicture&) = default;
};
