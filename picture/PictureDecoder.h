#pragma once

#include "output/FileSource.h"

#include "picture/DecodedPicture.h"

#include <QByteArray>

#include <string>

// Reads a picture with PngDecoder (PNG), TgaDecoder (TGA) or Qt's image
// readers (BMP, GIF's first frame, JPEG, PBM/PGM/PPM); any other format is
// refused; and
// reduces it to the brightness of its pixels, scaled to the rows of the
// dots as it is decoded (GreySink). The size a header declares
// is checked against PictureLimits before any pixel is decoded, and so is
// whether the file holds the data it declares (PngChunks, DeclaredData,
// TgaDecoder::fits): a damaged or cut file is refused rather than filled
// with invented pixels, and a crafted header of a few bytes cannot make
// the decoder claim its memory. The libraries' own lines stay off standard
// error (PngDecoder, QtMessageSilence). Needs Qt GUI only, no display and
// no application object.
namespace PictureDecoder {

// Raises EPictureError when the bytes are no readable picture or one over
// the limits.
DecodedPicture decodeBytes(const QByteArray& bytes);

// Also raises EInOutError when the file cannot be opened (a folder is
// refused like a file without access) or is of a kind refused (FileSource:
// the editor takes regular files only, so that a pipe cannot hold it up),
// and EInputTooLarge when the file holds more than a picture file may
// (PictureLimits::MaxFileBytes).
DecodedPicture decodeFile(const std::string& path, FileSource::Kinds kinds = FileSource::Kinds::Any);

} // namespace PictureDecoder
