#pragma once

#include <string_view>

// Whether a picture file holds the data its header declares, walked from
// the bytes before any pixel is decoded. Qt's readers fill what is missing
// from a damaged file with invented pixels and still report success, and
// take the declared size's memory first: a file of a few hundred bytes
// could claim a picture of hundreds of megabytes. Each check is a lower
// bound on what a good file holds, so a good file always passes.
namespace DeclaredData {

// Uncompressed BMP: every row of pixels, padded to four bytes, lies within
// the file; run-length encoded (RLE8, RLE4): the stream reaches its
// end-of-bitmap marker within the file, and no run, absolute run or
// move of the pen leaves the declared height or the row as stored
// (padded to four bytes).
bool bmpFits(std::string_view bmp) noexcept;

// Binary PBM/PGM/PPM: every sample lies within the file; ASCII ones: at
// least one character a sample (and a separator between numbers).
bool pnmFits(std::string_view pnm) noexcept;

// JPEG: the segments reach the end marker, and the coded data holds at
// least one bit for each 8 x 8 block of the picture (every Huffman code
// takes a bit; arithmetic coding has no such bound).
bool jpegComplete(std::string_view jpeg) noexcept;

// GIF: the blocks reach the trailer, and the first frame's coded data can
// make its pixels: each code takes at least three bits and makes at most
// 4096 pixels.
bool gifComplete(std::string_view gif) noexcept;

} // namespace DeclaredData
