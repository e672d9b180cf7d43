#pragma once

#include <array>
#include <string>

// The fonts of tests/text/fonts, glyphs drawn for these tests (the target
// defines TAVIX_TEXT_FONTS as that folder):
//   glyphs.hex  U+0041 "A" and U+0049 "I" (8 wide), U+3042 "あ" (16 wide,
//               a diagonal from the top left and the right edge), U+0062
//               "b" in lower-case digits, U+20000 (a 5-digit code point,
//               8 wide, the outer dots of every row), U+1F600 (16 wide,
//               rows of alternate dots); no U+FFFD
//   broken.hex  the same with a cut line as line 4 of 7
namespace FixtureFonts {

inline std::string path(const char* name)
{
    return std::string(TAVIX_TEXT_FONTS) + "/" + name;
}

// Rows 1..16 of glyphs.hex's "A", "I" and "あ", 'X' for a lit dot.
using Rows = std::array<std::string, 16>;
inline const Rows LetterA = {"........", "........", "........", "........", "...XX...", "..X..X..",
                             "..X..X..", ".X....X.", ".X....X.", ".XXXXXX.", ".X....X.", ".X....X.",
                             ".X....X.", ".X....X.", "........", "........"};
inline const Rows LetterI = {"........", "........", "........", "........", ".XXXXX..", "...X....",
                             "...X....", "...X....", "...X....", "...X....", "...X....", "...X....",
                             "...X....", ".XXXXX..", "........", "........"};
inline const Rows HiraganaA = {"X..............X", ".X.............X", "..X............X", "...X...........X",
                               "....X..........X", ".....X.........X", "......X........X", ".......X.......X",
                               "........X......X", ".........X.....X", "..........X....X", "...........X...X",
                               "............X..X", ".............X.X", "..............XX", "...............X"};

} // namespace FixtureFonts
