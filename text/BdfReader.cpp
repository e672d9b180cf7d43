#include "text/BdfReader.h"

#include "text/BdfGlyphWalk.h"
#include "text/BdfIndex.h"
#include "text/BdfLines.h"
#include "text/FontError.h"
#include "text/LineChunks.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <memory>
#include <optional>

namespace {

struct Header {
    std::optional<int> ascent;
    std::optional<int> descent;
    std::optional<int> boxHeight;
    std::optional<int> boxBottom;
    std::string registry;
    std::string encoding;
};

int hexDigit(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    return -1;
}

// One row of a BITMAP: at least the bytes the width takes, in hex.
void readRow(BdfLines& lines, Glyph& glyph, int y)
{
    const std::string_view row = lines.keyword();
    const std::size_t needed = std::size_t((glyph.width + 7) / 8 * 2);
    if (lines.wordCount() != 1 || row.size() < needed || row.size() % 2 != 0)
        lines.fail("BITMAP の行は幅 " + std::to_string(glyph.width) + " 点の 16進数の列ではありません");
    for (const char ch : row)
        if (hexDigit(ch) < 0)
            lines.fail("BITMAP の行に 16進数でない文字があります");
    for (int x = 0; x < glyph.width; ++x) {
        const int digit = hexDigit(row[std::size_t(x / 4)]);
        glyph.dots[std::size_t(y * glyph.width + x)] = std::uint8_t(digit >> (3 - x % 4) & 1);
    }
}

// STARTCHAR up to ENDCHAR; the line STARTCHAR is current.
std::pair<long, Glyph> readCharacter(BdfLines& lines)
{
    constexpr int Side = BdfReader::MaxGlyphSide;
    long encoding = -1;
    Glyph glyph;
    bool box = false;
    for (;;) {
        lines.expectNext("ENDCHAR");
        const std::string_view keyword = lines.keyword();
        if (keyword == "ENCODING") {
            encoding = lines.number(1, -1, 0x7FFFFFFF);
        } else if (keyword == "DWIDTH") {
            glyph.advance = int(lines.number(1, 0, Side));
        } else if (keyword == "BBX") {
            glyph.width = int(lines.number(1, 0, Side));
            glyph.height = int(lines.number(2, 0, Side));
            glyph.left = int(lines.number(3, -Side, Side));
            glyph.top = glyph.height + int(lines.number(4, -Side, Side));
            box = true;
        } else if (keyword == "BITMAP") {
            if (!box)
                lines.fail("BITMAP の前に BBX がありません");
            glyph.dots.assign(std::size_t(glyph.width * glyph.height), 0);
            for (int y = 0; y < glyph.height; ++y) {
                lines.expectNext("ENDCHAR");
                readRow(lines, glyph, y);
            }
        } else if (keyword == "ENDCHAR") {
            if (!box || glyph.dots.size() != std::size_t(glyph.width * glyph.height))
                lines.fail("ENDCHAR の前に BBX と BITMAP がそろっていません");
            return {encoding, std::move(glyph)};
        } else if (keyword == "STARTCHAR" || keyword == "ENDFONT") {
            lines.fail("ENDCHAR がありません");
        }
    }
}

// Indexes the run of glyphs whose first STARTCHAR line starts at start.
// Returns where the line after the run starts, npos when the run ends with
// the bytes; nothing when the index found its encodings out of order.
std::optional<std::size_t> indexRun(BdfLines& lines, LineChunks& pieces, std::size_t start, BdfIndex& index)
{
    BdfGlyphWalk walk(lines, start);
    if (walk.walkPieces(pieces, index) == BdfGlyphWalk::Step::Stopped)
        return std::nullopt;
    if (walk.where() == std::string_view::npos)
        walk.end();
    return walk.where();
}

std::optional<Glyph> glyphAt(const BdfIndex& index, long encoding)
{
    LineChunks pieces(index.file(), 0, BdfIndex::LookupBytes);
    BdfLines lines(index.file(), index.path());
    lines.readThrough(pieces);
    const auto start = index.find(encoding, lines, pieces);
    if (!start)
        return std::nullopt;
    lines.seek(*start);
    lines.next();
    return readCharacter(lines).second;
}

// Room for the glyphs CHARS announces, at most as many as the file can
// hold.
void reserve(BdfLines& lines, BdfIndex& index)
{
    // "STARTCHAR\nENDCHAR\n", the least a glyph takes.
    constexpr std::size_t LeastGlyphBytes = 18;
    const std::size_t room = index.file().size() / LeastGlyphBytes + 1;
    const std::string_view word = lines.word(1);
    std::size_t announced = 0;
    // The count is only a hint: what it says wrong is no fault of the font.
    if (std::from_chars(word.data(), word.data() + word.size(), announced).ec == std::errc())
        index.reserve(std::min(room, announced));
}

void readProperty(BdfLines& lines, Header& header)
{
    const std::string_view keyword = lines.keyword();
    if (keyword == "FONT_ASCENT")
        header.ascent = int(lines.number(1, -BdfReader::MaxGlyphSide, BdfReader::MaxGlyphSide));
    else if (keyword == "FONT_DESCENT")
        header.descent = int(lines.number(1, -BdfReader::MaxGlyphSide, BdfReader::MaxGlyphSide));
    else if (keyword == "CHARSET_REGISTRY")
        header.registry = lines.text();
    else if (keyword == "CHARSET_ENCODING")
        header.encoding = lines.text();
}

// The header and the index of the whole file; nothing when the index's
// stride needs encodings in order and the file has them out of order.
std::optional<Header> readFile(BdfLines& lines, LineChunks& pieces, BdfIndex& index)
{
    if (!lines.next() || lines.keyword() != "STARTFONT" || lines.text().rfind("2.", 0) != 0)
        lines.fail("BDF 2.x の STARTFONT で始まっていません");
    Header header;
    while (lines.next()) {
        const std::string_view keyword = lines.keyword();
        if (keyword == "FONTBOUNDINGBOX") {
            header.boxHeight = int(lines.number(2, 0, BdfReader::MaxGlyphSide));
            header.boxBottom = int(lines.number(4, -BdfReader::MaxGlyphSide, BdfReader::MaxGlyphSide));
        } else if (keyword == "CHARS") {
            reserve(lines, index);
        } else if (keyword == "STARTCHAR") {
            const auto after = indexRun(lines, pieces, lines.lineStart(), index);
            if (!after)
                return std::nullopt;
            if (*after == std::string_view::npos)
                lines.seekEnd();
            else
                lines.seek(*after);
        } else if (keyword == "ENDFONT") {
            return header;
        } else {
            readProperty(lines, header);
        }
    }
    lines.fail("ENDFONT がありません");
}

} // namespace

