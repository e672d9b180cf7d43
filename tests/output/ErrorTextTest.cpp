/*
 * Checks three text helpers of ErrorText against hand-written input and output. One closes a
 * message with a full stop, one turns a program path into a title, and one makes raw bytes
 * printable and cuts them to a length. Each test compares the whole result, and the tests share no
 * state, so they can run in any order.
 */
#include "output/ErrorText.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct TextCase {
    std::string message;
    std::string shown;

    // gtest prints a failing parameter through this operator, so the report shows the message
    // itself.
    friend std::ostream& operator<<(std::ostream& out, const TextCase& c)
    {
        return out << '"' << c.message << '"';
    }
};

class BoxTextCases : public testing::TestWithParam<TextCase> {};

// The last byte is compared as unsigned: "ん" ends in 0x93, which as a negative char would sort
// before '.' (0x2E) and get no full stop. An empty message stays empty.
TEST_P(BoxTextCases, AppendsAFullStopAfterAByteThatSortsAfterIt)
{
    EXPECT_EQ(ErrorText::boxText(GetParam().message), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, BoxTextCases,
    testing::Values(TextCase{"ファイルが見つかりません", "ファイルが見つかりません."},
                    TextCase{"クリップボードを開くことができません",
                             "クリップボードを開くことができません."},
                    TextCase{"I/O エラー (1234)", "I/O エラー (1234)"},
                    TextCase{"Disk full", "Disk full."},
                    TextCase{"code 7", "code 7."},
                    TextCase{"done.", "done."},  // '.' itself does not sort after '.'
                    TextCase{"a,", "a,"},
                    TextCase{"a-", "a-"},
                    TextCase{"a/", "a/."},       // '/' is the byte after '.'
                    TextCase{"", ""}));

// The name is cut at its first dot, not its last, so ".hidden" leaves nothing. The first letter
// keeps the case it has: "tavix" is not raised to "Tavix".
TEST(ApplicationTitle, FileNameWithoutFolderAndExtensionRestLowerCase)
{
    EXPECT_EQ(ErrorText::applicationTitle("/usr/local/bin/tavix"), "tavix");
    EXPECT_EQ(ErrorText::applicationTitle("/opt/TAVIX"), "Tavix");
    EXPECT_EQ(ErrorText::applicationTitle("/opt/LedEdit.Tool.exe"), "Lededit");
    EXPECT_EQ(ErrorText::applicationTitle("/opt/v1.2/Editor"), "Editor"); // dots in the folder
    EXPECT_EQ(ErrorText::applicationTitle("Tavix"), "Tavix");
    EXPECT_EQ(ErrorText::applicationTitle(".hidden"), "");
}

TEST(Excerpt, EscapesControlsAndBrokenUtf8AndCutsOnACharacter)
{
    struct ExcerptCase {
        std::string raw;
        std::size_t limit;
        std::string shown;
    };
    // The limit counts characters of the input, not of the escaped text: four control bytes at
    // limit 2 give two escapes and the ellipsis. Two literals are split after their hex escape,
    // which would otherwise take in the hex digits that follow.
    const ExcerptCase cases[] = {
        {"0x1G", 40, "0x1G"},
        {"a\r\n\tb", 40, "a\\x0D\\x0A\\x09b"},
        {std::string("a\0b", 3), 40, "a\\x00b"},
        {"\x1b[31mred\x7f", 40, "\\x1B[31mred\\x7F"},
        {"\xC2\x9B" "2J", 40, "\\xC2\\x9B2J"},                 // C1 control CSI
        {"\xC2\xA0\xE3\x81\x82\xF0\x9F\x98\x80", 40, "\xC2\xA0\xE3\x81\x82\xF0\x9F\x98\x80"},
        {"\xE3\x81", 40, "\\xE3\\x81"},                         // cut in the middle
        {"\xC0\xAF\xED\xA0\x80\xF4\x90\x80\x80", 40,            // overlong, surrogate, past U+10FFFF
         "\\xC0\\xAF\\xED\\xA0\\x80\\xF4\\x90\\x80\\x80"},
        {"\xFF" "abc", 40, "\\xFFabc"},
        {"\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86", 2, "\xE3\x81\x82\xE3\x81\x84…"},
        {"abc", 3, "abc"},
        {"abcd", 3, "abc…"},
        {"\x01\x02\x03\x04", 2, "\\x01\\x02…"},
        {"", 5, ""},
    };
    for (const ExcerptCase& c : cases)
        EXPECT_EQ(ErrorText::excerpt(c.raw, c.limit), c.shown) << testing::PrintToString(c.raw);
}

} // namespace
