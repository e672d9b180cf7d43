/*
 * Writes a byte stream as C or Python source by appending to one string from top to bottom. makeC
 * and makePython each write the optional drawing, the size constants and the opening of the array,
 * then share appendValues for the body and close it in their own syntax. The shared body works
 * because both languages accept the same 0x and 0b literals and comma-separated lines.
 */
#include "output/ArrayText.h"

#include "output/PatternArt.h"
#include "output/ValueText.h"

namespace ArrayText {

namespace {

// The values, four blanks before each line and ", " between the values;
// every line but the last ends with ",".
void appendValues(std::string& text, std::span<const std::uint8_t> stream, const Export::Settings& settings)
{
    const bool hex = settings.notation == Export::Notation::Hex;
    // Counts values across lines, since the callback sees only its own line. With 10 values at 8
    // to a line, the first line ends at 8 < 10 and gets a comma, the second reaches 10 and gets
    // none.
    std::size_t written = 0;
    ValueText::forEachLine(stream, settings.valuesPerLine, [&](std::span<const std::uint8_t> line) {
        text += "    ";
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (i > 0)
                text += ", ";
            if (hex) {
                text += "0x";
                ValueText::appendHexDigits(text, line[i]);
            } else {
                ValueText::appendBinary(text, line[i]);
            }
        }
        written += line.size();
        text += written < stream.size() ? ",\n" : "\n";
    });
}

} // namespace

std::string makeC(std::span<const std::uint8_t> stream, const DotGrid& grid, int columns,
                  const Export::Settings& settings)
{
    const std::string& name = settings.name;
    std::string text;
    if (settings.art)
        AppendPatternArt(text, grid, columns, "//", "\n");
    text += "#include <stdint.h>\n";
    // This has to precede the array, whose declaration uses PROGMEM.
    if (settings.progmem)
        text += "#ifdef __AVR__\n"
                "#include <avr/pgmspace.h>\n"
                "#elif !defined(PROGMEM)\n"
                "#define PROGMEM\n"
                "#endif\n";
    // An enum gives integer constants that can size arrays in C.
    text += "\nenum { " + name + "_WIDTH = " + std::to_string(columns) + ", " + name + "_HEIGHT = " +
            std::to_string(DotGrid::Rows) + " };\n\n";
    text += "const uint8_t " + name + (settings.progmem ? "[] PROGMEM = {\n" : "[] = {\n");
    appendValues(text, stream, settings);
    text += "};\n";
    return text;
}

std::string makePython(std::span<const std::uint8_t> stream, const DotGrid& grid, int columns,
                       const Export::Settings& settings)
{
    const std::string& name = settings.name;
    std::string text;
    if (settings.art)
        AppendPatternArt(text, grid, columns, "#", "\n");
    text += name + "_WIDTH = " + std::to_string(columns) + "\n";
    text += name + "_HEIGHT = " + std::to_string(DotGrid::Rows) + "\n";
    text += name + " = bytes([\n";
    appendValues(text, stream, settings);
    text += "])\n";
    return text;
}

} // namespace ArrayText
