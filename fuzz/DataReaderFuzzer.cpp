// Feeds arbitrary text to the data-statement reader, in a layout picked by
// the first byte, and checks what must hold for every input: it either
// refuses the text with its own error or gives a width of 8..2048 in steps
// of 8, and a pattern it gave is written and read back unchanged. The
// pattern lives on the heap so that AddressSanitizer would catch any
// access beyond it.
#include "output/DataReadError.h"
#include "output/DataStatementReader.h"
#include "output/ExportText.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

Export::Layout layoutOf(std::uint8_t bits)
{
    Export::Layout layout;
    layout.scan = bits & 1 ? Export::Scan::Columns : Export::Scan::Rows;
    layout.bitOrder = bits & 2 ? Export::BitOrder::Lsb : Export::BitOrder::Msb;
    layout.halves = bits & 4 ? Export::Halves::Interleaved : Export::Halves::Split;
    layout.invert = (bits & 8) != 0;
    layout.chain = bits & 16 ? Export::Chain::Last : Export::Chain::First;
    layout.moduleWidth = (bits >> 5) * 8;
    return layout;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const Export::Layout layout = layoutOf(data[0]);
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

    auto pattern = std::make_unique<Export::StreamPattern>();
    try {
        DataStatements::readPattern(text, layout, ".DB", *pattern);
    } catch (const EDataReadError& error) {
        check(!error.message().empty());
        return 0;
    }
    check(pattern->width >= 8 && pattern->width <= 2048 && pattern->width % 8 == 0);

    Export::Settings settings;
    settings.syntax = data[0] & 1 ? Export::Syntax::C : Export::Syntax::Asm;
    settings.notation = Export::Notation::Hex;
    settings.valuesPerLine = 16;
    settings.layout = layout;
    auto again = std::make_unique<Export::StreamPattern>();
    DataStatements::readPattern(Export::makeText(pattern->grid, pattern->width, settings, Export::Destination::File),
                                layout, settings.directive, *again);
    check(again->width == pattern->width);
    check(again->grid == pattern->grid);
    return 0;
}
