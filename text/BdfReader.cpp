#include "text/BdfReader.h"

#include "text/FontError.h"
#include "text/LineFeeds.h"
#include "text/MarkedLines.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace {

// The bytes a line that may begin with ENCODING, ENDCHAR, STARTCHAR or
// ENDFONT begins with: the keyword's first letter, or a blank before it.
constexpr std::array<char, 4> IndexLineMarks = {'E', 'S', ' ', '\t'};

// The lines of a BDF file with their numbers, words split at blanks.
class BdfLines {
public:
    BdfLines(std::string_view bytes, const std::string& path)
        : bytes_(bytes), path_(path), indexLines_(bytes, IndexLineMarks, std::size_t(BdfReader::MaxLineBytes))
    {
    }

    // Lines from position on, numbered from where they lie in the bytes.
    BdfLines(std::string_view bytes, const std::string& path, std::size_t position) : BdfLines(bytes, path)
    {
        position_ = position;
    }

    // The next line that holds a word, split into words; false at the end
    // of the file.
    bool next()
    {
        if (!nextLine())
            return false;
        splitWords();
        return true;
    }
    // The next line that holds a word, of which only the keyword is taken:
    // indexing a font looks at little more.
    bool nextLine()
    {
        while (position_ < bytes_.size()) {
            std::size_t end = LineFeeds(bytes_, position_).next();
            if (end == std::string_view::npos)
                end = bytes_.size();
            lineStart_ = position_;
            line_ = bytes_.substr(position_, end - position_);
            position_ = end + 1;
            if (line_.size() > std::size_t(BdfReader::MaxLineBytes))
                fail("行が長すぎます");
            if (!line_.empty() && line_.back() == '\r')
                line_.remove_suffix(1);
            std::size_t start = 0;
            while (start < line_.size() && (line_[start] == ' ' || line_[start] == '\t'))
                ++start;
            std::size_t stop = start;
            while (stop < line_.size() && line_[stop] != ' ' && line_[stop] != '\t')
                ++stop;
            keyword_ = line_.substr(start, stop - start);
            words_.clear();
            if (!keyword_.empty())
                return true;
        }
        return false;
    }
    // The next line that may begin with ENCODING, ENDCHAR, STARTCHAR or
    // ENDFONT, as nextLine() gives it; the lines before it are checked for
    // length only. Indexing a font looks at these lines alone, and most
    // lines of a font are bitmap rows.
    bool nextIndexLine()
    {
        const std::size_t start = position_ < bytes_.size() ? indexLines_.next(position_) : std::string_view::npos;
        if (start == std::string_view::npos) {
            // Past the last line, as nextLine() leaves it there.
            position_ = bytes_.empty() || bytes_.back() == '\n' ? bytes_.size() : bytes_.size() + 1;
            return false;
        }
        position_ = start;
        return nextLine();
    }
    void splitWords()
    {
        words_.clear();
        std::size_t i = 0;
        while (i < line_.size()) {
            while (i < line_.size() && (line_[i] == ' ' || line_[i] == '\t'))
                ++i;
            const std::size_t start = i;
            while (i < line_.size() && line_[i] != ' ' && line_[i] != '\t')
                ++i;
            if (i > start)
                words_.push_back(line_.substr(start, i - start));
        }
    }
    std::size_t lineStart() const noexcept { return lineStart_; }
    // The next line, which must be there.
    void expectNext(std::string_view what)
    {
        if (!next())
            fail(std::string(what) + " の前でファイルが終わっています");
    }

    std::string_view keyword() const { return keyword_; }
    std::size_t wordCount() const { return words_.size(); }
    // Word i (from 1 after the keyword), empty past the last.
    std::string_view word(std::size_t i) const { return i < words_.size() ? words_[i] : std::string_view(); }
    std::string_view line() const { return line_; }
    // Word i (from 1 after the keyword) as a whole number in min..max.
    long number(std::size_t i, long min, long max) const
    {
        long value = 0;
        if (i >= words_.size())
            fail(std::string(keyword()) + " の値が足りません");
        const std::string_view word = words_[i];
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size() || value < min || value > max)
            fail(std::string(keyword()) + " の値 " + std::string(word) + " は " + std::to_string(min) + " から " +
                 std::to_string(max) + " までの整数ではありません");
        return value;
    }
    // The rest of the line after the keyword, without the quotes of a
    // string property.
    std::string text() const
    {
        std::string_view rest = line_.substr(std::size_t(keyword_.data() - line_.data()) + keyword_.size());
        while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t'))
            rest.remove_prefix(1);
        if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"')
            rest = rest.substr(1, rest.size() - 2);
        return std::string(rest);
    }
    // The last line read is numbered only here, when it is found wrong:
    // indexing and reading a glyph need no line numbers otherwise. The
    // position follows that line's line feed, or lies one past the bytes
    // when the last line has none.
    [[noreturn]] void fail(const std::string& problem) const
    {
        const std::size_t end = std::min(position_, bytes_.size());
        const long feeds = long(std::count(bytes_.begin(), bytes_.begin() + long(end), '\n'));
        throw EFontError::bdfLine(path_, feeds + (position_ > bytes_.size() ? 1 : 0), problem);
    }

