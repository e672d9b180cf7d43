// The scrolling preview's cost:
//  1. one frame of 256 visible columns painted into a 1920 x 120 image (the
//     strip at 7-pixel LEDs with black around it), against a plain black
//     fill of the same image, the floor for any repaint; consecutive frames
//     differ, so each one is composed anew;
//  2. the CPU time the open preview takes per second of playing, on Qt's
//     offscreen platform, at V = 256 over a pattern of 2048 columns, at the
//     default speed and the highest, against the same window paused.
// Prints each figure and the ratios between them.

#include "BenchTiming.h"

#include "model/DotGrid.h"
#include "model/ScrollTimeline.h"
#include "model/StripFrame.h"
#include "support/GridText.h"
#include "ui/preview/LedStripPainter.h"
#include "ui/preview/LedStripView.h"
#include "ui/preview/ScrollPreview.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <vector>

namespace {

constexpr int Frames = 200;
constexpr int Runs = 9;

double perFrame(double batchSeconds)
{
    return batchSeconds / Frames * 1e6;
}

void frameCost(const DotGrid& grid)
{
    QImage image(1920, 120, QImage::Format_RGB32);
    const std::vector<StripFrame::Mask> pattern = StripFrame::patternMasks(grid, DotGrid::Columns);
    const ScrollTimeline timeline(256, DotGrid::Columns, 256);
    std::vector<std::vector<StripFrame::Mask>> frames(Frames,
                                                      std::vector<StripFrame::Mask>(256));
    for (int n = 0; n < Frames; ++n)
        StripFrame::frameAt(timeline, 300 + n, pattern, frames[std::size_t(n)]);

    LedStripPainter painter;
    const double stripSeconds = BenchTiming::bestSeconds(Runs, [&] {
        for (const auto& frame : frames) {
            QPainter target(&image);
            painter.paint(target, image.rect(), image.rect(), frame);
        }
    });
    const double fillSeconds = BenchTiming::bestSeconds(Runs, [&] {
        for (int n = 0; n < Frames; ++n) {
            QPainter painter(&image);
            painter.fillRect(image.rect(), LedStripPainter::Background);
        }
    });
    const double strip = perFrame(stripSeconds);
    const double fill = perFrame(fillSeconds);
    std::printf("frame, V = 256 at 1920 x 120:  %8.1f us   (target < 1000 us)\n", strip);
    std::printf("plain fill of the same image:  %8.1f us\n", fill);
    std::printf("frame / fill:                  %8.2fx     (target <= 20x)\n\n", strip / fill);
}

double processSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double wallSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Counts the strip's repaints.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

struct Usage {
    double cpuShare; // CPU seconds per wall second
    double paintsPerSecond;
};

Usage playFor(ScrollPreview& preview, bool playing, double seconds)
{
    if (playing)
        preview.play();
    else
        preview.pause();
    // Lets the first frames settle before measuring.
    QEventLoop settle;
    QTimer::singleShot(300, &settle, &QEventLoop::quit);
    settle.exec();

    PaintCounter counter;
    preview.Strip->installEventFilter(&counter);
    const double cpu0 = processSeconds();
    const double wall0 = wallSeconds();
    QEventLoop loop;
    QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
    const double wall = wallSeconds() - wall0;
    const double cpu = processSeconds() - cpu0;
    preview.Strip->removeEventFilter(&counter);
    return {cpu / wall, counter.paints / wall};
}

void playingCost(const DotGrid& grid)
{
    ScrollPreview preview;
    preview.VisibleSpin->setValue(256);
    preview.setPattern(grid, DotGrid::Columns);
    preview.resize(1920, 200);
    preview.open();
    constexpr double Seconds = 4.0;
    std::printf("playing, V = 256, W = 2048, window 1920 x 200, %.0f s each:\n", Seconds);
    const Usage paused = playFor(preview, false, Seconds);
    std::printf("  paused:        %5.2f %% of one core, %5.1f repaints/s\n",
                paused.cpuShare * 100, paused.paintsPerSecond);
    for (int speed : {20, 200}) {
        preview.SpeedSpin->setValue(speed);
        const Usage usage = playFor(preview, true, Seconds);
        std::printf("  S = %3d:       %5.2f %% of one core, %5.1f repaints/s (target < 10 %%)\n",
                    speed, usage.cpuShare * 100, usage.paintsPerSecond);
    }
    std::printf("  timer interval %d ms (display %.1f Hz)\n", preview.FrameTimer->interval(),
                preview.screen()->refreshRate());
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // The preview remembers its settings; the bench leaves the user's alone.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());

    const DotGrid grid = GridText::random(15);
    frameCost(grid);
    playingCost(grid);
    return 0;
}
