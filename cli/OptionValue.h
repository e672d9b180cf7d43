#pragma once

#include "cli/ExportOptions.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What tavix-export's option takers share: the option being read, what a
// taker made of it, and the values several options take alike.

// One option word as the parser hands it on.
struct OptionWord {
    std::string name;  // "--scan"; the whole word when it is no option
    // Whether the value came as "--name=value".
    bool hasValue = false;
    // Fetches the value (from "--name=value" or the next argument); false
    // when there is none.
    std::function<bool(std::string&)> takeValue;
};

struct OptionResult {
    // False when the option is none of the taker's own.
    bool known = false;
    // Why its value was refused; empty when it was taken.
    std::string error;
};

// Takes the option if it is one of the taker's own.
using OptionTaker = OptionResult (*)(const OptionWord& option, ExportOptions& options);

// The text as a whole number from low to high; false, with value
// unchanged, for anything else.
bool wholeNumberIn(const std::string& text, int low, int high, int& value);

// The option's value as a whole number from low to high into field.
OptionResult takeNumber(const OptionWord& option, int low, int high, int& field);

// An option without a value sets field; "--flag=value" is refused.
OptionResult takeFlag(const OptionWord& option, bool& field);

// Names where the pattern comes from: a second source of any kind is
// refused, so that no input is silently left unread.
OptionResult takeSource(ExportOptions& options, ExportOptions::Source source, const std::string& input);

// The words an option takes, each with the value it stands for.
template <class Value>
using Words = std::vector<std::pair<std::string_view, Value>>;

template <class Value>
std::optional<Value> lookUp(const Words<Value>& words, std::string_view word)
{
    for (const auto& [spelling, value] : words)
        if (spelling == word)
            return value;
    return std::nullopt;
}

template <class Value>
std::string choices(const Words<Value>& words)
{
    std::string text;
    for (const auto& [spelling, value] : words) {
        if (!text.empty())
            text += '|';
        text += spelling;
    }
    return text;
}

// One option that takes a word from a list into a field.
template <class Value>
OptionResult takeWord(const OptionWord& option, const Words<Value>& words, Value& field)
{
    std::string value;
    if (!option.takeValue(value))
        return {true, option.name + " needs a value: " + choices(words)};
    const auto found = lookUp(words, value);
    if (!found)
        return {true, option.name + " must be one of " + choices(words) + ": " + value};
    field = *found;
    return {true, {}};
}
