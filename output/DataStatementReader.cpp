#include "output/DataStatementReader.h"

#include "output/DataReadError.h"

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

namespace DataStatements {

namespace {

constexpr std::string_view Blanks = " \t\r\n\v\f";

std::string_view trimmed(std::string_view text) noexcept
{
    const auto first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

int digitValue(char ch) noexcept
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

bool startsWithNoCase(std::string_view text, std::string_view lead) noexcept
{
    if (text.size() < lead.size())
        return false;
    for (std::size_t i = 0; i < lead.size(); ++i)
        if ((text[i] | 0x20) != lead[i])
            return false;
    return true;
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
    explicit ValueList(std::string_view code) : code_(code) {}

    // Reads the comma-separated values of code[begin, end). A list may end
    // with a comma only when trailingComma allows it.
    void read(std::size_t begin, std::size_t end, bool trailingComma)
    {
        if (trimmed(code_.substr(begin, end - begin)).empty())
            return;
        while (begin <= end) {
            const std::size_t comma = std::min(code_.find(',', begin), end);
            const std::string_view piece = code_.substr(begin, comma - begin);
            const std::string_view token = trimmed(piece);
            const bool last = comma == end;
            if (!(token.empty() && last && trailingComma))
                take(token, token.empty() ? comma : begin + piece.find_first_not_of(Blanks));
            begin = comma + 1;
        }
    }

    std::vector<std::uint8_t> take() { return std::move(values_); }

private:
    void take(std::string_view token, std::size_t offset)
    {
        if (token.empty())
            failAt(code_, offset, "値のない「,」があります");
        const int value = parseValue(token);
        if (value < 0)
            failAt(code_, offset, "「" + std::string(token.substr(0, 40)) + "」は値として読めません");
        if (value > 255)
            failAt(code_, offset, "値「" + std::string(token.substr(0, 40)) + "」が255を超えています");
        if (values_.size() >= MaxValues)
            failAt(code_, offset, "値が" + std::to_string(MaxValues) + "個を超えています");
        values_.push_back(std::uint8_t(value));
    }

    std::string_view code_;
    std::vector<std::uint8_t> values_;
};

// The values between "= {" and "}", when the code has such a brace.
std::optional<std::vector<std::uint8_t>> readCArray(const std::string& code)
{
    for (std::size_t open = code.find('{'); open != std::string::npos; open = code.find('{', open + 1)) {
        const std::size_t before = code.find_last_not_of(Blanks, open == 0 ? std::string::npos : open - 1);
        if (open == 0 || before == std::string::npos || code[before] != '=')
            continue;
        const std::size_t close = code.find('}', open);
        if (close == std::string::npos)
            failAt(code, open, "配列を閉じる「}」がありません");
        ValueList list(code);
        list.read(open + 1, close, true);
        return list.take();
    }
    return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> readPythonBytes(const std::string& code)
{
    const std::size_t call = code.find("bytes(");
    if (call == std::string::npos)
        return std::nullopt;
    const std::size_t open = code.find_first_not_of(Blanks, call + 6);
    if (open == std::string::npos || (code[open] != '[' && code[open] != '('))
        failAt(code, call, "bytes( の後に値の並びがありません");
    const std::size_t close = code.find(code[open] == '[' ? ']' : ')', open);
    if (close == std::string::npos)
        failAt(code, open, "値の並びが閉じていません");
    ValueList list(code);
    list.read(open + 1, close, true);
    return list.take();
}

// The word of a line that starts at or after from, as [begin, end); begin
// is the line's end when no word is left.
std::pair<std::size_t, std::size_t> nextWord(std::string_view code, std::size_t from, std::size_t lineEnd)
{
    const std::size_t begin = std::min(code.find_first_not_of(Blanks, from), lineEnd);
    const std::size_t end = std::min(code.find_first_of(Blanks, begin), lineEnd);
    return {begin, end};
}

std::vector<std::uint8_t> readAssembler(const std::string& code)
{
    ValueList list(code);
    for (std::size_t start = 0; start < code.size();) {
        const std::size_t lineEnd = std::min(code.find('\n', start), code.size());
        auto [begin, end] = nextWord(code, start, lineEnd);
        if (end > begin && code[end - 1] == ':')
            std::tie(begin, end) = nextWord(code, end, lineEnd);
        if (code.substr(begin, end - begin).find(',') != std::string::npos)
            failAt(code, begin, "値の前に命令語がありません");
        if (!trimmed(std::string_view(code).substr(end, lineEnd - end)).empty())
            list.read(end, lineEnd, false);
        start = lineEnd + 1;
    }
    return list.take();
}

} // namespace

int parseValue(std::string_view token) noexcept
{
    int base = 10;
    std::string_view digits = token;
    if (token.size() > 1 && (token.back() | 0x20) == 'h' && digitValue(token.front()) >= 0 &&
        digitValue(token.front()) < 10) {
        base = 16;
        digits = token.substr(0, token.size() - 1);
    } else if (startsWithNoCase(token, "0b")) {
        base = 2;
        digits = token.substr(2);
    } else if (startsWithNoCase(token, "0x")) {
        base = 16;
        digits = token.substr(2);
    } else if (token.starts_with('%')) {
        base = 2;
        digits = token.substr(1);
    } else if (token.starts_with('$')) {
        base = 16;
        digits = token.substr(1);
    }
    if (digits.empty())
        return -1;
    int value = 0;
    for (char ch : digits) {
        const int digit = digitValue(ch);
        if (digit < 0 || digit >= base)
            return -1;
        value = std::min(value * base + digit, 256);
    }
    return value;
}

std::vector<std::uint8_t> readValues(std::string_view text)
{
    const std::string cCode = blankCComments(text);
    if (auto values = readCArray(cCode))
        return std::move(*values);
    const std::string pythonCode = blankLineComments(text, '#');
    if (auto values = readPythonBytes(pythonCode))
        return std::move(*values);
    return readAssembler(blankLineComments(text, ';'));
}

void readPattern(std::string_view text, const Export::Layout& layout, Export::StreamPattern& pattern)
{
    const std::vector<std::uint8_t> values = readValues(text);
    if (values.empty())
        throw EDataReadError("データ文に値がありません");
    if (values.size() % DotGrid::Rows != 0)
        throw EDataReadError("値の数 " + std::to_string(values.size()) + " が16の倍数ではありません");
    Export::patternFromStream(values, layout, pattern);
}

} // namespace DataStatements