private:
    std::string_view bytes_;
    const std::string& path_;
    MarkedLines<IndexLineMarks.size()> indexLines_;
    std::size_t position_ = 0;
    std::size_t lineStart_ = 0;
    std::string_view line_;
    std::string_view keyword_;
    std::vector<std::string_view> words_;
};

// Where each glyph's lines start, by encoding, in ascending order; the
// bytes are kept so that a glyph is read from its lines when it is first
// asked for. A flat array: a node per glyph would cost a first rendering
// more than the file's read.
struct BdfIndex {
    struct Entry {
        std::uint32_t encoding;
        std::uint32_t position; // of the STARTCHAR line
    };
    std::shared_ptr<const FontBytes> file;
    std::string path;
    std::vector<Entry> entries;

    // Of two glyphs at one encoding the first in the file counts.
    void sort()
    {
        const auto before = [](const Entry& a, const Entry& b) { return a.encoding < b.encoding; };
        const auto same = [](const Entry& a, const Entry& b) { return a.encoding == b.encoding; };
        if (std::adjacent_find(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
                return a.encoding >= b.encoding;
            }) == entries.end())
            return;
        std::stable_sort(entries.begin(), entries.end(), before);
        entries.erase(std::unique(entries.begin(), entries.end(), same), entries.end());
    }
};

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

// Finds the glyph's ENCODING and its ENDCHAR; the line STARTCHAR is
// current. Of two glyphs at one encoding the first counts; -1 is none.
void indexCharacter(BdfLines& lines, BdfIndex& index)
{
    const auto position = std::uint32_t(lines.lineStart());
    long encoding = -1;
    for (;;) {
        if (!lines.nextIndexLine())
            lines.fail("ENDCHAR の前でファイルが終わっています");
        const std::string_view keyword = lines.keyword();
        if (keyword == "ENCODING") {
            lines.splitWords();
            encoding = lines.number(1, -1, 0x7FFFFFFF);
        } else if (keyword == "ENDCHAR") {
            break;
        } else if (keyword == "STARTCHAR" || keyword == "ENDFONT") {
            lines.fail("ENDCHAR がありません");
        }
    }
    if (encoding >= 0)
        index.entries.push_back({std::uint32_t(encoding), position});
}

std::optional<Glyph> glyphAt(const BdfIndex& index, long encoding)
{
    const auto it = std::lower_bound(index.entries.begin(), index.entries.end(), encoding,
                                     [](const BdfIndex::Entry& entry, long value) { return entry.encoding < value; });
    if (it == index.entries.end() || it->encoding != encoding)
        return std::nullopt;
    BdfLines lines(index.file->view(), index.path, it->position);
    lines.next();
    return readCharacter(lines).second;
}

// Room for the glyphs CHARS announces, at most as many as the file can
// hold.
void reserve(BdfLines& lines, BdfIndex& index)
{
    // "STARTCHAR\nENDCHAR\n", the least a glyph takes.
    constexpr std::size_t LeastGlyphBytes = 18;
    const std::size_t room = index.file->view().size() / LeastGlyphBytes + 1;
    const std::string_view word = lines.word(1);
    std::size_t announced = 0;
    // The count is only a hint: what it says wrong is no fault of the font.
    if (std::from_chars(word.data(), word.data() + word.size(), announced).ec == std::errc())
        index.entries.reserve(std::min(room, announced));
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

} // namespace

namespace BdfReader {

std::unique_ptr<BitmapFont> read(std::string_view bytes, const std::string& path)
{
    return read(std::make_shared<const FontBytes>(std::string(bytes)), path);
}

std::unique_ptr<BitmapFont> read(std::shared_ptr<const FontBytes> bytes, const std::string& path)
{
    auto index = std::make_shared<BdfIndex>();
    index->file = std::move(bytes);
    index->path = path;
    BdfLines lines(index->file->view(), path);
    if (!lines.next() || lines.keyword() != "STARTFONT" || lines.text().rfind("2.", 0) != 0)
        lines.fail("BDF 2.x の STARTFONT で始まっていません");
    Header header;
    bool ended = false;
    while (!ended && lines.next()) {
        const std::string_view keyword = lines.keyword();
        if (keyword == "FONTBOUNDINGBOX") {
            header.boxHeight = int(lines.number(2, 0, MaxGlyphSide));
            header.boxBottom = int(lines.number(4, -MaxGlyphSide, MaxGlyphSide));
        } else if (keyword == "CHARS") {
            reserve(lines, *index);
        } else if (keyword == "STARTCHAR") {
            indexCharacter(lines, *index);
        } else if (keyword == "ENDFONT") {
            ended = true;
        } else {
            readProperty(lines, header);
        }
    }
    if (!ended)
        lines.fail("ENDFONT がありません");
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
    index->sort();
    const std::size_t count = index->entries.size();
    return BitmapFont::make(path, *header.ascent, *header.descent, *charset, count,
                            [index](long encoding) { return glyphAt(*index, encoding); });
}

} // namespace BdfReader
