/*
 * Checks the unpacking of gzip data against streams made by the real gzip program, which must
 * therefore be installed. Good streams have to come back byte for byte, even when the size at the
 * end misleads. Output past the caller's limit and streams cut short have to raise errors.
 */
#include "output/WholeFile.h"
#include "support/Process.h"
#include "support/TempDir.h"
#include "text/FontError.h"
#include "text/GzipBytes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The bytes gzip packs the input into.
std::string gzipped(const std::string& input)
{
    // With -n the header carries no file name or time, which keeps it at 10 bytes.
    TempDir dir;
    const auto gzip = Process::run(dir, {"gzip", "-c", "-n"}, input);
    EXPECT_EQ(gzip.exitCode, 0) << gzip.err;
    return gzip.out;
}

// Text that packs about as a font does, and zeros that pack a thousand to
// one, past what the unpacking takes the trailer's word for.
std::string fontLike()
{
    std::string text;
    // 7919 is odd and so shares no factor with 65536, which makes all 20000 numbers after
    // STARTCHAR different.
    for (int i = 0; i < 20000; ++i)
        text += "STARTCHAR " + std::to_string(i * 7919 % 65536) + "\nBITMAP\n" + std::to_string(i * 31 % 977) + "\n";
    return text;
}

TEST(GzipBytes, UnpacksWhatGzipPackedWhateverItsTrailerSays)
{
    const std::string zeros(3 * 1024 * 1024, '\0');
    const std::string text = fontLike();
    const struct {
        std::string name;
        std::string packed;
        std::string unpacked;
    } cases[] = {
        {"font-like text", gzipped(text), text},
        {"zeros", gzipped(zeros), zeros},
        {"empty", gzipped(""), ""},
        // Bytes after the stream: the trailer read from the end is theirs.
        {"followed by other bytes", gzipped(text) + "\xFF\xFF\xFF\x7F", text},
        {"followed by a small size", gzipped(text) + "\x01\x00\x00\x00", text},
    };
    // Read as a trailer's little-endian size, the appended bytes would claim 2147483647 bytes in
    // one case and 1 in the other.
    for (const auto& c : cases) {
        const std::string out = GzipBytes::unpack(c.packed, 64 * 1024 * 1024, "f.gz");
        EXPECT_EQ(out.size(), c.unpacked.size()) << c.name;
        // Comparing inside EXPECT_TRUE keeps a failure from printing megabytes of data.
        EXPECT_TRUE(out == c.unpacked) << c.name;
    }
}

TEST(GzipBytes, RefusesMoreThanTheLimitAndADamagedStream)
{
    const std::string text = fontLike();
    const std::string packed = gzipped(text);
    // The limit is inclusive: exactly as many bytes as allowed still unpack, one more is refused.
    EXPECT_EQ(GzipBytes::unpack(packed, text.size(), "f.gz").size(), text.size());
    EXPECT_THROW(GzipBytes::unpack(packed, text.size() - 1, "f.gz"), EInputTooLarge);
    EXPECT_THROW(GzipBytes::unpack(gzipped(std::string(5000, 'x')), 4999, "f.gz"), EInputTooLarge);
    // The cuts leave half the stream, all but the trailer's last byte, and the bare 10-byte
    // header.
    for (const std::string& damaged : {packed.substr(0, packed.size() / 2), packed.substr(0, packed.size() - 1),
                                       packed.substr(0, 10)}) {
        try {
            GzipBytes::unpack(damaged, 64 * 1024 * 1024, "f.gz");
            ADD_FAILURE() << "unpacked a stream cut to " << damaged.size() << " bytes";
        } catch (const EFontError& error) {
            EXPECT_NE(error.message().find("f.gz"), std::string::npos) << error.message();
        }
    }
}

} // namespace
