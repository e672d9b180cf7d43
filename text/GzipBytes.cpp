#include "text/GzipBytes.h"

#include "output/WholeFile.h"
#include "text/FontError.h"

#include <zlib.h>

#include <algorithm>

namespace {

// zlib's window bits for a gzip header and trailer.
constexpr int GzipWindowBits = 16 + MAX_WBITS;
// The most that zlib takes or gives in one call.
constexpr std::size_t MaxChunk = std::size_t{1} << 30;
// Fonts pack to a third or a fifth; a trailer that states more than this
// many times the packed size is not taken at its word, so that a damaged
// one does not make a large buffer to fill.
constexpr std::size_t MaxTrustedRatio = 64;

// The unpacked size that the trailer of a gzip file states, modulo 2^32,
// within what the packed bytes likely hold: only a first guess, since the
// stream may be damaged or followed by other bytes.
std::size_t statedSize(std::string_view packed) noexcept
{
    if (packed.size() < 4)
        return 0;
    std::size_t size = 0;
    for (std::size_t i = 0; i < 4; ++i)
        size |= std::size_t(static_cast<unsigned char>(packed[packed.size() - 4 + i])) << (8 * i);
    return std::min(size, packed.size() * MaxTrustedRatio);
}

class Inflater {
public:
    explicit Inflater(std::string_view packed)
    {
        stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
        stream_.avail_in = uInt(packed.size());
        ok_ = ::inflateInit2(&stream_, GzipWindowBits) == Z_OK;
    }
    ~Inflater()
    {
        if (ok_)
            ::inflateEnd(&stream_);
    }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    // Inflates into out, which it sizes to what it holds; raises
    // EInputTooLarge past limit bytes; false when the stream is damaged or
    // ends early. Inflating in place, into room for the size the stream's
    // trailer states, spares the copies and fresh pages of a buffer grown
    // step by step.
    bool run(std::string& out, std::size_t limit, std::size_t expected)
    {
        if (!ok_)
            return false;
        out.resize(std::min(expected, limit) + 1);
        std::size_t produced = 0;
        for (;;) {
            if (produced == out.size())
                out.resize(std::min(out.size() * 2, limit + 1));
            stream_.next_out = reinterpret_cast<Bytef*>(out.data() + produced);
            stream_.avail_out = uInt(std::min<std::size_t>(out.size() - produced, MaxChunk));
            const uInt room = stream_.avail_out;
            const int status = ::inflate(&stream_, Z_NO_FLUSH);
            produced += room - stream_.avail_out;
            if (produced > limit)
                throw EInputTooLarge(limit);
            if (status == Z_STREAM_END) {
                out.resize(produced);
                return true;
            }
            if (status != Z_OK)
                return false;
        }
    }

private:
    z_stream stream_{};
    bool ok_ = false;
};

} // namespace

namespace GzipBytes {

std::string unpack(std::string_view packed, std::size_t limit, const std::string& path)
{
    std::string out;
    Inflater inflater(packed);
    if (!inflater.run(out, limit, statedSize(packed)))
        throw EFontError::damagedGzip(path);
    return out;
}

} // namespace GzipBytes
