/*
 * Words the explanation that goes with a board's bytes and wraps it in comment marks. exportLines
 * joins a heading, the byte order of the board's family and the lines from sending; these are
 * plain lines without marks. asComments or asBlock then adds the marks, so the same wording serves
 * every syntax. The texts describe layouts made elsewhere, so a change to a layout has to be
 * matched here.
 */
#include "output/BoardComment.h"

#include <string_view>

namespace BoardComment {

namespace {

std::string count(int value)
{
    return std::to_string(value);
}

std::vector<std::string> max7219Sending(const Boards::Board& board)
{
    // Bytes run from the left while device numbers run from the right, hence the reversal. With 4
    // units, byte 0 belongs to device 3 and byte 3 to device 0.
    const std::string n = count(board.units);
    const std::string last = count(board.units - 1);
    return {
        "Sending: DIN enters each chain's rightmost module. For a register, shift out",
        "its " + n + " words (address, data byte) in the order given, then raise LOAD: the",
        "first word ends in the leftmost module. In library calls (MD_MAX72XX,",
        "LedControl: device 0 is the module nearest the microcontroller, the",
        "rightmost) byte j of a register's " + n + " (j = 0 first) belongs to device " + last + " - j.",
    };
}

std::vector<std::string> max7219Order(const Boards::Board& board)
{
    // The last two lines form one sentence, so both choices must follow the same flag. Register 1
    // is the top row on FC-16; on a generic module it is column 7, the rightmost, and register 8
    // is column 0.
    const bool fc16 = board.family() == Boards::Family::Max7219Fc16;
    return {
        "Order: the chain of rows 0-7, then the chain of rows 8-15; in each, digit",
        "registers 1..8, and for each register the data byte of every module from",
        "the leftmost (" + count(board.units) + " bytes).",
        fc16 ? "FC-16 modules: digit register d is the module's row d - 1 (0 = top), bit 7"
             : "Generic modules (chip at the top): digit register d is the module's",
        fc16 ? "its leftmost column." : "column 8 - d (register 8 = leftmost), bit 7 its top row.",
    };
}

} // namespace

std::vector<std::string> sending(const Boards::Board& board)
{
    switch (board.family()) {
    case Boards::Family::Max7219Fc16:
    case Boards::Family::Max7219Generic:
        return max7219Sending(board);
    case Boards::Family::P10:
        return {
            "Sending: by SPI, MSB first, one scan group g = 0..3 at a time: with OE low,",
            "for each byte column i from the left the byte i of rows g+12, g+8, g+4",
            "and g; then pulse the latch, set A/B to g (A = bit 0) and raise OE.",
        };
    case Boards::Family::Ssd1306:
        // Leaves the switch for the return below, which also gives the function a result after the
        // last case.
        break;
    }
    return {
        "Sending: copy them to the start of Adafruit_SSD1306's buffer (one memcpy to",
        "getBuffer()) and call display(), or send them as data in horizontal",
        "addressing mode from column 0 of page 0.",
    };
}

std::vector<std::string> exportLines(const Boards::Board& board, int columns, std::size_t bytes)
{
    std::vector<std::string> lines = {"Tavix bytes for board " + board.name() + ": " + count(columns) +
                                      " columns, " + std::to_string(bytes) + " bytes."};
    std::vector<std::string> order;
    switch (board.family()) {
    case Boards::Family::Max7219Fc16:
    case Boards::Family::Max7219Generic:
        order = max7219Order(board);
        break;
    case Boards::Family::P10:
        // Eight columns share a byte, so 64 columns make 8 bytes a row.
        order = {"Order: DMD2's bitmap, rows 0..15, each row's " + count(columns / 8) + " bytes from the left,",
                 "bit 7 the leftmost column, a 0 bit lit."};
        break;
    case Boards::Family::Ssd1306:
        // One byte covers eight rows of a column, so a page takes as many bytes as there are
        // columns, and two pages hold the pattern's 16 rows.
        order = {"Order: the display buffer's pages 0 and 1 (rows 0-7, then 8-15), " + count(columns),
                 "bytes each, one a column from the left, bit 0 the page's top row."};
        break;
    }
    lines.insert(lines.end(), order.begin(), order.end());
    const auto how = sending(board);
    lines.insert(lines.end(), how.begin(), how.end());
    return lines;
}

std::string asComments(const std::vector<std::string>& lines, Export::Syntax syntax)
{
    std::string_view mark;
    // LF unless the syntax replaces it; only assembler does.
    std::string_view end = "\n";
    switch (syntax) {
    case Export::Syntax::Asm:
        mark = ";";
        end = "\r\n";
        break;
    case Export::Syntax::C:
        mark = "//";
        break;
    case Export::Syntax::Python:
        mark = "#";
        break;
    default:
        // Other syntaxes get an empty string, so a caller can put the result in front of its data
        // without a check.
        return {};
    }
    std::string text;
    for (const std::string& line : lines) {
        text += mark;
        text += ' ';
        text += line;
        text += end;
    }
    return text;
}

std::string asBlock(const std::vector<std::string>& lines)
{
    std::string text;
    // A single line is both first and last and gets both marks; an empty list gives empty text. No
    // line may contain the closing mark, which would end the comment early.
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += (i == 0 ? "/* " : "   ") + lines[i] + (i + 1 == lines.size() ? " */\n" : "\n");
    return text;
}

} // namespace BoardComment
