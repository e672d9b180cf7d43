// Every export layout and syntax at the widest pattern, W = 2048, against
// today's hex generator writing the same number of values per line.
#include "BenchTiming.h"
#include "output/DataText.h"
#include "output/ExportPresets.h"
#include "output/ExportStream.h"
#include "output/ExportText.h"
#include "support/GridText.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Each timed piece of work stores its result's size here. A volatile store must really happen, so
// the optimizer can't drop the work that produced the size.
volatile std::size_t sink;

struct Case {
    std::string name;
    Export::Settings settings;
};

// Pairs the default layout, the presets and one hand-made layout with three syntaxes each, so p
// presets give (p + 2) x 3 cases. perLine goes into the settings so that each case is timed
// against a baseline with equally long lines; the list is therefore built anew for each value.
std::vector<Case> cases(int perLine)
{
    std::vector<std::pair<std::string, Export::Layout>> layouts = {{"defaults (rows)", Export::Layout{}}};
    for (const Export::Preset& preset : Export::presets())
        layouts.emplace_back(std::string(preset.name), preset.layout);
    // Combines options that differ from one another in kind, to time them together. At 16 columns
    // a module, W = 2048 divides into 128 whole modules.
    Export::Layout modules{Export::Scan::Columns, Export::BitOrder::Lsb, Export::Halves::Interleaved, true, 16,
                           Export::Chain::Last};
    layouts.emplace_back("columns lsb interleaved, 16-col modules last, inverted", modules);
    std::vector<Case> result;
    for (const auto& [name, layout] : layouts)
        for (auto syntax : {Export::Syntax::Asm, Export::Syntax::C, Export::Syntax::Python}) {
            Export::Settings settings;
            settings.syntax = syntax;
            settings.notation = Export::Notation::Hex;
            settings.valuesPerLine = perLine;
            settings.layout = layout;
            const char* language = syntax == Export::Syntax::Asm ? "asm" : syntax == Export::Syntax::C ? "c" : "python";
            result.push_back({name + ", " + language, settings});
        }
    return result;
}

} // namespace

int main()
{
    const DotGrid grid = GridText::random(2048);
    constexpr int Runs = 300;
    std::printf("W = 2048, best of %d runs; ratio against MakeHexText with the same values per line\n", Runs);
    double worst = 0;
    for (int perLine : {1, 16}) {
        std::string text;
        // The string outlives the timed work, so the buffer grown in the first run can serve the
        // later ones, and the best time is free of that growth.
        const double baseline = BenchTiming::bestSeconds(Runs, [&] {
            text.clear();
            MakeHexText(text, grid, 2048, ".DB", perLine);
            sink = text.size();
        });
        std::printf("\n%d per line: today's hex generator %8zu bytes %8.1f us\n", perLine, text.size(), baseline * 1e6);
        for (const Case& c : cases(perLine)) {
            const double seconds = BenchTiming::bestSeconds(Runs, [&] {
                text = Export::makeText(grid, 2048, c.settings, Export::Destination::File);
                sink = text.size();
            });
            // Carries the largest ratio across both line lengths, each case divided by the
            // baseline of its own length. The stream timed below is left out of it.
            worst = std::max(worst, seconds / baseline);
            std::printf("  %-62s %8zu bytes %8.1f us %5.2fx\n", c.name.c_str(), text.size(), seconds * 1e6,
                        seconds / baseline);
        }
        // The stream takes no line length, so between the two passes its work is the same and just
        // the baseline it is divided by changes. The preset name must be one that presetLayout
        // knows, as the result is dereferenced directly.
        const double stream = BenchTiming::bestSeconds(Runs, [&] {
            sink = Export::makeStream(grid, 2048, *Export::presetLayout("ht1632c")).size();
        });
        // The size is worked out, not measured: 2048 columns x 16 rows / 8 bits = 4096 bytes.
        std::printf("  %-62s %8d bytes %8.1f us %5.2fx\n", "the stream alone (ht1632c)", 4096, stream * 1e6,
                    stream / baseline);
    }
    std::printf("\nworst ratio %.2fx (target <= 2x)\n", worst);
    return 0;
}
