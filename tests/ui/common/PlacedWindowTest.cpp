// Where a window of ours opens the first time when the screen has no room
// beside the editor: over the editor, but off its band.
#include "FormFixture.h"
#include "TemporarySettings.h"

#include "support/TempDir.h"

#include <QAction>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>

#include <memory>

class PlacedWindowTest : public QObject {
    Q_OBJECT

    TemporarySettings storedSettings;
    std::unique_ptr<FormFixture> f;

    TMainForm& form() { return f->form(); }

private slots:
    void initTestCase()
    {
        QVERIFY(storedSettings.isValid());
    }

    void init()
    {
        TemporarySettings::clear();
        f = std::make_unique<FormFixture>();
        QVERIFY(f->exposed());
    }

    void cleanup() { f.reset(); }

    // The editor fills the screen but its top 200 rows: the 800 x 260
    // preview fits on no side of it, but whole above the band.
    void thePreviewOpensOverThePanelRatherThanOverTheBand()
    {
        const QRect screen = form().screen()->availableGeometry();
        QCOMPARE(screen.width(), 800);
        const QRect lower = screen.adjusted(0, 200, 0, 0);
        // The platform's frame lies around the window's own area.
        const QRect frame = form().frameGeometry();
        const QRect inner = form().geometry();
        form().setGeometry(lower.adjusted(inner.left() - frame.left(), inner.top() - frame.top(),
                                          inner.right() - frame.right(), inner.bottom() - frame.bottom()));
        QTRY_COMPARE(form().frameGeometry(), lower);
        const QRect band = form().clientArea()->bandOnScreen();
        QVERIFY2(band.top() - screen.top() >= 260, qPrintable(QString::number(band.top())));

        form().findChild<QAction*>(QStringLiteral("ScrollPreviewAction"))->trigger();
        auto* preview = form().findChild<QWidget*>(QStringLiteral("ScrollPreview"));
        QVERIFY(preview && preview->isVisible());
        QCOMPARE(preview->size(), QSize(800, 260));
        QVERIFY(preview->frameGeometry().intersects(form().frameGeometry()));
        QVERIFY(!preview->frameGeometry().intersects(band));
        QVERIFY(screen.contains(preview->frameGeometry().topLeft()));
    }
};

QTEST_MAIN(PlacedWindowTest)
#include "PlacedWindowTest.moc"
