#include "FormFixture.h"
#include "StripProbe.h"
#include "TemporarySettings.h"

#include "ui/preview/ScrollPreview.h"
#include "ui/preview/ScrollPreviewMenu.h"
#include "ui/common/TSpinEdit.h"

#include <QAction>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>

#include <memory>

namespace {

// Steps a paused preview to `step`, a bounded number of steps at most;
// false when it does not get there.
bool stepTo(ScrollPreview& preview, std::int64_t step)
{
    for (int i = 0; i < 100000 && preview.shownStep() != step; ++i) {
        if (preview.shownStep() < step)
            preview.stepForward();
        else
            preview.stepBack();
    }
    return preview.shownStep() == step;
}

} // namespace

// The preview opened from the editor's view menu, following the editor's
// pattern through its edits.
class PreviewMenuTest : public QObject {
    Q_OBJECT

    TemporarySettings storedSettings;
    std::unique_ptr<FormFixture> f;

    TMainForm& form() { return f->form(); }

    // Opens the preview from the menu and brings it to step `step`, paused
    // on a clock that stands still, then plays it: the strip stays at that
    // step while the test edits.
    ScrollPreview& openPlayingAt(std::int64_t step)
    {
        QAction* item = form().ViewMenu->actions().value(0);
        if (!item || item->text() != QStringLiteral("流れる表示..."))
            qFatal("the view menu lacks its preview item");
        item->trigger();
        ScrollPreview& preview = *form().PreviewMenu->preview();
        preview.pause();
        preview.setTimeSource([] { return std::int64_t{0}; });
        if (!stepTo(preview, step))
            qFatal("the preview does not step to %lld", static_cast<long long>(step));
        preview.play();
        return preview;
    }

    void click(int column, int row)
    {
        QTest::mouseClick(&f->client(), Qt::LeftButton, {}, FormFixture::centreOf(column, row));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(storedSettings.isValid());
        // Eight visible columns and a gap of eight.
        QSettings settings(QStringLiteral("Tavix"), QStringLiteral("Tavix"));
        settings.setValue(QStringLiteral("ScrollPreview/visible"), 8);
        settings.setValue(QStringLiteral("ScrollPreview/gap"), 8);
    }

    void init()
    {
        f = std::make_unique<FormFixture>();
        QVERIFY(f->exposed());
    }

    void cleanup() { f.reset(); }

    void viewMenuOpensThePreviewPlayingTheEditorsPattern()
    {
        QCOMPARE(form().ViewMenu->title(), QStringLiteral("表示"));
        QCOMPARE(form().ViewMenu->actions().size(), 1);
        QVERIFY(!form().PreviewMenu->preview());
        form().PreviewMenu->OpenAction->trigger();
        ScrollPreview* preview = form().PreviewMenu->preview();
        QVERIFY(preview);
        QVERIFY(QTest::qWaitForWindowExposed(preview));
        QVERIFY(preview->isWindow());
        QCOMPARE(preview->windowTitle(), QStringLiteral("流れる表示"));
        QVERIFY(preview->isPlaying());
        QVERIFY(preview->FrameTimer->isActive());
        // Its own window: the editor's stays where it was.
        QVERIFY(form().isVisible());
        // Chosen again, the same window is kept.
        form().PreviewMenu->OpenAction->trigger();
        QCOMPARE(form().PreviewMenu->preview(), preview);
    }

    void followsEditsUndoAndWidthWhilePlaying()
    {
        // W = 32, V = 8, G = 8: the period is 40; at step 8 the visible
        // column x shows pattern column x + 1.
        ScrollPreview& preview = openPlayingAt(8);
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        QCOMPARE(litLeds(*preview.Strip, 8), QStringList());

        click(3, 5);
        QCOMPARE(litLeds(*preview.Strip, 8), QStringList({"2:5"}));
        click(8, 16);
        QCOMPARE(litLeds(*preview.Strip, 8), QStringList({"2:5", "7:16"}));
        form().UndoStack->undo();
        QCOMPARE(litLeds(*preview.Strip, 8), QStringList({"2:5"}));
        QVERIFY(preview.isPlaying());
        QVERIFY(preview.FrameTimer->isActive());

        // At step 40 a pattern of 32 columns has left the strip and the
        // gap fills it; at the width of 8 the period is 16, step 40 is step
        // 8 again and the pattern's columns are back.
        preview.pause();
        for (int i = 0; i < 32; ++i)
            preview.stepForward();
        QCOMPARE(litLeds(*preview.Strip, 8), QStringList());
        preview.play();
        form().SpinEdit1->setValue(8);
        QCOMPARE(litLeds(*preview.Strip, 8), QStringList({"2:5"}));
        form().UndoStack->undo();
        QCOMPARE(form().SpinEdit1->value(), 32);
        QCOMPARE(litLeds(*preview.Strip, 8), QStringList());
    }

    void closingThePreviewStopsItsTimer()
    {
        ScrollPreview& preview = openPlayingAt(0);
        QVERIFY(preview.FrameTimer->isActive());
        preview.close();
        QVERIFY(!preview.FrameTimer->isActive());
        QVERIFY(!preview.isPlaying());
        // Edits go on reaching it, so it opens on the pattern as it is.
        click(1, 2);
        form().PreviewMenu->OpenAction->trigger();
        QVERIFY(preview.isPlaying());
        QVERIFY(preview.FrameTimer->isActive());
        preview.pause();
        QVERIFY(stepTo(preview, 8));
        QCOMPARE(litLeds(*preview.Strip, 8), QStringList({"0:2"}));
    }
};

QTEST_MAIN(PreviewMenuTest)
#include "PreviewMenuTest.moc"
