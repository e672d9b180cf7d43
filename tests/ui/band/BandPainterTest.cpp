/*
 * Checks that the different ways of painting the dot band give the same picture, pixel for pixel.
 * A helper renders a band into an off-screen image with a chosen strategy, and the first two tests
 * compare that image with the one painted by Strategy::Stamps, which serves as the reference. The
 * painters belong to the test object, so what they cache in one case is still there in the next.
 * The last test needs no reference: it derives the expected colours from the grid's cells and
 * reads single pixels.
 */
#include "ImageDiff.h"
#include "support/GridText.h"
#include "ui/band/BandPainter.h"
#include "model/DotGrid.h"
#include "ui/band/GridGeometry.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <array>
#include <memory>

namespace {

using Strategy = BandPainter::Strategy;

// Not a multiple of the larger dot sizes: with 24-pixel dots 41 columns take 984 pixels, so the
// 42nd is cut by the client's edge.
constexpr int ClientWidth = 1000;
constexpr int BandTop = 30;
// The band is a few pixels taller than its 16 rows, leaving a strip that
// must stay black.
constexpr int Strip = 5;
// Painted first so that a pixel painted outside the exposed rectangle shows.
const QColor Untouched(0x20, 0x40, 0xC0);

// With a dot size of 3 the band is 16 * 3 + 5 = 53 pixels high and covers y 30 to 82.
BandPainter::Band bandFor(int dotSize, int scroll, int width)
{
    return {{BandTop, DotGrid::Rows * dotSize + Strip, dotSize}, ClientWidth, scroll, width};
}

QImage paintBand(BandPainter& painter, const BandPainter::Band& band, const DotGrid& grid,
                 const QRect& exposed, Strategy strategy, const QTransform& transform = {})
{
    // The margin of 20 pixels to the right and below leaves room for paint that strays past the
    // band to show against the fill.
    QImage image(ClientWidth + 20, BandTop + band.geometry.height + 20, QImage::Format_RGB32);
    image.fill(Untouched);
    QPainter p(&image);
    p.setTransform(transform);
    painter.paint(p, exposed, band, grid, strategy);
    return image;
}

struct Exposure {
    const char* name;
    QRect (*rect)(int dotSize);
};

// The other tests pick entries by index, 0 for the whole area and 2 for the start inside a dot, so
// the order matters.
const std::array<Exposure, 4> Exposures{{
    {"whole client area",
     [](int) { return QRect(0, 0, ClientWidth, BandTop + 16 * 64); }},
    {"whole dots inside",
     [](int d) { return QRect(2 * d, BandTop + d, 50 * d, 4 * d); }},
    {"starting mid-dot",
     [](int d) { return QRect(5 * d + d / 2, BandTop + 3 * d + d / 2, 37 * d + 1, 7 * d + 2); }},
    {"corner past the band's edges",
     [](int d) {
         // With a dot size of 10 this starts at x 905 and would end at x 1104, well past the
         // client's last column at 999.
         return QRect(ClientWidth - 9 * d - d / 2, BandTop + 12 * d + d / 2, 200, 16 * 64);
     }},
}};

} // namespace

class BandPainterTest : public QObject {
    Q_OBJECT

