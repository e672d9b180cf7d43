/*
 * Runs a ScrollPreview on a clock that the tests set by hand, so that each expected step follows
 * from the time and the speed. A test moves the clock, lets the frame timer pick up the new time,
 * then compares the lit LEDs with a list of "x:row" entries, x counted from 0 and row from 1. The
 * settings group is emptied before each test's preview is built, while previews made later within
 * a test share both the clock and what was stored. Stepping by hand, closing, changing speed and
 * editing the pattern are all checked against the same step count.
 */
#include "StripProbe.h"
#include "TemporarySettings.h"

#include "model/DotGrid.h"
#include "ui/preview/LedStripView.h"
#include "ui/preview/ScrollPreview.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <limits>
#include <memory>

namespace {

constexpr std::int64_t Ms = 1'000'000; // nanoseconds

// Eight columns, column c lit in row c, column 1 also in row 16: every
// column tells where it is.
DotGrid diagonal()
{
    DotGrid grid;
    for (int c = 1; c <= 8; ++c)
        grid.setCell(c, c, true);
    grid.setCell(1, 16, true);
    return grid;
}

} // namespace

class ScrollPreviewTest : public QObject {
    Q_OBJECT

    TemporarySettings storedSettings;
    std::unique_ptr<ScrollPreview> preview_;
    // Nanoseconds. It stands still until a test moves it, so slow machines do not change the
    // expected steps.
    std::int64_t now_ = 0;

    ScrollPreview& preview() { return *preview_; }

    // The time source captures the fixture, not a value: every preview made here reads now_ as it
    // is at that moment.
    std::unique_ptr<ScrollPreview> makePreview()
    {
        auto preview = std::make_unique<ScrollPreview>();
        preview->setTimeSource([this] { return now_; });
        return preview;
    }

    // Sets the fake clock and waits for the timer to show its step.
    void advanceTo(std::int64_t ms, std::int64_t expectedStep)
    {
        now_ = ms * Ms;
        // The wait runs the event loop, without which the frame timer could not fire and the old
        // step would still be shown.
        QTRY_COMPARE(preview().shownStep(), expectedStep);
    }

