#include "output/P10Firmware.h"

#include "output/ArrayText.h"
#include "output/ExportStream.h"
#include "output/FirmwareSources.h"
#include "output/P10Bitmap.h"

namespace P10Firmware {

namespace {

// Two bytes per column: the top half, then the bottom half, bit 0 on top.
constexpr Export::Layout ColumnPairs{Export::Scan::Columns, Export::BitOrder::Lsb, Export::Halves::Interleaved,
                                     false, Export::WholeWidth, Export::Chain::First};

std::string define(const char* name, int value)
{
    return std::string("#define ") + name + " " + std::to_string(value) + "\n";
}

} // namespace

std::string patternHeader(const DotGrid& grid, int width, int panels, const Scroll& scroll)
{
    const int visible = P10Bitmap::PanelColumns * panels;
    const auto columns = Export::makeStream(grid, width, ColumnPairs);
    Export::Settings settings;
    settings.syntax = Export::Syntax::C;
    settings.notation = Export::Notation::Hex;
    settings.valuesPerLine = 16;
    settings.progmem = true;
    settings.name = "pattern_columns";
    std::string text =
        "/* Board p10:" + std::to_string(panels) + ": " + std::to_string(panels) + " HUB12 32x16 panel" +
        (panels == 1 ? "" : "s") + " side by side, " + std::to_string(visible) + " visible columns.\n" +
        "   Pattern: " + std::to_string(width) + " columns, " + std::to_string(columns.size()) +
        " bytes in program memory,\n"
        "   two per column from the left: rows 0..7, then rows 8..15, bit 0 the top row.\n"
        "   main.c draws each step into DMD2's bitmap and sends it by SPI, MSB first, one\n"
        "   scan group g = 0..3 at a time: for each byte column from the left, the bytes\n"
        "   of rows g+12, g+8, g+4 and g, a 0 bit lighting the LED. */\n"
        "#pragma once\n\n";
    text += define("PATTERN_PANELS", panels);
    text += define("PATTERN_VISIBLE", visible);
    text += define("PATTERN_WIDTH", width);
    text += define("PATTERN_SPEED", scroll.speed);
    text += define("PATTERN_GAP", scroll.gap);
    text += "\n" + ArrayText::makeC(columns, grid, width, settings);
    return text;
}

std::string_view mainSource()
{
    return FirmwareSources::P10Main;
}

} // namespace P10Firmware