    // Kept across cases so that composing reuses an image left larger by an
    // earlier paint and rebuilds its runs when the dot size changes.
    BandPainter runs_;
    // Kept apart from runs_ so that nothing cached while composing can reach the reference
    // picture.
    BandPainter stamps_;

private slots:
    void runsMatchStamps_data()
    {
        QTest::addColumn<int>("dotSize");
        QTest::addColumn<int>("width");
        for (int dotSize : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 24})
            // 2100: a width past the grid's last column, whose dots show unlit.
            for (int width : {8, 13, 640, 2048, 2100})
                QTest::addRow("dot %d, W %d", dotSize, width) << dotSize << width;
    }

    void runsMatchStamps()
    {
        QFETCH(int, dotSize);
        QFETCH(int, width);
        // The widths stay below 10000, so each pair of dot size and width has a seed of its own:
        // dot 3 with width 640 gives 30640.
        const DotGrid grid = GridText::random(unsigned(dotSize * 10000 + width));
        // A scroll of width - 1 leaves one column in view, and a scroll equal to the width leaves
        // none.
        for (int scroll : {0, 1, 7, width - 1, width})
            for (const Exposure& exposure : Exposures) {
                const BandPainter::Band band = bandFor(dotSize, scroll, width);
                const QRect exposed = exposure.rect(dotSize);
                const QImage expected = paintBand(stamps_, band, grid, exposed, Strategy::Stamps);
                const QImage actual = paintBand(runs_, band, grid, exposed, Strategy::Runs);
                // QFAIL returns from the function, so a row reports its first difference only.
                if (actual != expected)
                    QFAIL(qPrintable(QStringLiteral("p %1, %2: %3")
                                         .arg(scroll)
                                         .arg(exposure.name)
                                         .arg(firstDifference(expected, actual))));
            }
    }

    // The painter's transform decides whether composing is safe; whichever
    // way is chosen, the picture is the stamped one.
    void fastestMatchesStampsUnderTransforms_data()
    {
        QTest::addColumn<int>("dotSize");
        QTest::addColumn<QTransform>("transform");
        for (int dotSize : {3, 24}) {
            QTest::addRow("dot %d, none", dotSize) << dotSize << QTransform();
            QTest::addRow("dot %d, whole-pixel shift", dotSize)
                << dotSize << QTransform::fromTranslate(7, 3);
            QTest::addRow("dot %d, half-pixel shift", dotSize)
                << dotSize << QTransform::fromTranslate(2.5, 0.5);
            QTest::addRow("dot %d, shrunk", dotSize) << dotSize << QTransform::fromScale(0.7, 0.7);
            QTest::addRow("dot %d, sheared", dotSize) << dotSize << QTransform().shear(0.2, 0);
        }
    }

    void fastestMatchesStampsUnderTransforms()
    {
        QFETCH(int, dotSize);
        QFETCH(QTransform, transform);
        // One fixed seed for all rows, so that they differ only in dot size and transform.
        const DotGrid grid = GridText::random(42);
        const BandPainter::Band band = bandFor(dotSize, 3, 300);
        const QRect exposed = Exposures[2].rect(dotSize);
        // The reference is painted under the same transform, so any smoothing it brings is
        // expected on both sides.
        const QImage expected =
            paintBand(stamps_, band, grid, exposed, Strategy::Stamps, transform);
        const QImage actual = paintBand(runs_, band, grid, exposed, Strategy::Fastest, transform);
        QVERIFY2(actual == expected, qPrintable(firstDifference(expected, actual)));
    }

    // Independent of either way of painting: the middle of each dot shows
    // its cell's colour, and the band is black right of the pattern, below
    // row 16 and between the dots' circles.
    void smallDotsShowTheirCells_data()
    {
        QTest::addColumn<int>("dotSize");
        for (int dotSize : {3, 5, 8})
            QTest::addRow("dot %d", dotSize) << dotSize;
    }

    void smallDotsShowTheirCells()
    {
        QFETCH(int, dotSize);
        const DotGrid grid = GridText::random(7);
        const int scroll = 5;
        // 95 columns remain after scrolling; at the largest size, 8, they take 760 of the 1000
        // pixels, which leaves black to check on the right.
        const int width = 100;
        const BandPainter::Band band = bandFor(dotSize, scroll, width);
        const QImage image = paintBand(runs_, band, grid, Exposures[0].rect(dotSize),
                                       Strategy::Fastest);
        const auto colourAt = [&](int x, int y) { return image.pixelColor(x, y); };
        for (int k = 0; k < width - scroll; ++k)
            for (int i = 0; i < DotGrid::Rows; ++i) {
                const int x = k * dotSize + dotSize / 2;
                const int y = BandTop + i * dotSize + dotSize / 2;
                // Cells count from 1, so with a scroll of 5 the leftmost dot (k = 0) is column 6.
                const QColor expected =
                    grid.cell(scroll + 1 + k, i + 1) ? BandPainter::Lit : BandPainter::Unlit;
                if (colourAt(x, y) != expected)
                    QFAIL(qPrintable(QStringLiteral("dot %1, row %2").arg(k).arg(i)));
                // The top left pixel of a dot's square lies outside its circle.
                QCOMPARE(colourAt(k * dotSize, BandTop + i * dotSize), BandPainter::Background);
            }
        QCOMPARE(colourAt((width - scroll) * dotSize + dotSize / 2, BandTop + dotSize / 2),
                 BandPainter::Background);
        QCOMPARE(colourAt(ClientWidth - 1, BandTop), BandPainter::Background);
        // The lowest line of the strip: for dot 8 that is y 30 + 128 + 5 - 1 = 162.
        QCOMPARE(colourAt(dotSize / 2, BandTop + DotGrid::Rows * dotSize + Strip - 1),
                 BandPainter::Background);
        // x 1000 is the first column past the client. The line above the band does lie in the
        // exposed rectangle, which starts at y 0, yet the painter must leave it alone.
        QCOMPARE(colourAt(ClientWidth, BandTop), Untouched);
        QCOMPARE(colourAt(0, BandTop - 1), Untouched);
    }
};

QTEST_MAIN(BandPainterTest)
#include "BandPainterTest.moc"
