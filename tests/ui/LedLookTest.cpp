// The LED look of a saved picture shows the pattern exactly as the band
// paints it at the same dot size.
#include "model/DotGrid.h"
#include "picture/PatternPicture.h"
#include "support/GridText.h"
#include "ui/BandPainter.h"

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
        for (int y = 0; y < band.height(); ++y)
            for (int x = 0; x < band.width(); ++x)
                if (look.pixel(x, y) != band.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2): %3 in the band, %4 in the picture")
                                         .arg(x)
                                         .arg(y)
                                         .arg(band.pixel(x, y), 8, 16)
                                         .arg(look.pixel(x, y), 8, 16)));
    }
};

QTEST_MAIN(LedLookTest)
#include "LedLookTest.moc"
