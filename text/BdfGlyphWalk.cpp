#include "text/BdfGlyphWalk.h"

#include "text/BdfGlyphSearch.h"
#include "text/BdfIndex.h"
#include "text/KeywordLines.h"
#include "text/MarkedLines.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <tuple>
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

// An ENCODING line of the plain form: "ENCODING", one space and one to ten
// digits, then the line's end; any other form is read by lines.
struct PlainEncoding {
    long value = -1;             // -1: not of the plain form
    std::size_t lineFeed = 0;    // where the line ends
};

// The value of the digits at the start of a word of eight bytes, the
// first in its lowest byte, and how many there are: eight when all are.
// A byte is a digit when, less '0', it is under 10; the carries of the
// sum that tells stay above the first byte that is not one.
inline std::pair<long, std::size_t> leadingDigits(std::uint64_t word) noexcept
{
    constexpr std::uint64_t Ones = 0x0101010101010101u;
    const std::uint64_t values = word ^ (Ones * '0');
    const std::uint64_t notDigits = (((values & (Ones * 0x7F)) + Ones * (0x80 - 10)) | values) & (Ones * 0x80);
    const auto count = std::size_t(std::countr_zero(notDigits)) / 8;
    if (count == 0 || count == 8)
        return {0, count};
    // The digits moved to the top, as the last of eight with leading
    // zeros, then joined in pairs, fours and the whole.
    std::uint64_t digits = values << (8 * (8 - count));
    digits = digits * 10 + (digits >> 8);
    digits = (((digits & 0x000000FF000000FFu) * (100 + (1000000ull << 32))) +
              (((digits >> 16) & 0x000000FF000000FFu) * (1 + (10000ull << 32)))) >>
             32;
    return {long(digits), count};
}

inline PlainEncoding plainEncoding(std::string_view piece, std::size_t start) noexcept
{
    constexpr std::size_t DigitsAt = 9;
    constexpr std::size_t MaxDigits = 10;
    std::size_t at = start + DigitsAt;
    if (at >= piece.size() || piece[at - 1] != ' ')
        return {};
    long value = 0;
    const std::size_t first = at;
    // Mostly one to seven digits, read at once; else digit by digit.
    std::size_t count = 0;
    if (piece.size() - at >= WordBytes)
        std::tie(value, count) = leadingDigits(wordAt(piece, at));
    if (count > 0 && count < WordBytes) {
        at += count;
    } else {
        value = 0;
        const std::size_t last = std::min(piece.size(), first + MaxDigits);
        for (; at < last && piece[at] >= '0' && piece[at] <= '9'; ++at)
            value = value * 10 + (piece[at] - '0');
    }
    if (at == first || value > 0x7FFFFFFF)
        return {};
    if (at < piece.size() && piece[at] == '\r')
        ++at;
    if (at < piece.size() && piece[at] != '\n')
        return {};
    return {value, at};
}

// Where the line at start ends: its line feed, or the piece's end.
std::size_t lineEnd(std::string_view piece, std::size_t start) noexcept
{
    const std::size_t end = piece.find('\n', start);
    return end == std::string_view::npos ? piece.size() : end;
}

} // namespace

BdfGlyphWalk::BdfGlyphWalk(BdfLines& lines, std::size_t start) : lines_(lines), glyphStart_(start) {}

template <class Sink>
BdfGlyphWalk::Step BdfGlyphWalk::walkPieces(LineChunks& pieces, Sink& sink)
{
    pieces.seek(glyphStart_);
    for (;;) {
        const std::string_view piece = pieces.next();
        if (piece.empty()) {
            where_ = std::string_view::npos;
            return Step::Ended;
        }
        switch (const Step step = walk(piece, pieces.offset(), sink)) {
        case Step::NextPiece:
            break;
        case Step::Seek:
            pieces.seek(where_);
            break;
        case Step::Ended:
        case Step::Stopped:
            return step;
        }
    }
}

template <class Sink>
BdfGlyphWalk::Step BdfGlyphWalk::walk(std::string_view piece, std::size_t offset, Sink& sink)
{
    lines_.useCopy(piece, offset);
    MarkedLines marked(piece, Marks, BdfLines::MaxLineBytes);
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
            if (const auto step = quickGlyphs(piece, offset, sink))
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
            if (!endGlyph(sink))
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
        if (const auto step = byLines(piece, offset, start, at, sink))
            return *step;
        skip = lines_.keyword() == "ENDCHAR";
        glyphStarts = skip;
    }
}

