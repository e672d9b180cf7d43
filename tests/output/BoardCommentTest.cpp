// The comment that opens every byte export made for a board, in each
// syntax; the expected texts were written by hand.
#include "output/Board.h"
#include "output/BoardComment.h"
#include "output/BoardText.h"
#include "output/ExportText.h"
#include "output/FirmwareText.h"
#include "support/GridText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Gives the parsed board for a name, or throws the parser's own message when the name is refused.
// A mistyped name in a table then fails the test with its reason instead of reading an empty
// result.
Boards::Board board(const char* name)
{
    const auto parse = Boards::parseBoard(name);
    if (!parse.board)
        throw std::invalid_argument(parse.error);
    return *parse.board;
}

// Only the board, width and syntax vary; the grid, the Hex notation and the 16 values a line stay
// fixed, so a difference between two texts comes from those three. When make gives nothing the
// result is an empty string, which fails the callers' checks on opening, content or size.
std::string exported(const char* boardName, int width, Export::Syntax syntax)
{
    Export::Settings settings;
    settings.syntax = syntax;
    settings.notation = Export::Notation::Hex;
    settings.valuesPerLine = 16;
    const auto made = BoardText::make(GridText::random(3), width, board(boardName), settings);
    return made ? made->text : std::string();
}

// compare cuts its count at the end of the text, so a text shorter than start is simply unequal
// and nothing throws.
bool startsWith(const std::string& text, const std::string& start)
{
    return text.compare(0, start.size(), start) == 0;
}

// Held without comment marks or line ends, because each syntax adds its own. The test exports 16
// columns but the board pads them to 32, so a row takes 32 / 8 = 4 bytes and 16 rows take 64.
constexpr const char* P10Lines[] = {
    "Tavix bytes for board p10:1: 32 columns, 64 bytes.",
    "Order: DMD2's bitmap, rows 0..15, each row's 4 bytes from the left,",
    "bit 7 the leftmost column, a 0 bit lit.",
    "Sending: by SPI, MSB first, one scan group g = 0..3 at a time: with OE low,",
    "for each byte column i from the left the byte i of rows g+12, g+8, g+4",
    "and g; then pulse the latch, set A/B to g (A = bit 0) and raise OE.",
};

} // namespace

TEST(BoardComment, EachSyntaxOpensWithTheCommentInItsOwnMarks)
{
    struct Case {
        Export::Syntax syntax;
        const char* mark;
        const char* end;
    };
    // Assembler lines must end in CR LF, C and Python lines in LF alone. The six lines of text are
    // the same in all three cases.
    for (const Case& c : {Case{Export::Syntax::Asm, "; ", "\r\n"}, {Export::Syntax::C, "// ", "\n"},
                          {Export::Syntax::Python, "# ", "\n"}}) {
        std::string expected;
        for (const char* line : P10Lines)
            expected += std::string(c.mark) + line + c.end;
        const std::string text = exported("p10:1", 16, c.syntax);
        EXPECT_TRUE(startsWith(text, expected)) << c.mark << "\n" << text.substr(0, 600);
        // The data follow the comment unchanged.
        EXPECT_NE(text.find(c.syntax == Export::Syntax::Asm ? "\t.DB\t$" : "0x"), std::string::npos);
    }
    // The raw bytes have no room for a comment: 16 rows of 4 bytes.
    EXPECT_EQ(exported("p10:1", 16, Export::Syntax::Bin).size(), 64u);
}

