// Both data-statement generators at the widest pattern, W = 2048, against
// copying a text of the same size.
#include "BenchTiming.h"
#include "output/DataText.h"
#include "support/GridText.h"

#include <cstdio>
#include <string>

namespace {

DotGrid widePattern()
{
    return GridText::random(2048);
}

// Volatile, so that storing a text's size obliges the compiler to keep the work that made the
// text.
volatile std::size_t sink;

} // namespace

int main()
{
    const DotGrid grid = widePattern();
    constexpr int Runs = 300;
    struct Case {
        const char* name;
        double seconds;
        std::size_t bytes;
    };
    std::string text;
    // The cases share one string, which still holds the last run's text when this returns.
    // Clearing it keeps its buffer, so the best run doesn't pay for growing it.
    auto measure = [&](const char* name, auto&& make) {
        const double seconds = BenchTiming::bestSeconds(Runs, [&] {
            text.clear();
            make(text);
            sink = text.size();
        });
        return Case{name, seconds, text.size()};
    };
    const Case binary = measure("binary", [&](std::string& t) { MakeBinaryText(t, grid, 2048, ".DB"); });
    // Must stay between the binary case and the next one, which overwrites the shared text.
    const std::string reference = text;
    const Case hex1 = measure("hex, 1 per line", [&](std::string& t) { MakeHexText(t, grid, 2048, ".DB", 1); });
    const Case hex16 = measure("hex, 16 per line", [&](std::string& t) { MakeHexText(t, grid, 2048, ".DB", 16); });
    const Case copy = measure("copy of the binary text", [&](std::string& t) { t = reference; });

    std::printf("W = 2048, best of %d runs\n", Runs);
    // The last column divides times, not times per byte: the hex texts, whatever their size, are
    // set against copying the binary text. The copy's own line reads 1.0x.
    for (const Case& c : {binary, hex1, hex16, copy})
        std::printf("%-26s %8zu bytes  %8.1f us  %6.1f MB/s  %6.1fx the copy\n", c.name, c.bytes, c.seconds * 1e6,
                    double(c.bytes) / c.seconds / 1e6, c.seconds / copy.seconds);
    return 0;
}
