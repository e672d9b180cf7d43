#pragma once

// What a numeric spinner does with a key and how its value moves, apart
// from any widget so that the rules can be checked on their own.
namespace SpinRules {

// A key press as the spinner sees it.
enum class Key {
    Character, // produces the character given alongside
    Backspace,
    Delete,
    Enter,
    Cut,       // the platform's cut shortcut (Ctrl+X, Shift+Delete)
    Paste,     // the platform's paste shortcut (Ctrl+V, Shift+Insert)
    Other,     // produces no character: cursor movement, Home, End, ...
};

enum class Verdict {
    Pass,   // goes on to the text box
    Refuse, // dropped with a beep
    Ignore, // dropped silently
};

// A spinner that allows typing takes digits, '+', '-', the locale's decimal
// separator and control characters, but not Enter. One that does not
// (editorEnabled false) also refuses every printable character and
// Backspace, and ignores cutting and pasting; Delete still edits.
Verdict verdict(bool editorEnabled, Key key, char32_t character,
                char32_t decimalSeparator) noexcept;

// The value after steps presses of an arrow, kept in range.
int stepped(int value, int steps, int increment, int minValue, int maxValue) noexcept;

} // namespace SpinRules