template <class Sink>
std::optional<BdfGlyphWalk::Step> BdfGlyphWalk::quickGlyphs(std::string_view piece, std::size_t offset, Sink& sink)
{
    // No line of a glyph this long or shorter is too long.
    constexpr std::size_t MaxGlyph = BdfLines::MaxLineBytes + 1;
    // "STARTCHAR", a space and a name that ends within this.
    constexpr std::size_t NameAt = 10;
    constexpr std::size_t MaxName = 64;
    constexpr std::uint64_t EndChar = Word("ENDCHAR\n");
    constexpr std::uint64_t Encoding = Word("ENCODING");
    constexpr std::uint64_t StartCha = Word("STARTCHA");
    if (piece.size() < KeywordLines::Margin + NameAt + MaxName)
        return std::nullopt;
    // Nothing past it is read.
    const std::size_t limit = piece.size() - KeywordLines::Margin;
    const KeywordLines::Way way = BlockScan::fastest();
    for (;;) {
        const std::size_t glyph = glyphStart_ - offset;
        if (glyph + NameAt + MaxName > limit || piece[glyph + NameAt - 1] != ' ')
            return std::nullopt;
        // A name is a few bytes: a loop costs less than a call. A longer
        // one is left to the slower walk.
        std::size_t nameEnd = glyph + NameAt;
        while (nameEnd < glyph + NameAt + MaxName && piece[nameEnd] != '\n')
            ++nameEnd;
        if (piece[nameEnd] != '\n')
            return std::nullopt;
        const std::size_t encodingLine = nameEnd + 1;
        if (wordAt(piece, encodingLine) != Encoding)
            return std::nullopt;
        const PlainEncoding encoding = plainEncoding(piece, encodingLine);
        if (encoding.value < 0)
            return std::nullopt;
        // The ENDCHAR line where the last glyph had it, else the first
        // keyword line after ENCODING's.
        const std::size_t from = encoding.lineFeed;
        std::size_t endChar = from + lastBody_;
        if (lastBody_ == 0 || endChar + WordBytes > limit || piece[endChar - 1] != '\n' ||
            wordAt(piece, endChar) != EndChar || KeywordLines::any(way, piece, from, endChar - 1)) {
            endChar = KeywordLines::first(way, piece, from, std::min(limit, glyph + MaxGlyph));
            if (endChar == KeywordLines::None || endChar + WordBytes > limit || wordAt(piece, endChar) != EndChar)
                return std::nullopt;
            lastBody_ = endChar - from;
        }
        if (endChar - glyph > MaxGlyph)
            return std::nullopt;
        encoding_ = encoding.value;
        if (!endGlyph(sink))
            return Step::Stopped;
        // Mostly the next glyph follows at once, or after an empty line,
        // and its STARTCHAR is followed by a space.
        const std::size_t after = endChar + WordBytes;
        const std::size_t next = piece[after] == '\n' ? after + 1 : after;
        if (wordAt(piece, next) == StartCha && piece[next + WordBytes] == 'R' && piece[next + WordBytes + 1] == ' ') {
            glyphStart_ = offset + next;
            encoding_ = -1;
            inGlyph_ = true;
        } else if (const auto step = afterEndChar(piece, after, offset)) {
            return step;
        }
    }
}

template <class Sink>
std::optional<BdfGlyphWalk::Step> BdfGlyphWalk::byLines(std::string_view piece, std::size_t offset, std::size_t start,
                                                        std::size_t& resume, Sink& sink)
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
        if (!endGlyph(sink))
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
    const long value = plainEncoding(piece, start).value;
    if (value < 0)
        return false;
    encoding_ = value;
    return true;
}

template <class Sink>
bool BdfGlyphWalk::endGlyph(Sink& sink)
{
    inGlyph_ = false;
    return sink.add(glyphStart_, encoding_);
}

void BdfGlyphWalk::end()
{
    if (inGlyph_) {
        lines_.seekEnd();
        lines_.fail("ENDCHAR の前でファイルが終わっています");
    }
}

template BdfGlyphWalk::Step BdfGlyphWalk::walkPieces(LineChunks& pieces, BdfIndex& sink);
template BdfGlyphWalk::Step BdfGlyphWalk::walkPieces(LineChunks& pieces, BdfGlyphSearch& sink);
