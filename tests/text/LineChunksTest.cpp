/*
 * Checks that LineChunks hands out a font's bytes in order, without gaps, from a given position
 * on. Bytes behind a file descriptor come in pieces of at most BufferBytes that end at a line feed
 * where one fits; bytes in memory come as a single piece. The tests write a text made to strain
 * the buffer's edges, collect the pieces through piecesOf() and join them again to compare with
 * the source.
 */
#include "support/TempDir.h"
#include "text/FontBytes.h"
#include "text/LineChunks.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The offset counts from the start of all the bytes, not from where the walk began.
struct Piece {
    std::size_t offset;
    std::string bytes;
};

std::vector<Piece> piecesOf(const FontBytes& bytes, std::size_t from)
{
    std::vector<Piece> pieces;
    LineChunks chunks(bytes, from);
    // An empty piece ends the walk. offset() is asked after next(), as it tells of the piece just
    // handed out, and the bytes are copied because the pieces outlive the chunks.
    for (std::string_view piece; !(piece = chunks.next()).empty();)
        pieces.push_back({chunks.offset(), std::string(piece)});
    return pieces;
}

std::string written(const TempDir& dir, const std::string& bytes)
{
    const std::string path = dir.path() + "/f.txt";
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is used.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// Lines of many lengths, some with CR LF, so that line feeds, CRs and
// line starts fall on and around the buffer's edges; one line longer than
// the buffer; and text after the last line feed.
std::string manyLines()
{
    std::string bytes;
    // Lengths go 0, 37, 74 and so on to 296, then wrap to 33. The first line is therefore a bare
    // CR LF.
    for (int i = 0; bytes.size() < 5 * LineChunks::BufferBytes / 2; ++i)
        bytes += std::string(std::size_t(i * 37 % 300), char('a' + i % 26)) + (i % 3 == 0 ? "\r\n" : "\n");
    bytes += std::string(LineChunks::BufferBytes + 100, 'z') + "\n";
    for (int i = 0; i < 500; ++i)
        bytes += std::string(std::size_t(i % 90), 'q') + "\n";
    return bytes + "tail";
}

TEST(LineChunks, PiecesOfWholeLinesMakeUpTheFileFromALineOn)
{
    TempDir dir;
    const std::string bytes = manyLines();
    const FontBytes file(written(dir, bytes), FileSource::Kinds::Any);
    ASSERT_GE(file.descriptor(), 0);
    const std::size_t secondLine = bytes.find('\n') + 1;
    for (const std::size_t from : {std::size_t(0), secondLine}) {
        const auto pieces = piecesOf(file, from);
        // The text is longer than three and a half buffers, so pieces no larger than one buffer
        // must number at least four.
        ASSERT_GT(pieces.size(), 3u);
        std::string joined;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const Piece& piece = pieces[i];
            EXPECT_EQ(piece.offset, from + joined.size());
            EXPECT_LE(piece.bytes.size(), LineChunks::BufferBytes);
            const bool last = i + 1 == pieces.size();
            // Only a line longer than the buffer may be split, and then the piece must fill the
            // whole buffer.
            const bool cut = piece.bytes.size() == LineChunks::BufferBytes && piece.bytes.find('\n') == std::string::npos;
            if (!last && !cut) {
                EXPECT_EQ(piece.bytes.back(), '\n') << "piece " << i;
            }
            joined += piece.bytes;
        }
        EXPECT_EQ(joined, bytes.substr(from));
        EXPECT_EQ(pieces.back().bytes.substr(pieces.back().bytes.size() - 4), "tail");
    }
}

TEST(LineChunks, BytesInMemoryComeInOnePiece)
{
    const std::string bytes = manyLines();
    const FontBytes memory{std::string(bytes)};
    EXPECT_LT(memory.descriptor(), 0);
    // Position 5 lies inside the second line: in memory the piece starts at the position asked
    // for, whether or not a line does.
    const auto pieces = piecesOf(memory, 5);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].offset, 5u);
    EXPECT_EQ(pieces[0].bytes, bytes.substr(5));
    EXPECT_TRUE(piecesOf(memory, bytes.size()).empty());
}

TEST(LineChunks, AFileCutShortSinceItWasOpenedEndsWhereItsReadsEnd)
{
    TempDir dir;
    const std::string bytes = manyLines();
    const std::string path = written(dir, bytes);
    const FontBytes file(path, FileSource::Kinds::Any);
    const std::size_t kept = 3 * LineChunks::BufferBytes / 2;
    // The cut has to come after the file is opened. One and a half buffers remain, so a read comes
    // up short, and the pieces must hold the kept bytes and no filler.
    ASSERT_EQ(::truncate(path.c_str(), off_t(kept)), 0);
    std::string joined;
    for (const Piece& piece : piecesOf(file, 0))
        joined += piece.bytes;
    EXPECT_EQ(joined, bytes.substr(0, kept));
}

} // namespace