namespace BdfReader {

std::unique_ptr<BitmapFont> read(std::string_view bytes, const std::string& path)
{
    return read(std::make_shared<const FontBytes>(std::string(bytes)), path);
}

std::unique_ptr<BitmapFont> read(std::shared_ptr<const FontBytes> bytes, const std::string& path)
{
    // The header and the glyphs are read through a buffer, not the
    // mapping (BdfLines).
    LineChunks pieces(*bytes, 0);
    BdfLines lines(*bytes, path);
    lines.readThrough(pieces);
    auto index = std::make_shared<BdfIndex>(bytes, path, BdfIndex::Stride);
    std::optional<Header> read = readFile(lines, pieces, *index);
    if (!read) {
        // Out of order: every glyph is kept, sorted.
        lines.seek(0);
        index = std::make_shared<BdfIndex>(bytes, path, 1);
        read = readFile(lines, pieces, *index);
        index->finish();
    }
    Header& header = *read;
    if (!header.ascent || !header.descent) {
        if (!header.boxHeight)
            lines.fail("FONT_ASCENT と FONT_DESCENT、FONTBOUNDINGBOX のどれもありません");
        header.ascent = *header.boxHeight + *header.boxBottom;
        header.descent = -*header.boxBottom;
    }
    if (*header.ascent + *header.descent < 0)
        lines.fail("FONT_ASCENT と FONT_DESCENT の和が負です");
    const std::string registry = header.registry.empty() ? "ISO10646" : header.registry;
    const std::string encoding = header.registry.empty() ? "1" : header.encoding;
    const auto charset = BitmapCharset::named(registry, encoding);
    if (!charset)
        throw EFontError::unknownCharset(path, registry + "-" + encoding);
    return BitmapFont::make(path, *header.ascent, *header.descent, *charset, index->glyphCount(),
                            [index](long encoding) { return glyphAt(*index, encoding); });
}

} // namespace BdfReader
