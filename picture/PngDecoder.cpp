#include "picture/PngDecoder.h"

#include "picture/GreySink.h"
#include "picture/PictureError.h"
#include "picture/PictureLimits.h"
#include "picture/PngChunks.h"

#include <png.h>

#include <array>
#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

namespace {

constexpr std::string_view Signature("\x89PNG\r\n\x1a\n", 8);

struct Input {
    std::string_view bytes;
    std::size_t at = 0;
};

// libpng's error callback must not return; it goes back to the setjmp of
// the step that called into libpng, which reports the failure.
[[noreturn]] void onError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

// Warnings (a damaged ancillary chunk, which libpng drops) change nothing
// the user needs to hear about.
void onWarning(png_structp, png_const_charp) {}

void readInput(png_structp png, png_bytep out, std::size_t length)
{
    auto* input = static_cast<Input*>(png_get_io_ptr(png));
    if (input->bytes.size() - input->at < length)
        png_error(png, "cut short");
    std::memcpy(out, input->bytes.data() + input->at, length);
    input->at += length;
}

// The read and info structures, destroyed on every way out.
struct Reader {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;

    Reader() = default;
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    ~Reader() { png_destroy_read_struct(&png, &info, nullptr); }
};

// Each step below calls into libpng behind a setjmp of its own, with no
// object in between that has a destructor for the jump to skip; false when
// libpng refused the file.
bool readHeader(png_structp png, png_infop info)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_info(png, info);
    return true;
}

// Every colour type and depth brought to 8-bit RGBA, as Qt's reader
// converts them: palette and tRNS to colours and alpha, greys spread over
// 0..255, an opaque alpha added where there is none.
bool expandToRgba(png_structp png, png_infop info)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    const int colour = png_get_color_type(png, info);
    const bool transparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    // A palette's indices, one a byte, are looked up here (paletteOf).
    if (colour == PNG_COLOR_TYPE_PALETTE) {
        png_set_packing(png);
        png_read_update_info(png, info);
        return true;
    }
    if (colour == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png, info) < 8)
        png_set_expand_gray_1_2_4_to_8(png);
    if (transparency)
        png_set_tRNS_to_alpha(png);
    if (png_get_bit_depth(png, info) == 16)
        png_set_scale_16(png);
    if ((colour & PNG_COLOR_MASK_COLOR) == 0)
        png_set_gray_to_rgb(png);
    if ((colour & PNG_COLOR_MASK_ALPHA) == 0 && !transparency)
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    return true;
}

bool readRow(png_structp png, png_bytep row)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_row(png, row, nullptr);
    return true;
}

// The chunks after the pixels up to IEND, whose CRCs are checked too.
bool readEnd(png_structp png)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_end(png, nullptr);
    return true;
}

void require(bool step)
{
    if (!step)
        throw EPictureError::unreadable();
}

// The palette as RGBA, its alpha from tRNS; empty for a picture without
// one.
std::vector<std::array<std::uint8_t, 4>> paletteOf(png_structp png, png_infop info)
{
    std::vector<std::array<std::uint8_t, 4>> colours;
    png_colorp palette = nullptr;
    int entries = 0;
    if (png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE ||
        png_get_PLTE(png, info, &palette, &entries) != PNG_INFO_PLTE)
        return colours;
    png_bytep alpha = nullptr;
    int alphas = 0;
    if (png_get_tRNS(png, info, &alpha, &alphas, nullptr) != PNG_INFO_tRNS)
        alphas = 0;
    for (int i = 0; i < entries; ++i)
        colours.push_back({palette[i].red, palette[i].green, palette[i].blue,
                           i < alphas ? alpha[i] : std::uint8_t(255)});
    return colours;
}

// Indices to RGBA pixels. An index past the palette's end has no colour
// (Qt's reader made one up): the file is damaged.
void expandIndices(const std::vector<std::array<std::uint8_t, 4>>& palette, const std::uint8_t* indices,
                   std::size_t count, std::uint8_t* rgba)
{
    for (std::size_t i = 0; i < count; ++i, rgba += 4) {
        require(indices[i] < palette.size());
        std::memcpy(rgba, palette[indices[i]].data(), 4);
    }
}

// The rows of every pass: one pass of whole rows for a plain picture, the
// seven sub-pictures of Adam7 for an interlaced one, each pixel put where
// it belongs by the sink rather than in a picture-sized buffer.
void readPasses(png_structp png, png_infop info, GreySink& sink)
{
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    const bool interlaced = png_get_interlace_type(png, info) == PNG_INTERLACE_ADAM7;
    const std::vector<std::array<std::uint8_t, 4>> palette = paletteOf(png, info);
    // libpng copies a whole row's bytes whatever the pass's width.
    std::vector<std::uint8_t> row(std::size_t(width) * (palette.empty() ? 4 : 1));
    require(png_get_rowbytes(png, info) == row.size());
    std::vector<std::uint8_t> rgba(palette.empty() ? 0 : std::size_t(width) * 4);
    for (int pass = 0; pass < (interlaced ? PNG_INTERLACE_ADAM7_PASSES : 1); ++pass) {
        const png_uint_32 columns = interlaced ? PNG_PASS_COLS(width, pass) : width;
        const png_uint_32 rows = interlaced ? PNG_PASS_ROWS(height, pass) : height;
        if (columns == 0 || rows == 0)
            continue;
        const int firstX = interlaced ? int(PNG_PASS_START_COL(pass)) : 0;
        const int stepX = interlaced ? 1 << PNG_PASS_COL_SHIFT(pass) : 1;
        const int firstY = interlaced ? int(PNG_PASS_START_ROW(pass)) : 0;
        const int stepY = interlaced ? 1 << PNG_PASS_ROW_SHIFT(pass) : 1;
        for (png_uint_32 r = 0; r < rows; ++r) {
            require(readRow(png, row.data()));
            if (!palette.empty())
                expandIndices(palette, row.data(), columns, rgba.data());
            sink.add(firstY + int(r) * stepY, palette.empty() ? row.data() : rgba.data(), firstX, stepX,
                     int(columns));
        }
    }
}

} // namespace

namespace PngDecoder {

bool recognises(std::string_view bytes) noexcept
{
    return bytes.substr(0, Signature.size()) == Signature;
}

DecodedPicture decode(std::string_view bytes)
{
    // libpng reserves what each chunk claims when it reads the chunks
    // before the pixels.
    if (!PngChunks::fitWithin(bytes))
        throw EPictureError::unreadable();
    Reader reader;
    if (!reader.info)
        throw std::bad_alloc();
    Input input{bytes};
    png_set_read_fn(reader.png, &input, readInput);
    require(readHeader(reader.png, reader.info));
    const png_uint_32 width = png_get_image_width(reader.png, reader.info);
    const png_uint_32 height = png_get_image_height(reader.png, reader.info);
    if (!PictureLimits::allows(width, height))
        throw EPictureError::tooLarge(width, height);
    require(expandToRgba(reader.png, reader.info));
    GreySink sink(static_cast<int>(width), static_cast<int>(height));
    readPasses(reader.png, reader.info, sink);
    require(readEnd(reader.png));
    return sink.result();
}

} // namespace PngDecoder
