/*
 * Helpers that store an option's value in a field or word its refusal. Their results always have
 * known set, so a caller must match the option's name first; an empty error means the value was
 * stored. takeNumber relies on wholeNumberIn writing its target only on success, which leaves the
 * field untouched by a refused value.
 */
#include "cli/OptionValue.h"

#include <algorithm>
#include <charconv>

namespace {

// How a source is named when it is refused.
std::string sourceName(ExportOptions::Source source)
{
    switch (source) {
    case ExportOptions::Source::Pattern:
        return "a pattern file";
    case ExportOptions::Source::Data:
        return "--from-data";
    case ExportOptions::Source::Image:
        return "--image";
    case ExportOptions::Source::Text:
        return "--text";
    }
    return {};
}

} // namespace

bool wholeNumberIn(const std::string& text, int low, int high, int& value)
{
    const char* end = text.data() + text.size();
    int parsed = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, parsed);
    // from_chars skips no leading space and accepts no plus sign, and a number too big for int
    // sets error. Comparing stop with end refuses trailing text: "12px" parses 12 but stops at the
    // p.
    if (text.empty() || error != std::errc{} || stop != end || parsed < low || parsed > high)
        return false;
    value = parsed;
    return true;
}

OptionResult takeNumber(const OptionWord& option, int low, int high, int& field)
{
    std::string value;
    if (!option.takeValue(value))
        return {true, option.name + " needs a value"};
    if (!wholeNumberIn(value, low, high, field))
        return {true, option.name + " must be a whole number from " + std::to_string(low) + " to " +
                          std::to_string(high) + ": " + value};
    return {true, {}};
}

OptionResult takeFlag(const OptionWord& option, bool& field)
{
    if (option.hasValue)
        return {true, option.name + " takes no value"};
    field = true;
    return {true, {}};
}

OptionResult takeSource(ExportOptions& options, ExportOptions::Source source, const std::string& input)
{
    if (options.sourceGiven && options.source == source)
        return {true, source == ExportOptions::Source::Pattern ? "more than one input file: " + input
                                                                : sourceName(source) + " given twice: " + input};
    if (options.sourceGiven) {
        // Sorting the two sources by enum value gives the same message whichever came first.
        // minmax returns references, valid here because both arguments outlive the message.
        const auto [first, second] = std::minmax(options.source, source);
        return {true, sourceName(first) + " and " + sourceName(second) + " given together"};
    }
    options.source = source;
    options.input = input;
    options.sourceGiven = true;
    return {true, {}};
}
