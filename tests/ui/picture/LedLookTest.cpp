// The LED look of a saved picture shows the pattern exactly as the band
// paints it at the same dot size.
#include "ImageDiff.h"
#include "model/DotGrid.h"
#include "picture/PatternPicture.h"
#include "support/GridText.h"
#include "ui/band/BandPainter.h"

#include <QImage>
#include <QPainter>
#include <QTest>

class LedLookTest : public QObject {
    Q_OBJECT

private slots:
    void matchesTheBand_data()
    {
        QTest::addColumn<int>("scale");
        // Both ways the band composes its dots, the largest run size and
        // the largest scale among them.
        for (int scale : {3, 4, 7, BandPainter::MaxRunDotSize, BandPainter::MaxRunDotSize + 1, 30, 64})
            QTest::addRow("scale %d", scale) << scale;
    }

    void matchesTheBand()
    {
        QFETCH(int, scale);
        const int width = 24;
        const DotGrid grid = GridText::random(unsigned(scale), 3);
        QImage band(width * scale, DotGrid::Rows * scale, QImage::Format_RGB32);
        {
            QPainter painter(&band);
            BandPainter bandPainter;
            bandPainter.paint(painter, band.rect(),
                              {{0, DotGrid::Rows * scale, scale}, band.width(), 0, width}, grid);
        }
        const QImage look =
            PatternPicture::ledLook(grid, width, scale).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(look.size(), band.size());
        // The band is what the picture must match.
        const QString difference = firstDifference(band, look);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
};

QTEST_MAIN(LedLookTest)
#include "LedLookTest.moc"