    // Leaves the preview shown but not playing, so a test can step by hand or call play() at a
    // clock time it knows.
    void showEightColumns()
    {
        preview().VisibleSpin->setValue(8);
        preview().GapSpin->setValue(8);
        preview().setPattern(diagonal(), 8);
        preview().resize(640, 320);
        preview().show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview()));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(storedSettings.isValid());
    }

    void init()
    {
        // Must come before makePreview(), since a preview takes its stored values when it is
        // built; leftovers of an earlier test would replace the defaults of 64, 20 and 64.
        TemporarySettings::store().remove(QStringLiteral("ScrollPreview"));
        now_ = 0;
        preview_ = makePreview();
    }

    void cleanup() { preview_.reset(); }

    void frameAtChosenTimesShowsTheRightColumns()
    {
        showEightColumns();
        QCOMPARE(preview().SpeedSpin->value(), 20);
        preview().play();
        // V = 8, W = 8, G = 8: the period is 16 steps; at step n the
        // visible column x shows tape column (n + x - 8) mod 16, pattern
        // column 1 + that where it is below 8. One step every 50 ms.
        struct Moment {
            std::int64_t ms;
            std::int64_t step;
            QStringList lit;
        };
        const Moment moments[] = {
            {0, 0, {}},
            {150, 3, {"5:1", "5:16", "6:2", "7:3"}},
            {600, 12, {"0:5", "1:6", "2:7", "3:8"}},
            // A single tick a whole second later shows the step that the
            // time is worth.
            {1000, 20, {"4:1", "4:16", "5:2", "6:3", "7:4"}},
            {10'050, 201, {"0:2", "1:3", "2:4", "3:5", "4:6", "5:7", "6:8"}},
        };
        // Step 201 is 9 within the period of 16: x = 0 shows tape column 1, pattern column 2, and
        // x = 7 shows tape column 8, the first of the gap, so it stays dark.
        for (const Moment& moment : moments) {
            advanceTo(moment.ms, moment.step);
            QCOMPARE(litLeds(*preview().Strip, 8), moment.lit);
        }
    }

    void followsAnEditWhilePlaying()
    {
        showEightColumns();
        preview().play();
        advanceTo(1000, 20);
        DotGrid edited = diagonal();
        edited.setCell(2, 9, true);
        // The comparison below does not wait: a new pattern has to appear at the current step
        // without a timer tick. At step 20, x = 5 shows column 2, hence the added "5:9".
        preview().setPattern(edited, 8);
        QVERIFY(preview().FrameTimer->isActive());
        QCOMPARE(litLeds(*preview().Strip, 8),
                 QStringList({"4:1", "4:16", "5:2", "5:9", "6:3", "7:4"}));
        // A narrower pattern shortens the period to 4 + 8: step 20 is step
        // 8, where visible column x shows pattern column x + 1.
        preview().setPattern(edited, 4);
        // Columns 5 to 8 are still lit in the grid, but the width of 4 keeps them off the tape: x
        // = 4 to 7 show the gap.
        QCOMPARE(litLeds(*preview().Strip, 8), QStringList({"0:1", "0:16", "1:2", "1:9", "2:3", "3:4"}));
        advanceTo(1050, 21);
        QCOMPARE(litLeds(*preview().Strip, 8), QStringList({"0:2", "0:9", "1:3", "2:4"}));
    }

    void closingStopsTheTimer()
    {
        preview().setPattern(diagonal(), 8);
        preview().open();
        QVERIFY(QTest::qWaitForWindowExposed(&preview()));
        QVERIFY(preview().isPlaying());
        QVERIFY(preview().FrameTimer->isActive());
        advanceTo(500, 10);

        QVERIFY(preview().close());
        QVERIFY(!preview().FrameTimer->isActive());
        QVERIFY(!preview().isPlaying());
        // 4.5 seconds pass on the clock while closed, worth 90 steps if they counted. The real
        // wait below gives a timer still running the chance to show them.
        now_ = 5000 * Ms;
        QTest::qWait(100);
        QCOMPARE(preview().shownStep(), 10);

        // Opened again, it goes on from where it stopped.
        preview().open();
        QVERIFY(preview().FrameTimer->isActive());
        // 50 ms after reopening at 5000 ms is one step on from 10; counting the closed time would
        // give 101.
        advanceTo(5050, 11);
    }

    void spaceAndArrowKeysPlayPauseAndStep()
    {
        showEightColumns();
        // A widget has the focus only in the active window, so the focus check below depends on
        // this.
        QApplication::setActiveWindow(&preview());
        QVERIFY(QTest::qWaitForWindowActive(&preview()));
        QWidget* strip = preview().Strip;
        QVERIFY(strip->hasFocus());

        QTest::keyClick(strip, Qt::Key_Right);
        QTest::keyClick(strip, Qt::Key_Right);
        QCOMPARE(preview().shownStep(), 2);
        QCOMPARE(litLeds(*preview().Strip, 8), QStringList({"6:1", "6:16", "7:2"}));
        QTest::keyClick(strip, Qt::Key_Left);
        QTest::keyClick(strip, Qt::Key_Left);
        QTest::keyClick(strip, Qt::Key_Left);
        QCOMPARE(preview().shownStep(), -1);
        // Step -1 is step 15: x shows tape column x + 7, pattern column 8 at x = 0.
        QCOMPARE(litLeds(*preview().Strip, 8), QStringList({"0:8"}));

        QTest::keyClick(strip, Qt::Key_Space);
        QVERIFY(preview().isPlaying());
        QCOMPARE(preview().PlayButton->text(), QStringLiteral("一時停止"));
        QVERIFY(!preview().ForwardButton->isEnabled());
        // While playing, the arrow keys leave the step alone, as the disabled button does.
        QTest::keyClick(strip, Qt::Key_Right);
        QCOMPARE(preview().shownStep(), -1);
        // Playing began at clock 0 from step -1, so 100 ms at 20 steps a second add two.
        advanceTo(100, 1);
        QTest::keyClick(strip, Qt::Key_Space);
        QVERIFY(!preview().isPlaying());
        QCOMPARE(preview().PlayButton->text(), QStringLiteral("再生"));
        QVERIFY(!preview().FrameTimer->isActive());

        // The buttons do what the keys do.
        QTest::mouseClick(preview().ForwardButton, Qt::LeftButton);
        QCOMPARE(preview().shownStep(), 2);
        QTest::mouseClick(preview().BackButton, Qt::LeftButton);
        QCOMPARE(preview().shownStep(), 1);
        QTest::mouseClick(preview().PlayButton, Qt::LeftButton);
        QVERIFY(preview().isPlaying());
        // Clicking the buttons must not take the focus from the strip, or the keys would stop
        // reaching it.
        QVERIFY(strip->hasFocus());
    }

    void newSpeedTakesOverWithoutAJump()
    {
        showEightColumns();
        preview().play();
        advanceTo(500, 10);
        // The 10 steps already shown are kept and only later time counts at the new speed. Applied
        // to the whole 510 ms, 200 steps a second would give 102 instead of 12.
        preview().SpeedSpin->setValue(200);
        // From 500 ms on, one step every 5 ms.
        advanceTo(510, 12);
        advanceTo(1000, 110);
    }

    void settingsAreRememberedAndTheGapFollowsUntilSet()
    {
        QCOMPARE(preview().VisibleSpin->value(), 64);
        QCOMPARE(preview().SpeedSpin->value(), 20);
        QCOMPARE(preview().GapSpin->value(), 64);
        preview().VisibleSpin->setValue(100);
        QCOMPARE(preview().GapSpin->value(), 100);
        preview().GapSpin->setValue(10);
        preview().VisibleSpin->setValue(120);
        QCOMPARE(preview().GapSpin->value(), 10);
        preview().SpeedSpin->setValue(55);

        // The first preview is still alive here, so its values must have been stored without
        // waiting for it to close.
        const auto again = makePreview();
        QCOMPARE(again->VisibleSpin->value(), 120);
        QCOMPARE(again->SpeedSpin->value(), 55);
        QCOMPARE(again->GapSpin->value(), 10);
        QCOMPARE(again->settings(), (ScrollSettings{120, 55, 10}));
        QCOMPARE(again->Strip->frame().size(), std::size_t{120});
    }

    void gapNotSetFollowsTheStoredVisibleColumns()
    {
        preview().VisibleSpin->setValue(32);
        const auto again = makePreview();
        QCOMPARE(again->GapSpin->value(), 32);
        // The gap must still follow after a reload: had 32 been stored as a chosen gap, it would
        // stay 32 here.
        again->VisibleSpin->setValue(40);
        QCOMPARE(again->GapSpin->value(), 40);
    }

    void timerRunsAtTheDisplaysRate()
    {
        struct Row {
            double hz;
            int ms;
        };
        // 1000 / hz rounded to the nearest millisecond: 144 gives 6.94, so 7. It is at least 1, as
        // 5000 Hz would round to 0, and a rate of zero, below zero or NaN is taken as 60 Hz.
        const Row rows[] = {{60, 17},  {59.94, 17}, {144, 7},    {30, 33}, {75, 13},
                            {1000, 1}, {5000, 1},   {0, 17},     {-1, 17},
                            {std::numeric_limits<double>::quiet_NaN(), 17}};
        for (const Row& row : rows)
            QCOMPARE(ScrollPreview::frameInterval(row.hz), row.ms);
        preview().open();
        const double hz = preview().screen()->refreshRate();
        // The table above pins the interval for each rate; the timer takes
        // the one for the screen's.
        QCOMPARE(preview().FrameTimer->interval(), ScrollPreview::frameInterval(hz));
    }
};

QTEST_MAIN(ScrollPreviewTest)
#include "ScrollPreviewTest.moc"
