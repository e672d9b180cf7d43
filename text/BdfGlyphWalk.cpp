#include "text/BdfGlyphWalk.h"

#include "text/MarkedLines.h"
#include "text/KeywordStarts.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

namespace {

// The bytes a line that may begin with ENCODING, ENDCHAR, STARTCHAR or
// ENDFONT begins with: the keyword's first letter, or a blank before it.
constexpr std::array<char, 4> Marks = {'E', 'S', ' ', '\t'};

// Whether the line at start of the piece begins with the keyword, as
// BdfLines takes a line's first word: it ends at a blank, at the line's
// end, or at a CR that ends the line.
template <std::size_t Size>
bool beginsWith(std::string_view piece, std::size_t start, const char (&keyword)[Size]) noexcept
{
    constexpr std::size_t Length = Size - 1;
    if (piece.size() - start < Length || std::memcmp(piece.data() + start, keyword, Length) != 0)
        return false;
    const std::size_t after = start + Length;
    if (after == piece.size())
        return true;
    const char ch = piece[after];
    return ch == ' ' || ch == '\t' || ch == '\n' ||
           (ch == '\r' && (after + 1 == piece.size() || piece[after + 1] == '\n'));
}

// What a marked line is to the walk.
enum class Keyword {
    Other,    // no keyword the walk looks at
    EndChar,
    Encoding,
    ByLines,  // STARTCHAR, ENDFONT or a keyword after blanks: read by lines
};

Keyword keywordAt(std::string_view piece, std::size_t start) noexcept
{
    // Bitmap rows that begin with E are told apart by their second byte.
    switch (piece[start]) {
    case 'E':
        if (start + 1 == piece.size() || piece[start + 1] != 'N')
            return Keyword::Other;
        if (beginsWith(piece, start, "ENDCHAR"))
            return Keyword::EndChar;
        if (beginsWith(piece, start, "ENCODING"))
            return Keyword::Encoding;
        return beginsWith(piece, start, "ENDFONT") ? Keyword::ByLines : Keyword::Other;
    case 'S':
        return beginsWith(piece, start, "STARTCHAR") ? Keyword::ByLines : Keyword::Other;
    default:
        return Keyword::ByLines;
    }
}

// The eight bytes at start as one word, to be set against Word().
constexpr std::size_t WordBytes = 8;

std::uint64_t wordAt(std::string_view piece, std::size_t start) noexcept
{
    std::uint64_t word = 0;
    std::memcpy(&word, piece.data() + start, WordBytes);
    return word;
}

template <std::size_t Size>
constexpr std::uint64_t Word(const char (&text)[Size]) noexcept
{
    static_assert(Size == WordBytes + 1);
    std::array<char, WordBytes> bytes{};
    std::copy(text, text + WordBytes, bytes.begin());
    return std::bit_cast<std::uint64_t>(bytes);
}

// The value of an ENCODING line at start of the plain form: "ENCODING",
// one space and one to ten digits, then the line's end; -1 for any other
// form, which is read by lines.
inline long plainEncoding(std::string_view piece, std::size_t start) noexcept
{
    constexpr std::size_t DigitsAt = 9;
    constexpr std::size_t MaxDigits = 10;
    std::size_t at = start + DigitsAt;
    if (at >= piece.size() || piece[at - 1] != ' ')
        return -1;
    long value = 0;
    const std::size_t last = std::min(piece.size(), at + MaxDigits);
    const std::size_t first = at;
    for (; at < last && piece[at] >= '0' && piece[at] <= '9'; ++at)
        value = value * 10 + (piece[at] - '0');
    if (at == first || value > 0x7FFFFFFF)
        return -1;
    if (at < piece.size() && piece[at] == '\r')
        ++at;
    if (at < piece.size() && piece[at] != '\n')
        return -1;
    return value;
}

// Where the line at start ends: its line feed, or the piece's end.
std::size_t lineEnd(std::string_view piece, std::size_t start) noexcept
{
    const std::size_t end = piece.find('\n', start);
    return end == std::string_view::npos ? piece.size() : end;
}

} // namespace

BdfGlyphWalk::BdfGlyphWalk(BdfLines& lines, std::size_t start, Found found)
    : lines_(lines), found_(std::move(found)), glyphStart_(start)
{
}

BdfGlyphWalk::Step BdfGlyphWalk::walk(std::string_view piece, std::size_t offset)
{
    MarkedLines marked(piece, Marks, BdfLines::MaxLineBytes);
    KeywordStarts starts(piece);
    std::size_t at = 0;
    // The first piece starts with the run's STARTCHAR line.
    bool skip = std::exchange(firstPiece_, false);
    // At a glyph's STARTCHAR line, which the quick walk tries first.
    bool glyphStarts = skip;
    if (!inGlyph_) {
        if (const auto step = afterEndChar(piece, 0, offset))
            return *step;
        glyphStarts = true;
    }
    for (;;) {
        if (std::exchange(glyphStarts, false)) {
            if (const auto step = quickGlyphs(piece, offset, starts))
                return *step;
            at = glyphStart_ - offset;
            skip = true;
        }
        const auto line = skip ? marked.after(at) : marked.from(at);
        if (line.start == std::string_view::npos)
            return Step::NextPiece;
        const std::size_t start = line.start;
        switch (line.tooLong ? Keyword::ByLines : keywordAt(piece, start)) {
        case Keyword::Other:
            at = start;
            skip = true;
            continue;
        case Keyword::EndChar: {
            // Mostly the keyword alone ends the line.
            constexpr std::size_t Length = 7;
            const std::size_t end = start + Length < piece.size() && piece[start + Length] == '\n'
                                        ? start + Length
                                        : lineEnd(piece, start);
            if (end - start > BdfLines::MaxLineBytes)
                break;
            if (!endGlyph())
                return Step::Stopped;
            if (const auto step = afterEndChar(piece, end + 1, offset))
                return *step;
            glyphStarts = true;
            continue;
        }
        case Keyword::Encoding: {
            if (!encodingAt(piece, start))
                break;
            at = start;
            skip = true;
            continue;
        }
        case Keyword::ByLines:
            break;
        }
        if (const auto step = byLines(piece, offset, start, at))
            return *step;
        skip = lines_.keyword() == "ENDCHAR";
        glyphStarts = skip;
    }
}

