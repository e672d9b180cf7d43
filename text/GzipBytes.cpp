#include "text/GzipBytes.h"

#include "output/WholeFile.h"
#include "text/FontError.h"

#include <zlib.h>

namespace {

// zlib's window bits for a gzip header and trailer.
constexpr int GzipWindowBits = 16 + MAX_WBITS;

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

    // Inflates into out, at most limit bytes; false when the stream is
    // damaged or ends early.
    bool run(std::string& out, std::size_t limit)
    {
        if (!ok_)
            return false;
        char buffer[64 * 1024];
        for (;;) {
            stream_.next_out = reinterpret_cast<Bytef*>(buffer);
            stream_.avail_out = sizeof buffer;
            const int status = ::inflate(&stream_, Z_NO_FLUSH);
            const std::size_t produced = sizeof buffer - stream_.avail_out;
            if (out.size() + produced > limit)
                throw EInputTooLarge(limit);
            out.append(buffer, produced);
            if (status == Z_STREAM_END)
                return true;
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
    if (!inflater.run(out, limit))
        throw EFontError::damagedGzip(path);
    return out;
}

} // namespace GzipBytes
