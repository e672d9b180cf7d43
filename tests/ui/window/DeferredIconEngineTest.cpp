/*
 * Checks that an icon built on DeferredIconEngine runs its maker at first use and not again, and
 * then answers like the icon the maker returned. The counter made is reset before each test and
 * records the calls to the maker. The comparing tests put a deferred icon beside a plain
 * twoSizes() one and compare sizes, pixels and painting, and an empty icon from the maker has to
 * show as null.
 */
#include "ImageDiff.h"

#include "ui/window/DeferredIconEngine.h"

#include <QApplication>
#include <QPainter>
#include <QTest>

namespace {

// A 16 x 16 icon, red with a blue top-left quarter, and a 32 x 32 one all
// green: which of the two a size gets shows that the icon's own choice
// came through.
QIcon twoSizes()
{
    QPixmap small(16, 16);
    small.fill(Qt::red);
    {
        // The block ends the painter before the pixmap is handed to the icon.
        QPainter painter(&small);
        painter.fillRect(0, 0, 8, 8, Qt::blue);
    }
    QPixmap large(32, 32);
    large.fill(Qt::green);
    QIcon icon;
    icon.addPixmap(small);
    icon.addPixmap(large);
    return icon;
}

} // namespace

class DeferredIconEngineTest : public QObject {
    Q_OBJECT

    int made = 0;

    QIcon deferred()
    {
        // The icon owns the engine. The lambda holds this, so the icon must not outlive the test
        // object.
        return QIcon(new DeferredIconEngine([this] {
            ++made;
            return twoSizes();
        }));
    }

private slots:
    void init() { made = 0; }

    void nothingIsMadeUntilTheIconIsUsedThenOnce()
    {
        QIcon icon = deferred();
        const QIcon copy = icon;
        QCOMPARE(made, 0);
        QVERIFY(!icon.isNull());
        // The isNull() call above needed the real icon, so it counts as the first use.
        QCOMPARE(made, 1);
        icon.pixmap(16, 16);
        // The copy shares its engine with the first icon, so asking it makes nothing new.
        copy.actualSize(QSize(32, 32));
        QCOMPARE(made, 1);
    }

    void answersAsTheIconItMakes_data()
    {
        QTest::addColumn<QSize>("asked");
        QTest::newRow("its small size") << QSize(16, 16);
        QTest::newRow("its large size") << QSize(32, 32);
        QTest::newRow("between them") << QSize(24, 24);
        QTest::newRow("below both") << QSize(10, 10);
        QTest::newRow("above both") << QSize(48, 48);
    }

    void answersAsTheIconItMakes()
    {
        QFETCH(QSize, asked);
        const QIcon real = twoSizes();
        const QIcon icon = deferred();
        // Pixmaps were added for Normal only; the Disabled ones are derived from them and have to
        // match as well.
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
            QCOMPARE(icon.actualSize(asked, mode), real.actualSize(asked, mode));
            const QImage expected = real.pixmap(asked, mode).toImage();
            const QImage actual = icon.pixmap(asked, mode).toImage();
            QCOMPARE(actual.size(), expected.size());
            QVERIFY2(firstDifference(expected, actual).isEmpty(), qPrintable(firstDifference(expected, actual)));
            QCOMPARE(icon.availableSizes(mode), real.availableSizes(mode));
        }
    }

    void paintsAsTheIconItMakes()
    {
        QImage expected(40, 30, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::white);
        const QImage blank = expected;
        QImage actual = expected;
        {
            QPainter painter(&expected);
            // The rectangle is not square and has neither pixmap's size, so scaling and placement
            // count too.
            twoSizes().paint(&painter, QRect(3, 2, 20, 18));
        }
        {
            QPainter painter(&actual);
            deferred().paint(&painter, QRect(3, 2, 20, 18));
        }
        // Two paints that drew nothing would also be equal.
        QVERIFY(expected != blank);
        QVERIFY2(firstDifference(expected, actual).isEmpty(), qPrintable(firstDifference(expected, actual)));
    }

    void aNullIconStaysNull()
    {
        const QIcon icon(new DeferredIconEngine([] { return QIcon(); }));
        QVERIFY(icon.isNull());
        QVERIFY(icon.pixmap(16, 16).isNull());
    }
};

QTEST_MAIN(DeferredIconEngineTest)
#include "DeferredIconEngineTest.moc"
