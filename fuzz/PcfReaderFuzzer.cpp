// Feeds arbitrary bytes to the PCF reader, unpacked first when they start
// as gzip does: it either refuses them with its own error or gives a font
// that FontCheck accepts.
#include "FontCheck.h"
#include "output/WholeFile.h"
#include "text/FontError.h"
#include "text/FontFiles.h"
#include "text/GzipBytes.h"
#include "text/PcfReader.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Enough for any seed; a stream that unpacks to more is refused.
constexpr std::size_t MaxUnpacked = 1024 * 1024;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string bytes(reinterpret_cast<const char*>(data), size);
    try {
        if (FontFiles::isGzip(bytes))
            bytes = GzipBytes::unpack(bytes, MaxUnpacked, "fuzz.pcf.gz");
        auto font = PcfReader::read(bytes, "fuzz.pcf");
        FontCheck::checkFont(*font);
    } catch (const EFontError& error) {
        FontCheck::check(!error.message().empty());
    } catch (const EInputTooLarge&) {
    }
    return 0;
}
