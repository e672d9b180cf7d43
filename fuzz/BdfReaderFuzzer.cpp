// Feeds arbitrary bytes to the BDF reader: it either refuses them with its
// own error or gives a font that FontCheck accepts.
#include "FontCheck.h"
#include "text/BdfReader.h"
#include "text/FontError.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        auto font = BdfReader::read(bytes, "fuzz.bdf");
        FontCheck::checkFont(*font);
    } catch (const EFontError& error) {
        FontCheck::check(!error.message().empty());
    }
    return 0;
}
