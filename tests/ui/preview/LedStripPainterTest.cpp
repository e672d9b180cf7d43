#include "ui/preview/LedStripPainter.h"

#include "ImageDiff.h"

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTest>

#include <vector>

using StripFrame::Mask;

namespace {

// Painted first so that a pixel left unpainted shows.
const QColor Untouched(0x20, 0x40, 0xC0);

std::vector<Mask> randomColumns(int visible, quint32 seed)
{
    QRandomGenerator random(seed);
    std::vector<Mask> columns(static_cast<std::size_t>(visible));
    for (Mask& column : columns)
        column = Mask(random.bounded(0x10000));
    return columns;
}

QImage painted(LedStripPainter& strip, const QSize& size, const QRect& exposed,
               const std::vector<Mask>& columns)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Untouched);
    QPainter painter(&image);
    strip.paint(painter, image.rect(), exposed, columns);
    return image;
}

// The same frame stamped LED by LED from the two pictures, with the layout
// worked out here: the largest square cell that fits V across and 16 down,
// centred.
QImage stamped(const QSize& size, const QRect& exposed, const std::vector<Mask>& columns)
{
    const int visible = int(columns.size());
    const int pitch = std::max(1, std::min(size.width() / visible, size.height() / 16));
    const int left = (size.width() - visible * pitch) / 2;
    const int top = (size.height() - 16 * pitch) / 2;
    const QImage lit = LedStripPainter::sprite(true, pitch);
    const QImage unlit = LedStripPainter::sprite(false, pitch);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Untouched);
    QPainter painter(&image);
    painter.setClipRect(exposed);
    painter.fillRect(image.rect(), Qt::black);
    for (int x = 0; x < visible; ++x)
        for (int i = 0; i < 16; ++i)
            painter.drawImage(left + x * pitch, top + i * pitch,
                              (columns[std::size_t(x)] >> i) & 1u ? lit : unlit);
    return image;
}

} // namespace

class LedStripPainterTest : public QObject {
    Q_OBJECT

    // Kept across cases, so that cached pictures and composed frames of an
    // earlier size or frame must be replaced, not reused.
    LedStripPainter strip_;

private slots:
    void composedFrameMatchesStampedLeds_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("visible");
        // Pitches 1, 2, 3, 5, 7, 12, 24, 40 and 150; runs cut at the right
        // end where V is not a multiple of the run length.
        QTest::newRow("256 at 1920 (7 px)") << QSize(1920, 130) << 256;
        QTest::newRow("256 at 256 (1 px)") << QSize(256, 16) << 256;
        QTest::newRow("61 at 140 (2 px)") << QSize(140, 40) << 61;
        QTest::newRow("9 at 30 (3 px)") << QSize(30, 60) << 9;
        QTest::newRow("64 at 330 (5 px)") << QSize(330, 100) << 64;
        QTest::newRow("64 at 800 (12 px)") << QSize(800, 200) << 64;
        QTest::newRow("13 at 320 (24 px)") << QSize(320, 400) << 13;
        QTest::newRow("8 at 330, height-limited (40 px)") << QSize(330, 640) << 8;
        QTest::newRow("8 at 1200 (150 px)") << QSize(1200, 2400) << 8;
    }

    void composedFrameMatchesStampedLeds()
    {
        QFETCH(QSize, size);
        QFETCH(int, visible);
        for (quint32 seed : {1u, 2u}) {
            const std::vector<Mask> columns = randomColumns(visible, seed * 1000 + quint32(visible));
            const QRect whole(QPoint(0, 0), size);
            const QImage expected = stamped(size, whole, columns);
            const QImage actual = painted(strip_, size, whole, columns);
            QVERIFY2(actual == expected, qPrintable(firstDifference(expected, actual)));
        }
    }

    void paintsOnlyTheExposedPart()
    {
        const QSize size(800, 200);
        const std::vector<Mask> columns = randomColumns(64, 7);
        // Across the strip's left edge and part of its rows, starting inside
        // a cell.
        const QRect exposed(10, 30, 113, 77);
        const QImage expected = stamped(size, exposed, columns);
        const QImage actual = painted(strip_, size, exposed, columns);
        QVERIFY2(actual == expected, qPrintable(firstDifference(expected, actual)));
        QCOMPARE(actual.pixelColor(9, 30), Untouched);
        QCOMPARE(actual.pixelColor(123, 106), Untouched);
    }

    void litLedsGlowRedUnlitOnesStayDarkOnBlack()
    {
        const int pitch = 24;
        const QImage lit = LedStripPainter::sprite(true, pitch);
        const QImage unlit = LedStripPainter::sprite(false, pitch);
        const QColor litCentre = lit.pixelColor(12, 12);
        const QColor unlitCentre = unlit.pixelColor(12, 12);
        QVERIFY2(litCentre.red() >= 240 && litCentre.green() < 160 && litCentre.blue() < 140,
                 qPrintable(litCentre.name()));
        QVERIFY2(unlitCentre.red() < 90 && unlitCentre.red() > unlitCentre.green() &&
                     unlitCentre.green() < 40,
                 qPrintable(unlitCentre.name()));
        // Between the lens (0.72 of the half cell) and the cell's edge a lit
        // LED glows, dimmer than its lens; an unlit one leaves it black.
        const QColor glow = lit.pixelColor(21, 12);
        const QColor lens = lit.pixelColor(19, 12);
        QVERIFY2(glow.red() > 20 && glow.red() < lens.red(),
                 qPrintable(glow.name() + QLatin1Char(' ') + lens.name()));
        QCOMPARE(unlit.pixelColor(21, 12), QColor(Qt::black));
        // The corners stay black either way.
        for (const QImage* sprite : {&lit, &unlit})
            for (QPoint corner : {QPoint(0, 0), QPoint(23, 0), QPoint(0, 23), QPoint(23, 23)})
                QCOMPARE(sprite->pixelColor(corner), QColor(Qt::black));
    }
};

QTEST_MAIN(LedStripPainterTest)
#include "LedStripPainterTest.moc"
