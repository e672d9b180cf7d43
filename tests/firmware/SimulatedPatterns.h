#pragma once
// Patterns that the firmware simulations of every board show.
#include "support/GridText.h"

namespace SimulatedPatterns {

struct Pattern {
    DotGrid grid;
    int width;
};

// 24 columns whose 48 row bytes, and whose 48 column and half-column bytes,
// all differ, and none is the bit mirror or the inverse of another: a
// module, a byte, a row or a bit in the wrong place cannot show the right
// picture.
inline const Pattern& distinct()
{
    static const Pattern pattern{
        GridText::fromRows({
            "..XX..X. .X.X.... XXXXX.XX", "XX.X..XX .XXX.X.X X..XXX..", "XX....XX XX..X..X XXXXX.X.",
            ".X...... .X..XX.X XXXX.X.X", "X..X.X.. XXXX..X. X...X...", "X..X.XX. X...XX.X .XXXX...",
            ".....XX. X.X..X.X XXX.X.X.", ".XXX.XX. .X.X.XX. .X...X.X", "..XXX.X. ......XX XXXX..XX",
            "...XXXXX XX.XX... XXXXXXX.", ".X.X...X ...X.X.. .XX...X.", "..XX.XXX X.X....X ..XX...X",
            ".X....X. X.....XX ..X.X.XX", "X.X..XX. ..X..X.. .XX.X...", "X..X...X XXXX.... X.XXXX..",
            "XXXX...X ..X.XX.X XX.X.XX.",
        }),
        24};
    return pattern;
}

// The widest pattern there is, random dots all along it.
inline const Pattern& widest()
{
    static const Pattern pattern{GridText::random(22, 2), 2048};
    return pattern;
}

} // namespace SimulatedPatterns
