/*
 * Holds a fixed table of layouts and finds one by its exact, case-sensitive name.
 */
#include "output/ExportPresets.h"

namespace Export {

const std::vector<Preset>& presets()
{
    // Built once, on the first call. The inner braces fill Layout by position (scan, bitOrder,
    // halves, invert, moduleWidth, chain), so reordering its fields means reordering them here.
    static const std::vector<Preset> table = {
        {"max7219", "MAX7219（8x8モジュールの連結、行バイト）",
         {Scan::Rows, BitOrder::Msb, Halves::Split, false, 8, Chain::Last}},
        {"ht1632c", "HT1632C（1列2バイト）",
         {Scan::Columns, BitOrder::Msb, Halves::Interleaved, false, WholeWidth, Chain::First}},
        {"ssd1306", "SSD1306（8行ページ、上端がビット0）",
         {Scan::Columns, BitOrder::Lsb, Halves::Split, false, WholeWidth, Chain::First}},
        {"p10", "P10（行バイト、0で点灯）",
         {Scan::Rows, BitOrder::Msb, Halves::Split, true, WholeWidth, Chain::First}},
    };
    return table;
}

std::optional<Layout> presetLayout(std::string_view name)
{
    for (const Preset& preset : presets())
        if (preset.name == name)
            return preset.layout;
    return std::nullopt;
}

} // namespace Export
