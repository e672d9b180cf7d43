#pragma once

#include <string>
#include <string_view>

// Strict UTF-8: the shortest form of each scalar value, nothing above
// U+10FFFF, no surrogate halves.
namespace Utf8 {

// The code points of the bytes; raises ETextError at the first byte that
// starts no valid sequence (a stray continuation byte, a cut sequence, an
// overlong form, a surrogate or a value beyond U+10FFFF).
std::u32string decode(std::string_view bytes);

} // namespace Utf8
