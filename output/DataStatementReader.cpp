#include "output/DataStatementReader.h"

#include "output/DataReadError.h"
#include "output/ErrorText.h"
#include "output/NumberLiterals.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

namespace DataStatements {

namespace {

constexpr std::string_view Blanks = " \t\r\n\v\f";
// How much of a token a message quotes.
constexpr std::size_t QuotedCharacters = 40;

// The byte-data directives of common assemblers: avra's and GNU as's .DB
// and .BYTE, ca65's .BYT, MASM's and NASM's DB, the Z80's DEFB, 68000's
// DC.B (also as .dc.b in GNU as), Motorola's FCB and ARM's DCB.
constexpr std::array<std::string_view, 9> CommonDirectives = {".DB", ".BYTE", ".BYT", "DB",  "DEFB",
                                                              "DC.B", ".DC.B", "FCB",  "DCB"};

using LiteralReader = int (*)(std::string_view) noexcept;

bool isBlank(char ch) noexcept
{
    return ch == ' ' || (ch >= '\t' && ch <= '\r');
}

std::string_view trimmed(std::string_view text) noexcept
{
    const auto first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

bool equalNoCase(std::string_view a, std::string_view b) noexcept
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char ch) { return ch >= 'A' && ch <= 'Z' ? char(ch - 'A' + 'a') : ch; };
        return lower(x) == lower(y);
    });
}

bool isIdentifierCharacter(char ch) noexcept
{
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_';
}

// Comments are blanked rather than removed, so that an offset into the
// code is an offset into the text and names the same line.
std::string blankCComments(std::string_view text)
{
    std::string code(text);
    for (std::size_t i = 0; i + 1 < code.size(); ++i) {
        if (code[i] != '/' || (code[i + 1] != '/' && code[i + 1] != '*'))
            continue;
        const bool block = code[i + 1] == '*';
        const std::size_t end = block ? code.find("*/", i + 2) : code.find('\n', i);
        const std::size_t stop = end == std::string::npos ? code.size() : (block ? end + 2 : end);
        for (std::size_t j = i; j < stop; ++j)
            if (code[j] != '\n')
                code[j] = ' ';
        i = stop == 0 ? 0 : stop - 1;
    }
    return code;
}

// Blanks from each mark to the end of its line.
std::string blankLineComments(std::string_view text, char mark)
{
    std::string code(text);
    bool inComment = false;
    for (char& ch : code) {
        if (ch == '\n')
            inComment = false;
        else if (ch == mark)
            inComment = true;
        if (inComment)
            ch = ' ';
    }
    return code;
}

int lineAt(std::string_view text, std::size_t offset) noexcept
{
    return 1 + int(std::count(text.begin(), text.begin() + std::ptrdiff_t(std::min(offset, text.size())), '\n'));
}

[[noreturn]] void failAt(std::string_view text, std::size_t offset, const std::string& what)
{
    throw EDataReadError(std::to_string(lineAt(text, offset)) + "行目: " + what);
}

class ValueList {
public:
    ValueList(std::string_view code, LiteralReader literal) : code_(code), literal_(literal) {}

    // Reads the comma-separated values of code[begin, end). A list may end
    // with a comma only when trailingComma allows it.
    void read(std::size_t begin, std::size_t end, bool trailingComma)
    {
        const std::string_view list = code_.substr(begin, end - begin);
        if (trimmed(list).empty())
            return;
        for (std::size_t from = 0; from <= list.size();) {
            const std::size_t comma = std::min(list.find(',', from), list.size());
            const std::string_view piece = list.substr(from, comma - from);
            const std::string_view token = trimmed(piece);
            const bool last = comma == list.size();
            if (!(token.empty() && last && trailingComma))
                take(token, begin + (token.empty() ? comma : from + piece.find_first_not_of(Blanks)));
            from = comma + 1;
        }
    }

    Values take(int skippedLines) { return {std::move(values_), skippedLines}; }

private:
    void take(std::string_view token, std::size_t offset)
    {
        if (token.empty())
            failAt(code_, offset, "値のない「,」があります");
        const int value = literal_(token);
        const std::string quoted = ErrorText::excerpt(token, QuotedCharacters);
        if (value == NumberLiterals::Unreadable)
            failAt(code_, offset, "「" + quoted + "」は値として読めません");
        if (value == NumberLiterals::TooLarge)
            failAt(code_, offset, "値「" + quoted + "」が255を超えています");
        if (values_.size() >= MaxValues)
            failAt(code_, offset, "値が" + std::to_string(MaxValues) + "個を超えています");
        values_.push_back(std::uint8_t(value));
    }

    std::string_view code_;
    LiteralReader literal_;
    std::vector<std::uint8_t> values_;
};

// The offset of the "{" that opens a C array: the first one after "=" and
// blanks where no ";" or "#" comes before the "=" on its line. One pass, so
// that no amount of text makes it slow.
std::size_t cArrayOpening(std::string_view code) noexcept
{
    bool markedLine = false;
    char last = '\0';
    bool lastMarked = false;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char ch = code[i];
        if (ch == '\n')
            markedLine = false;
        if (isBlank(ch))
            continue;
        if (ch == '{' && last == '=' && !lastMarked)
            return i;
        last = ch;
        lastMarked = markedLine;
        markedLine = markedLine || ch == ';' || ch == '#';
    }
    return std::string_view::npos;
}

