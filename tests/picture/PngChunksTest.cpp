// The walk over a PNG's chunk headers that keeps a damaged file from
// making libpng reserve what one of its chunks claims, and the decoder's
// use of it. The files are made with zlib alone (PngBytes).
#include "picture/PictureDecoder.h"
#include "picture/PictureError.h"
#include "picture/PngChunks.h"
#include "support/ChildDecode.h"
#include "support/PngBytes.h"
#include "support/TempDir.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

const std::string Iend = [] {
    std::string chunk;
    PngBytes::putChunk(chunk, "IEND", "");
    return chunk;
}();

// Two pixels, white then black, with `chunks` put between the pixels and
// the end chunk.
std::string pngWith(const std::string& chunks)
{
    std::string png = PngBytes::make(2, 1, 0, std::string("\xff\x00", 2));
    png.resize(png.size() - Iend.size());
    return png + chunks + Iend;
}

std::string textChunk(std::string_view text)
{
    std::string chunk;
    PngBytes::putChunk(chunk, "tEXt", text);
    return chunk;
}

// A chunk header claiming `length` bytes with only `present` bytes behind it.
std::string claimingChunk(std::uint32_t length, std::size_t present)
{
    std::string chunk;
    PngBytes::putBigEndian(chunk, length);
    return chunk + "tEXt" + std::string(present, 'x');
}

TEST(PngChunks, EveryChunkUpToTheEndMustLieWithinTheFile)
{
    const std::string plain = pngWith("");
    const std::string noEnd = plain.substr(0, plain.size() - Iend.size());
    struct Case {
        const char* name;
        std::string png;
        bool fits;
    };
    const Case cases[] = {
        {"a plain picture", plain, true},
        {"a text chunk after the pixels", pngWith(textChunk(std::string("Comment\0two dots", 16))), true},
        {"cut short between two chunks", noEnd, true},
        {"the last chunk reaching the very end", noEnd + textChunk("Comment"), true},
        // What libpng would otherwise reserve 1 GiB for.
        {"a text chunk claiming 1 GiB", noEnd + claimingChunk(0x40000000, 10), false},
        {"a chunk one byte longer than the rest", noEnd + claimingChunk(11, 7), false},
        {"a header ending exactly at the file's end claiming 1 GiB", noEnd + claimingChunk(0x40000000, 0), false},
        {"the largest length a header holds", noEnd + claimingChunk(0xFFFFFFFF, 10), false},
        {"a damaged chunk hidden before the end", pngWith(claimingChunk(100, 0)), false},
        // Nothing after the end chunk is a chunk of the file.
        {"bytes after the end chunk", plain + claimingChunk(0x40000000, 0), true},
        {"only a signature", plain.substr(0, 8), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PngChunks::fitWithin(c.png), c.fits) << c.name;
}

TEST(PictureDecoder, APngWhoseChunkClaimsMoreThanItHoldsIsRefused)
{
    const std::string noEnd = pngWith("").substr(0, pngWith("").size() - Iend.size());
    const std::string damaged = noEnd + claimingChunk(0x40000000, 10) + Iend;
    TempDir dir;
    FileBytes::write(dir.file("damaged.png"), damaged);
    FileBytes::write(dir.file("commented.png"), pngWith(textChunk(std::string("Comment\0two dots", 16))));

    try {
        PictureDecoder::decodeBytes(QByteArray::fromStdString(damaged));
        ADD_FAILURE() << "the damaged bytes were read";
    } catch (const EPictureError& error) {
        EXPECT_EQ(error.kind(), EPictureError::Kind::Unreadable);
    }
    try {
        PictureDecoder::decodeFile(dir.file("damaged.png"));
        ADD_FAILURE() << "the damaged file was read";
    } catch (const EPictureError& error) {
        EXPECT_EQ(error.kind(), EPictureError::Kind::Unreadable);
    }
    // libpng would fill a buffer of the claimed 1 GiB before it found the
    // file too short.
    const ChildDecode::Result decoded = ChildDecode::run(damaged);
    EXPECT_EQ(decoded.outcome, ChildDecode::Outcome::Unreadable);
    EXPECT_LT(decoded.peakKib, 256L * 1024) << "KiB held while refusing a " << damaged.size() << "-byte file";

    // A chunk that fits is no reason to refuse the picture.
    const GreyImage grey = PictureDecoder::decodeFile(dir.file("commented.png")).rows;
    EXPECT_EQ(std::vector<int>(grey.levels.begin(), grey.levels.end()), (std::vector<int>{255, 0}));
}

} // namespace