std::optional<BdfGlyphWalk::Step> BdfGlyphWalk::quickGlyphs(std::string_view piece, std::size_t offset,
                                                             KeywordStarts& starts)
{
    // No line between two keyword lines a glyph apart is too long.
    constexpr std::size_t MaxGap = BdfLines::MaxLineBytes + 1;
    constexpr std::uint64_t EndChar = Word("ENDCHAR\n");
    constexpr std::uint64_t Encoding = Word("ENCODING");
    std::size_t line = starts.after(glyphStart_ - offset);
    for (;;) {
        long encoding = -1;
        for (std::size_t last = glyphStart_ - offset;; last = line, line = starts.next()) {
            if (line == KeywordStarts::None || line - last > MaxGap || piece.size() - line < WordBytes)
                return std::nullopt;
            const std::uint64_t word = wordAt(piece, line);
            if (word == EndChar)
                break;
            if (word != Encoding || (encoding = plainEncoding(piece, line)) < 0)
                return std::nullopt;
        }
        encoding_ = encoding;
        if (!endGlyph())
            return Step::Stopped;
        // Mostly the next glyph follows at once, or after an empty line.
        const std::size_t after = line + WordBytes;
        line = starts.next();
        if (line != KeywordStarts::None && (line == after || (line == after + 1 && piece[after] == '\n')) &&
            beginsWith(piece, line, "STARTCHAR")) {
            glyphStart_ = offset + line;
            encoding_ = -1;
            inGlyph_ = true;
            line = starts.next();
            continue;
        }
        if (const auto step = afterEndChar(piece, after, offset))
            return step;
        line = starts.after(glyphStart_ - offset);
    }
}

std::optional<BdfGlyphWalk::Step> BdfGlyphWalk::byLines(std::string_view piece, std::size_t offset, std::size_t start,
                                                        std::size_t& resume)
{
    lines_.seek(offset + start);
    if (!lines_.nextLine())
        lines_.fail("ENDCHAR の前でファイルが終わっています");
    const std::string_view keyword = lines_.keyword();
    if (keyword == "STARTCHAR" || keyword == "ENDFONT")
        lines_.fail("ENDCHAR がありません");
    if (keyword == "ENCODING") {
        lines_.splitWords();
        encoding_ = lines_.number(1, -1, 0x7FFFFFFF);
    }
    const std::size_t next = lines_.position();
    if (keyword == "ENDCHAR") {
        if (!endGlyph())
            return Step::Stopped;
        if (next - offset >= piece.size()) {
            where_ = next;
            return Step::Seek;
        }
        if (const auto step = afterEndChar(piece, next - offset, offset))
            return step;
        resume = glyphStart_ - offset;
        return std::nullopt;
    }
    if (next - offset >= piece.size()) {
        where_ = next;
        return Step::Seek;
    }
    resume = next - offset;
    return std::nullopt;
}

std::optional<BdfGlyphWalk::Step> BdfGlyphWalk::afterEndChar(std::string_view piece, std::size_t next,
                                                             std::size_t offset)
{
    // Lines without a word, such as the empty line pcf2bdf writes after
    // each glyph, are passed over as BdfLines passes over them.
    for (;;) {
        // Decided by the next piece.
        if (next >= piece.size())
            return Step::NextPiece;
        std::size_t end = next;
        while (end < piece.size() && (piece[end] == ' ' || piece[end] == '\t'))
            ++end;
        if (end < piece.size() && piece[end] == '\r' && (end + 1 == piece.size() || piece[end + 1] == '\n'))
            ++end;
        if ((end < piece.size() && piece[end] != '\n') || end - next > BdfLines::MaxLineBytes)
            break;
        next = end + 1;
    }
    if (beginsWith(piece, next, "STARTCHAR")) {
        glyphStart_ = offset + next;
        encoding_ = -1;
        inGlyph_ = true;
        return std::nullopt;
    }
    where_ = offset + next;
    return Step::Ended;
}

bool BdfGlyphWalk::encodingAt(std::string_view piece, std::size_t start)
{
    const long value = plainEncoding(piece, start);
    if (value < 0)
        return false;
    encoding_ = value;
    return true;
}

bool BdfGlyphWalk::endGlyph()
{
    inGlyph_ = false;
    return found_(glyphStart_, encoding_);
}

void BdfGlyphWalk::end()
{
    if (inGlyph_) {
        lines_.seekEnd();
        lines_.fail("ENDCHAR の前でファイルが終わっています");
    }
}
