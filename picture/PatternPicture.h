#pragma once

#include "model/DotGrid.h"
#include "picture/PictureScales.h"

#include <QImage>

#include <string>

// A pattern as a picture: the plain one that reads back to the same
// pattern, and the LED look for documents. Columns 1..width of the grid.
namespace PatternPicture {

// width x 16 pixels of 8-bit grey, one per dot: 255 lit, 0 unlit.
QImage plain(const DotGrid& grid, int width);

// scale x scale pixels per dot, each dot drawn as the band draws it (red
// and grey circles on black); at scale 2, where the band's outline leaves
// no colour, the dot's top-left pixel. Three colours only, so it is kept as an
// indexed picture: a 2048-column pattern at the largest scale stays at a
// quarter of the memory of RGB pixels. Raises std::invalid_argument for a
// scale outside MinScale..MaxScale.
QImage ledLook(const DotGrid& grid, int width, int scale);

// plain() for PlainScale, ledLook() for the others.
QImage render(const DotGrid& grid, int width, int scale);

// The picture as PNG bytes, made by Qt's image writer. Raises
// EPictureError when the writer fails.
std::string pngBytes(const QImage& picture);

} // namespace PatternPicture
