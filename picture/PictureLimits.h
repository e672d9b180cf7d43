#pragma once

#include <cstdint>

// What a picture may declare before it is decoded at all. Pictures come
// from outside, and a header of a few bytes can claim a size whose pixels
// would exhaust the memory.
namespace PictureLimits {

inline constexpr long long MaxSide = 65536;
// The decoded picture as 4-byte RGBA pixels.
inline constexpr int MaxMebibytes = 256;
inline constexpr long long MaxBytes = static_cast<long long>(MaxMebibytes) * 1024 * 1024;
inline constexpr long long BytesPerPixel = 4;
// The most bytes of a picture file, which is read into memory whole: no
// more than the decoded picture may take.
inline constexpr long long MaxFileBytes = MaxBytes;

// True when a picture of width x height pixels may be decoded.
constexpr bool allows(long long width, long long height) noexcept
{
    return width >= 1 && height >= 1 && width <= MaxSide && height <= MaxSide &&
           width * height * BytesPerPixel <= MaxBytes;
}

} // namespace PictureLimits