// The offset of the "(" of a Python "bytes (" call: "bytes" as a word with
// no ";" before it on its line, then blanks.
std::size_t pythonCallOpening(std::string_view code) noexcept
{
    constexpr std::string_view Name = "bytes";
    bool markedLine = false;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char ch = code[i];
        if (ch == '\n')
            markedLine = false;
        markedLine = markedLine || ch == ';';
        if (markedLine || code.compare(i, Name.size(), Name) != 0 || (i > 0 && isIdentifierCharacter(code[i - 1])))
            continue;
        std::size_t next = i + Name.size();
        while (next < code.size() && (code[next] == ' ' || code[next] == '\t'))
            ++next;
        if (next < code.size() && code[next] == '(')
            return next;
        i = next - 1;
    }
    return std::string_view::npos;
}

Values readCArray(const std::string& code, std::size_t open)
{
    const std::size_t close = code.find('}', open);
    if (close == std::string::npos)
        failAt(code, open, "配列を閉じる「}」がありません");
    ValueList list(code, NumberLiterals::c);
    list.read(open + 1, close, true);
    return list.take(0);
}

Values readPythonBytes(const std::string& code, std::size_t call)
{
    const std::size_t open = code.find_first_not_of(Blanks, call + 1);
    if (open == std::string::npos || (code[open] != '[' && code[open] != '('))
        failAt(code, call, "bytes( の後に値の並びがありません");
    const std::size_t close = code.find(code[open] == '[' ? ']' : ')', open);
    if (close == std::string::npos)
        failAt(code, open, "値の並びが閉じていません");
    ValueList list(code, NumberLiterals::python);
    list.read(open + 1, close, true);
    return list.take(0);
}

// The first word of the text and what follows it, without blanks.
std::pair<std::string_view, std::string_view> splitWord(std::string_view text) noexcept
{
    const std::size_t end = std::min(text.find_first_of(Blanks), text.size());
    return {text.substr(0, end), trimmed(text.substr(end))};
}

// What follows a byte-data directive that starts code, or nothing when
// code starts with none.
std::optional<std::string_view> afterDirective(std::string_view code, std::string_view directive) noexcept
{
    const std::string_view own = trimmed(directive);
    if (!own.empty() && code.size() >= own.size() && equalNoCase(code.substr(0, own.size()), own) &&
        (code.size() == own.size() || isBlank(code[own.size()])))
        return trimmed(code.substr(own.size()));
    const auto [word, rest] = splitWord(code);
    if (isDataDirective(word, {}))
        return rest;
    return std::nullopt;
}

Values readAssembler(std::string_view text, std::string_view directive)
{
    ValueList list(text, NumberLiterals::assembler);
    int skipped = 0;
    for (std::size_t start = 0; start < text.size();) {
        // Blank lines go in one forward step, never looked at twice.
        while (start < text.size() && isBlank(text[start]))
            ++start;
        if (start == text.size())
            break;
        const std::size_t lineEnd = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, lineEnd - start);
        line = trimmed(line.substr(0, line.find(';')));
        start = lineEnd + 1;
        if (line.empty())
            continue;
        auto [first, rest] = splitWord(line);
        if (const std::size_t colon = first.find(':'); colon != std::string_view::npos && colon > 0) {
            line = trimmed(line.substr(colon + 1));
            std::tie(first, rest) = splitWord(line);
        }
        // A data line: the directive first, or a label without ":" before it.
        std::optional<std::string_view> values = afterDirective(line, directive);
        if (!values && !first.empty() && first.find(',') == std::string_view::npos)
            values = afterDirective(rest, directive);
        if (values) {
            // A directive without values has no text to point into.
            if (values->empty())
                continue;
            const std::size_t begin = std::size_t(values->data() - text.data());
            list.read(begin, begin + values->size(), false);
        } else if (first.find(',') != std::string_view::npos) {
            failAt(text, std::size_t(first.data() - text.data()), "値の前に命令語がありません");
        } else {
            ++skipped;
        }
    }
    return list.take(skipped);
}

} // namespace

bool isDataDirective(std::string_view word, std::string_view directive) noexcept
{
    const std::string_view own = trimmed(directive);
    if (!own.empty() && equalNoCase(word, own))
        return true;
    return std::any_of(CommonDirectives.begin(), CommonDirectives.end(),
                       [word](std::string_view common) { return equalNoCase(word, common); });
}

Values readValues(std::string_view text, std::string_view directive)
{
    // A copy without comments is made only for a language the text may be.
    if (text.find('{') != std::string_view::npos) {
        const std::string cCode = blankCComments(text);
        if (const std::size_t open = cArrayOpening(cCode); open != std::string::npos)
            return readCArray(cCode, open);
    }
    if (text.find("bytes") != std::string_view::npos) {
        const std::string pythonCode = blankLineComments(text, '#');
        if (const std::size_t call = pythonCallOpening(pythonCode); call != std::string::npos)
            return readPythonBytes(pythonCode, call);
    }
    return readAssembler(text, directive);
}

std::string skippedLinesText(int count)
{
    return "データ文でない行を " + std::to_string(count) + " 行読み飛ばしました";
}

void patternFromValues(const Values& values, const Export::Layout& layout, Export::StreamPattern& pattern)
{
    if (values.bytes.empty())
        throw EDataReadError("データ文に値がありません");
    if (values.bytes.size() % DotGrid::Rows != 0)
        throw EDataReadError("値の数 " + std::to_string(values.bytes.size()) + " が16の倍数ではありません");
    Export::patternFromStream(values.bytes, layout, pattern);
}

int readPattern(std::string_view text, const Export::Layout& layout, std::string_view directive,
                Export::StreamPattern& pattern)
{
    const Values values = readValues(text, directive);
    patternFromValues(values, layout, pattern);
    return values.skippedLines;
}

} // namespace DataStatements
