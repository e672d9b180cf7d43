#include "output/ErrorText.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct TextCase {
    std::string message;
    std::string shown;

    friend std::ostream& operator<<(std::ostream& out, const TextCase& c)
    {
        return out << '"' << c.message << '"';
    }
};

class BoxTextCases : public testing::TestWithParam<TextCase> {};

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

TEST(ApplicationTitle, FileNameWithoutFolderAndExtensionRestLowerCase)
{
    EXPECT_EQ(ErrorText::applicationTitle("/usr/local/bin/tavix"), "tavix");
    EXPECT_EQ(ErrorText::applicationTitle("/opt/TAVIX"), "Tavix");
    EXPECT_EQ(ErrorText::applicationTitle("/opt/LedEdit.Tool.exe"), "Lededit");
    EXPECT_EQ(ErrorText::applicationTitle("/opt/v1.2/Editor"), "Editor"); // dots in the folder
    EXPECT_EQ(ErrorText::applicationTitle("Tavix"), "Tavix");
    EXPECT_EQ(ErrorText::applicationTitle(".hidden"), "");
}

} // namespace