TEST(BoardComment, EveryBoardNamesItsColumnsBytesAndHowTheyAreSent)
{
    // expected.front() must open the text; the other parts may stand anywhere in it. A part that
    // runs over a line end has to carry the next line's mark too, as in "128\n// bytes each".
    struct Case {
        const char* board;
        int width;
        std::vector<std::string> expected;
    };
    // The first line states the padded width, not the exported one: 24 columns on four modules of
    // 8 become 32, and 40 columns on one p10 panel become 64, so 64 / 8 * 16 = 128 bytes. A
    // pattern wider than a max7219 chain keeps its 2048 columns, while the ssd1306-128x32 cuts
    // 2048 to 128.
    const Case cases[] = {
        {"max7219-fc16:4", 24,
         {"// Tavix bytes for board max7219-fc16:4: 32 columns, 64 bytes.\n",
          "// FC-16 modules: digit register d is the module's row d - 1 (0 = top), bit 7\n",
          "first word ends in the leftmost module.",
          "rightmost) byte j of a register's 4 (j = 0 first) belongs to device 3 - j.\n"}},
        {"max7219-generic:32", 2048,
         {"// Tavix bytes for board max7219-generic:32: 2048 columns, 4096 bytes.\n",
          "// column 8 - d (register 8 = leftmost), bit 7 its top row.\n",
          "rightmost) byte j of a register's 32 (j = 0 first) belongs to device 31 - j.\n"}},
        {"p10:2", 8, {"// Tavix bytes for board p10:2: 64 columns, 128 bytes.\n", "each row's 8 bytes from the left"}},
        {"p10:1", 40, {"// Tavix bytes for board p10:1: 64 columns, 128 bytes.\n"}},
        {"ssd1306-128x32", 2048,
         {"// Tavix bytes for board ssd1306-128x32: 128 columns, 256 bytes.\n",
          "(rows 0-7, then 8-15), 128\n// bytes each", "one memcpy to\n// getBuffer()"}},
        {"ssd1306-96x16", 8, {"// Tavix bytes for board ssd1306-96x16: 96 columns, 192 bytes.\n"}},
    };
    for (const Case& c : cases) {
        const std::string text = exported(c.board, c.width, Export::Syntax::C);
        EXPECT_TRUE(startsWith(text, c.expected.front())) << c.board << "\n" << text.substr(0, 200);
        for (const std::string& part : c.expected)
            EXPECT_NE(text.find(part), std::string::npos) << c.board << ": " << part;
        // The comment comes before anything else the file holds.
        EXPECT_LT(text.find("// Sending:"), text.find("#include")) << c.board;
    }
}

// The opening mark and its space take three characters, so later lines are indented by three to
// line up. The closing mark follows the last line's text, which for a single line is also the
// first.
TEST(BoardComment, ABlockCommentForAFirmwaresPatternHeader)
{
    EXPECT_EQ(BoardComment::asBlock({"one", "two", "three"}), "/* one\n   two\n   three */\n");
    EXPECT_EQ(BoardComment::asBlock({"alone"}), "/* alone */\n");
}

TEST(BoardComment, EveryFirmwaresPatternHeaderSaysWhatItHolds)
{
    struct Case {
        const char* board;
        int width;
        const char* opening;
        const char* sending;
    };
    // Here the pattern keeps its own width and the board's columns are named beside it: 16 columns
    // give 16 / 8 * 16 = 32 bytes although the p10:1 shows 32 columns. In the second case 2048
    // columns give 4096 bytes on a board that shows 32.
    const Case cases[] = {
        {"p10:1", 16, "/* Board p10:1, 32 columns; pattern 16 columns, 32 bytes (tavixTop and tavixBottom).\n",
         "   Sending: by SPI, MSB first, one scan group g = 0..3 at a time: with OE low,\n"},
        {"max7219-generic:4", 2048,
         "/* Board max7219-generic:4, 32 columns; pattern 2048 columns, 4096 bytes (tavixTop and tavixBottom).\n",
         "   rightmost) byte j of a register's 4 (j = 0 first) belongs to device 3 - j. */\n"},
    };
    for (const Case& c : cases) {
        FirmwareSettings settings;
        settings.board = board(c.board);
        const auto files = FirmwareText::makeFiles(GridText::random(4), c.width, settings);
        // Has to stop the test here, since the next lines read through the optional.
        ASSERT_TRUE(files.has_value()) << c.board;
        // The header is taken by its place in the list, so the name is checked next; a new order
        // of the files would otherwise be reported as a wrong comment.
        const std::string& header = (*files)[1].text;
        ASSERT_EQ((*files)[1].name, "pattern.h");
        // The line that marks the file as Tavix's, then the comment.
        const std::size_t second = header.find('\n') + 1;
        // The comment must start exactly at the second line, while the Sending line below may
        // stand anywhere in the header.
        EXPECT_EQ(header.compare(second, std::string(c.opening).size(), c.opening), 0) << header.substr(0, 400);
        EXPECT_NE(header.find(c.sending), std::string::npos) << c.board;
    }
}
