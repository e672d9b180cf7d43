#pragma once

#include <string>
#include <string_view>

// gzip-compressed bytes, as X11 ships its fonts.
namespace GzipBytes {

// The unpacked bytes of the gzip stream. Raises EInputTooLarge past limit
// bytes and EFontError naming path when the stream is damaged or cut.
std::string unpack(std::string_view packed, std::size_t limit, const std::string& path);

} // namespace GzipBytes
