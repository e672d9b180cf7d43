// Cost of repainting the whole grid band, scroll position 0, at the
// window's design size (client area 833 x 538, 24-pixel dots) and at a wide,
// low window (1920 x 200, 3-pixel dots) where many columns are visible:
//  - the band painter at W = 32 and W = 2048,
//  - a plain black fill of the band, the floor for any repaint,
//  - a naive repaint that draws every one of the W x 16 circles with
//    drawEllipse, whether or not it falls inside the window.
// Prints each figure and the ratios between them.

#include "ui/band/BandPainter.h"
#include "model/DotGrid.h"
#include "ui/band/GridGeometry.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <cstdio>
#include <map>
#include <string>

namespace {

struct Client {
    const char* name;
    int width;
    int height;
    Grid::Geometry geometry() const { return Grid::bandGeometry(height, 110, 17, 19); }
};

const Client Clients[] = {{"833x538", 833, 538}, {"1920x200", 1920, 200}};

DotGrid patternGrid()
{
    DotGrid grid;
    for (int c = 1; c <= DotGrid::Columns; ++c)
        for (int r = 1; r <= DotGrid::Rows; ++r)
            grid.setCell(c, r, (c * 7 + r * 3) % 5 < 2);
    return grid;
}

const DotGrid Pattern = patternGrid();

QImage clientImage(const Client& client)
{
    return QImage(client.width, client.height, QImage::Format_RGB32);
}

void bandPainter(benchmark::State& state, const Client& client)
{
    const int width = int(state.range(0));
    QImage image = clientImage(client);
    BandPainter bandPainter;
    const BandPainter::Band band{client.geometry(), client.width, 0, width};
    for (auto _ : state) {
        QPainter painter(&image);
        bandPainter.paint(painter, image.rect(), band, Pattern);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void plainFill(benchmark::State& state, const Client& client)
{
    QImage image = clientImage(client);
    const Grid::Geometry geometry = client.geometry();
    const QRect band(0, geometry.top, client.width, geometry.height);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(band, BandPainter::Background);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void naiveEveryCircle(benchmark::State& state, const Client& client)
{
    const int width = int(state.range(0));
    QImage image = clientImage(client);
    const Grid::Geometry geometry = client.geometry();
    const int size = geometry.dotSize;
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(QRect(0, geometry.top, client.width, geometry.height),
                         BandPainter::Background);
        painter.setPen(QPen(BandPainter::Background, 1));
        for (int k = 0; k < width; ++k)
            for (int i = 0; i < DotGrid::Rows; ++i) {
                painter.setBrush(Pattern.cell(k + 1, i + 1) ? BandPainter::Lit
                                                            : BandPainter::Unlit);
                painter.drawEllipse(QRect(k * size, geometry.top + i * size, size - 1, size - 1));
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
    for (const Client& client : Clients) {
        const std::string suffix = std::string("@") + client.name;
        // The last argument is the number of columns the client area shows,
        // where the cost of a wider pattern must stop growing.
        const int visibleColumns = client.width / client.geometry().dotSize;
        benchmark::RegisterBenchmark(("band_painter" + suffix).c_str(), bandPainter, client)
            ->Arg(32)
            ->Arg(2048)
            ->Arg(visibleColumns);
        benchmark::RegisterBenchmark(("plain_fill" + suffix).c_str(), plainFill, client);
        benchmark::RegisterBenchmark(("naive_every_circle" + suffix).c_str(), naiveEveryCircle, client)->Arg(2048);
    }
    benchmark::Initialize(&argc, argv);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();

    auto& t = collector.nanoseconds;
    const auto ratio = [&](const std::string& a, const std::string& b) {
        return t.count(a) && t.count(b) ? t[a] / t[b] : 0.0;
    };
    for (const Client& client : Clients) {
        const std::string suffix = std::string("@") + client.name;
        std::printf("\nclient area %s\n", client.name);
        std::printf("  W=2048 / W=32:          %.2fx (target <= 1.5x)\n",
                    ratio("band_painter" + suffix + "/2048", "band_painter" + suffix + "/32"));
        std::printf("  W=2048 / plain fill:    %.2fx (target <= 10x)\n",
                    ratio("band_painter" + suffix + "/2048", "plain_fill" + suffix));
        std::printf("  naive / W=2048:         %.0fx (target >= 100x)\n",
                    ratio("naive_every_circle" + suffix + "/2048", "band_painter" + suffix + "/2048"));
        const int visibleColumns = client.width / client.geometry().dotSize;
        std::printf("  W=2048 / W=%d (as many columns as the window shows): %.2fx\n", visibleColumns,
                    ratio("band_painter" + suffix + "/2048",
                          "band_painter" + suffix + "/" + std::to_string(visibleColumns)));
    }
    return 0;
}
