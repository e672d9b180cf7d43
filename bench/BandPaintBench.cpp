// Cost of repainting the whole grid band at the window's design size
// (client area 833 x 538, 24-pixel dots), scroll position 0:
//  - the band painter at W = 32 and W = 2048,
//  - a plain black fill of the band, the floor for any repaint,
//  - a naive repaint that draws every one of the W x 16 circles with
//    drawEllipse, whether or not it falls inside the window.
// Prints each figure and the ratios between them.

#include "BandPainter.h"
#include "DotGrid.h"
#include "GridGeometry.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr int ClientWidth = 833;
constexpr int ClientHeight = 538;

const Grid::Geometry Geometry = Grid::bandGeometry(ClientHeight, 110, 17, 19);

DotGrid patternGrid()
{
    DotGrid grid;
    for (int c = 1; c <= DotGrid::Columns; ++c)
        for (int r = 1; r <= DotGrid::Rows; ++r)
            grid.setCell(c, r, (c * 7 + r * 3) % 5 < 2);
    return grid;
}

const DotGrid Pattern = patternGrid();

QImage clientImage()
{
    return QImage(ClientWidth, ClientHeight, QImage::Format_RGB32);
}

void bandPainter(benchmark::State& state)
{
    const int width = int(state.range(0));
    QImage image = clientImage();
    BandPainter bandPainter;
    const BandPainter::Band band{Geometry, ClientWidth, 0, width};
    for (auto _ : state) {
        QPainter painter(&image);
        bandPainter.paint(painter, image.rect(), band, Pattern);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void plainFill(benchmark::State& state)
{
    QImage image = clientImage();
    const QRect band(0, Geometry.top, ClientWidth, Geometry.height);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(band, BandPainter::Background);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void naiveEveryCircle(benchmark::State& state)
{
    const int width = int(state.range(0));
    QImage image = clientImage();
    const int size = Geometry.dotSize;
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(QRect(0, Geometry.top, ClientWidth, Geometry.height),
                         BandPainter::Background);
        painter.setPen(QPen(BandPainter::Background, 1));
        for (int k = 0; k < width; ++k)
            for (int i = 0; i < Grid::Rows; ++i) {
                painter.setBrush(Pattern.cell(k + 1, i + 1) ? BandPainter::Lit
                                                            : BandPainter::Unlit);
                painter.drawEllipse(QRect(k * size, Geometry.top + i * size, size - 1, size - 1));
            }
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

// Keeps every run's real time per iteration, in nanoseconds, by name.
class Collector : public benchmark::ConsoleReporter {
public:
    Collector() : ConsoleReporter(OO_None) {}

    std::map<std::string, double> nanoseconds;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            nanoseconds[run.benchmark_name()] =
                run.real_accumulated_time / double(run.iterations) * 1e9;
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::RegisterBenchmark("band_painter", bandPainter)->Arg(32);
    benchmark::RegisterBenchmark("band_painter", bandPainter)->Arg(2048);
    benchmark::RegisterBenchmark("plain_fill", plainFill);
    benchmark::RegisterBenchmark("naive_every_circle", naiveEveryCircle)->Arg(2048);
    benchmark::Initialize(&argc, argv);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();

    auto& t = collector.nanoseconds;
    const auto ratio = [&](const char* a, const char* b) {
        return t.count(a) && t.count(b) ? t[a] / t[b] : 0.0;
    };
    std::printf("\nW=2048 / W=32:          %.2fx (target <= 1.5x)\n",
                ratio("band_painter/2048", "band_painter/32"));
    std::printf("W=2048 / plain fill:    %.2fx (target <= 10x)\n",
                ratio("band_painter/2048", "plain_fill"));
    std::printf("naive / W=2048:         %.0fx (target >= 100x)\n",
                ratio("naive_every_circle/2048", "band_painter/2048"));
    return 0;
}
