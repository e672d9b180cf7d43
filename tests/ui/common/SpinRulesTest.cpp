/*
 * Checks the two rules of a number spinner that need no widget. verdict() takes whether typing is
 * allowed, the kind of key, its character and the decimal separator, and says what becomes of the
 * key. stepped() works out the next value. The key cases form one parameterised test that is run
 * over two tables, one for each setting of typing.
 */
#include "ui/common/SpinRules.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using SpinRules::Key;
using SpinRules::Verdict;

struct KeyCase {
    bool editorEnabled;
    Key key;
    char32_t character;
    Verdict expected;

    friend std::ostream& operator<<(std::ostream& out, const KeyCase& c)
    {
        // Key is a scoped enumeration and needs the cast to be printed. The stream goes back to
        // decimal so that later numbers in the same message read right.
        return out << (c.editorEnabled ? "typing" : "no typing") << " key " << int(c.key)
                   << " U+" << std::hex << unsigned(c.character) << std::dec;
    }
};

class KeyCases : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyCases, DecidesWhatReachesTheTextBox)
{
    // The separator is fixed to a point here; the comma has a test of its own below.
    const KeyCase& c = GetParam();
    EXPECT_EQ(SpinRules::verdict(c.editorEnabled, c.key, c.character, U'.'), c.expected);
}

// A comma is refused because the point is the separator, and a full-width digit because only the
// plain digits count. Ctrl+A arrives as a character too, yet passes as a control character.
INSTANTIATE_TEST_SUITE_P(
    TypingSpinner, KeyCases,
    testing::Values(KeyCase{true, Key::Character, U'0', Verdict::Pass},
                    KeyCase{true, Key::Character, U'9', Verdict::Pass},
                    KeyCase{true, Key::Character, U'+', Verdict::Pass},
                    KeyCase{true, Key::Character, U'-', Verdict::Pass},
                    KeyCase{true, Key::Character, U'.', Verdict::Pass},
                    KeyCase{true, Key::Character, U',', Verdict::Refuse},
                    KeyCase{true, Key::Character, U'a', Verdict::Refuse},
                    KeyCase{true, Key::Character, U' ', Verdict::Refuse},
                    KeyCase{true, Key::Character, U'１', Verdict::Refuse}, // full-width digit
                    KeyCase{true, Key::Character, U'\x01', Verdict::Pass}, // Ctrl+A
                    KeyCase{true, Key::Backspace, U'\b', Verdict::Pass},
                    KeyCase{true, Key::Delete, 0, Verdict::Pass},
                    KeyCase{true, Key::Enter, U'\r', Verdict::Refuse},
                    KeyCase{true, Key::Cut, U'\x18', Verdict::Pass},
                    KeyCase{true, Key::Paste, U'\x16', Verdict::Pass},
                    KeyCase{true, Key::Other, 0, Verdict::Pass}));

// The kind of key outweighs its character: U+0003 passes as a character, but Backspace with U+0008
// is refused. Cut and Paste get Ignore instead of Refuse.
INSTANTIATE_TEST_SUITE_P(
    SpinnerWithoutTyping, KeyCases,
    testing::Values(KeyCase{false, Key::Character, U'5', Verdict::Refuse},
                    KeyCase{false, Key::Character, U'a', Verdict::Refuse},
                    KeyCase{false, Key::Character, U'-', Verdict::Refuse},
                    KeyCase{false, Key::Character, U'.', Verdict::Refuse},
                    KeyCase{false, Key::Character, U'\x03', Verdict::Pass}, // Ctrl+C copies
                    KeyCase{false, Key::Backspace, U'\b', Verdict::Refuse},
                    KeyCase{false, Key::Delete, 0, Verdict::Pass},
                    KeyCase{false, Key::Enter, U'\r', Verdict::Refuse},
                    KeyCase{false, Key::Cut, U'\x18', Verdict::Ignore},
                    KeyCase{false, Key::Paste, U'\x16', Verdict::Ignore},
                    KeyCase{false, Key::Other, 0, Verdict::Pass}));

TEST(SpinRules, DecimalSeparatorFollowsTheLocale)
{
    // The separator replaces the point and does not join it.
    EXPECT_EQ(SpinRules::verdict(true, Key::Character, U',', U','), Verdict::Pass);
    EXPECT_EQ(SpinRules::verdict(true, Key::Character, U'.', U','), Verdict::Refuse);
}

TEST(SpinRules, StepMovesByIncrementWithinRange)
{
    EXPECT_EQ(SpinRules::stepped(32, 1, 8, 8, 2048), 40);
    EXPECT_EQ(SpinRules::stepped(32, -1, 8, 8, 2048), 24);
    EXPECT_EQ(SpinRules::stepped(2048, 1, 8, 8, 2048), 2048);
    EXPECT_EQ(SpinRules::stepped(8, -1, 8, 8, 2048), 8);
    // The step is added to the value as it is, without rounding to a multiple of 8: 13 + 8 = 21.
    EXPECT_EQ(SpinRules::stepped(13, 1, 8, 8, 2048), 21);
    // 2 lies below the minimum, but the range is applied after the step: 2 + 8 = 10. Raising 2 to
    // 8 first would give 16.
    EXPECT_EQ(SpinRules::stepped(2, 1, 8, 8, 2048), 10); // from a shortened text
}

} // namespace
