/*
 * Opens an outline font at construction when given bytes, otherwise at the first request for a
 * metric or glyph, which goes through load().
 */
#include "text/OutlineFont.h"

#include "text/OutlineFace.h"

OutlineFont::OutlineFont(std::string path, long faceIndex, int pixelSize, FileSource::Kinds kinds)
    : path_(std::move(path)), faceIndex_(faceIndex), pixelSize_(pixelSize), kinds_(kinds)
{
}

OutlineFont::OutlineFont(std::unique_ptr<FontBytes> bytes, long faceIndex, int pixelSize, std::string path)
    : path_(std::move(path)), faceIndex_(faceIndex), pixelSize_(pixelSize), kinds_(FileSource::Kinds::Any)
{
    open(std::move(bytes));
}

OutlineFont::~OutlineFont() = default;

int OutlineFont::ascent()
{
    load();
    return face_->ascent();
}

int OutlineFont::descent()
{
    load();
    return face_->descent();
}

std::optional<Glyph> OutlineFont::glyph(char32_t codePoint)
{
    load();
    return face_->glyph(codePoint);
}

void OutlineFont::load()
{
    if (!face_)
        open(std::make_unique<FontBytes>(path_, kinds_));
}

void OutlineFont::open(std::unique_ptr<FontBytes> bytes)
{
    // The face takes a view of the bytes before their owner moves into bytes_. If this throws,
    // face_ stays null and the next load() tries again.
    face_ = std::make_unique<OutlineFace>(bytes->view(), faceIndex_, pixelSize_, path_);
    bytes_ = std::move(bytes);
}
