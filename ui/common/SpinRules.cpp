/*
 * Judges a key press and computes a stepped value from its arguments alone, keeping no state.
 * verdict() reads the character for Key::Character and no other key.
 */
#include "ui/common/SpinRules.h"

#include "model/Clamp.h"

namespace SpinRules {

namespace {

bool isControl(char32_t c) noexcept
{
    return c < 0x20 || c == 0x7f;
}

bool isNumberCharacter(char32_t c, char32_t decimalSeparator) noexcept
{
    return (c >= U'0' && c <= U'9') || c == U'+' || c == U'-' || c == decimalSeparator;
}

} // namespace

Verdict verdict(bool editorEnabled, Key key, char32_t character,
                char32_t decimalSeparator) noexcept
{
    switch (key) {
    case Key::Enter:
        return Verdict::Refuse;
    case Key::Backspace:
        return editorEnabled ? Verdict::Pass : Verdict::Refuse;
    case Key::Cut:
    case Key::Paste:
        return editorEnabled ? Verdict::Pass : Verdict::Ignore;
    case Key::Delete:
    case Key::Other:
        return Verdict::Pass;
    case Key::Character:
        // Tested before editorEnabled, so control characters pass even with typing off.
        if (isControl(character))
            return Verdict::Pass;
        if (!editorEnabled)
            return Verdict::Refuse;
        return isNumberCharacter(character, decimalSeparator) ? Verdict::Pass : Verdict::Refuse;
    }
    return Verdict::Refuse;
}

int stepped(int value, int steps, int increment, int minValue, int maxValue) noexcept
{
    // Widened before multiplying, so large steps cannot overflow int ahead of the clamp: 95 with 3
    // steps of 10 makes 125, which a range of 0..100 turns into 100.
    return clampInto(static_cast<long long>(value) + static_cast<long long>(steps) * increment,
                 minValue, maxValue);
}

} // namespace SpinRules
