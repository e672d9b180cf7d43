/*
 * Turns a grid or a ready stream into export text. makeText handles the pattern file itself, since
 * that is made from the grid; for the rest it packs a stream and hands it to makeStreamText, which
 * picks the writer by syntax. Both entry points check the settings, because makeStreamText can
 * also be called directly. Assembler text is built here, the arrays by ArrayText.
 */
#include "output/ExportText.h"

#include "output/ArrayText.h"
#include "output/ExportName.h"
#include "output/ExportStream.h"
#include "output/PatternArt.h"
#include "output/PatternFile.h"
#include "output/ValueText.h"

#include <stdexcept>

namespace Export {

namespace {

// The values per line and the layout are checked for every syntax, even one that does not use
// them; the name only for the two that write it.
void checkSettings(const Settings& settings, Destination destination)
{
    if (settings.valuesPerLine < MinValuesPerLine || settings.valuesPerLine > MaxValuesPerLine)
        throw std::invalid_argument("values per line must lie in 1..16");
    checkLayout(settings.layout);
    if ((settings.syntax == Syntax::C || settings.syntax == Syntax::Python) && !isIdentifier(settings.name))
        throw std::invalid_argument("the array's name must be an identifier");
    if (settings.syntax == Syntax::Bin && destination == Destination::Clipboard)
        throw std::invalid_argument("raw bytes cannot go to the clipboard");
    // Refused here because the switch in makeStreamText would otherwise take Png for assembler.
    if (settings.syntax == Syntax::Png)
        throw std::invalid_argument("a PNG is a picture, not a text");
}

// Values on one assembler line in binary notation.
int binaryValuesPerLine(const Layout& layout, int width)
{
    // A width under 8 has no whole byte; the count still stays at least 1.
    if (layout.scan == Scan::Rows)
        return std::max(bytesPerRow(width), 1);
    return layout.halves == Halves::Interleaved ? 2 : 1;
}

// Sizes the text once for the most it can need, writes through a raw pointer, then trims the rest.
// A longer line format needs a larger size below, or the writes run past the end.
std::string makeAsm(std::span<const std::uint8_t> stream, const DotGrid& grid, int columns, int binaryPerLine,
                    const Settings& settings)
{
    const bool hex = settings.notation == Notation::Hex;
    const int perLine = hex ? settings.valuesPerLine : binaryPerLine;
    std::string text;
    if (settings.art)
        AppendPatternArt(text, grid, columns, ";", "\r\n");
    const std::size_t start = text.size();
    const std::size_t valueSize = hex ? 1 + ValueText::HexDigitsSize : ValueText::BinarySize;
    // The 6 covers a line's two tabs and the closing TAB, ";", CR, LF. Each value also counts a
    // comma, one more per line than is written: ".DB" with two hex values reserves 9 + 2 x 4 = 17
    // characters and uses 16.
    text.resize(start + ValueText::lineCount(stream.size(), perLine) * (settings.directive.size() + 6) +
                stream.size() * (valueSize + 1));
    // Taken after the resize, which may move the buffer, and set behind any art already in the
    // text.
    char* out = text.data() + start;
    ValueText::forEachLine(stream, perLine, [&](std::span<const std::uint8_t> line) {
        *out++ = '\t';
        out = ValueText::write(out, settings.directive);
        *out++ = '\t';
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (i > 0)
                *out++ = ',';
            if (hex) {
                *out++ = '$';
                out = ValueText::writeHexDigits(out, line[i]);
            } else {
                out = ValueText::writeBinary(out, line[i]);
            }
        }
        out = ValueText::write(out, "\t;\r\n");
    });
    // Drops the unused comma places, one for each line.
    text.resize(std::size_t(out - text.data()));
    return text;
}

} // namespace

std::string makeText(const DotGrid& grid, int width, const Settings& settings, Destination destination)
{
    checkSettings(settings, destination);
    // This branch passes the width as given, not rounded down to whole bytes as for the stream
    // below.
    if (settings.syntax == Syntax::Led)
        return PatternFileText(grid, width, settings.dateText);
    const std::vector<std::uint8_t> stream = makeStream(grid, width, settings.layout);
    // The rounded column count makes any drawing cover just the columns that the stream holds.
    return makeStreamText(stream, grid, 8 * bytesPerRow(width), binaryValuesPerLine(settings.layout, width),
                          settings, destination);
}

std::string makeStreamText(std::span<const std::uint8_t> stream, const DotGrid& grid, int columns,
                           int binaryPerLine, const Settings& settings, Destination destination)
{
    checkSettings(settings, destination);
    if (settings.syntax == Syntax::Led)
        throw std::invalid_argument("a pattern file is made from the grid, not from a stream");
    switch (settings.syntax) {
    case Syntax::C:
        return ArrayText::makeC(stream, grid, columns, settings);
    case Syntax::Python:
        return ArrayText::makePython(stream, grid, columns, settings);
    case Syntax::Bin:
        // The string is only a container here: it may hold zero bytes, so its length must come
        // from size().
        return std::string(stream.begin(), stream.end());
    // Only Asm gets this far; Led and Png have already raised.
    default:
        break;
    }
    std::string text = makeAsm(stream, grid, columns, binaryPerLine, settings);
    if (destination == Destination::File)
        text += "\r\n";
    return text;
}

} // namespace Export
