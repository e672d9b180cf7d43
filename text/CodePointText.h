#pragma once

#include <string>
#include <vector>

// Code points as the messages show them.
namespace CodePointText {

// "U+" and at least four upper-case hex digits: U+0041, U+1F600.
std::string number(char32_t codePoint);

// The character's UTF-8 bytes; the code point must be a scalar value.
std::string utf8(char32_t codePoint);

// "あ (U+3042)" for each, separated by the separator.
std::string list(const std::vector<char32_t>& codePoints, const std::string& separator);

} // namespace CodePointText
