// The dialogs of the picture commands on their own: the import dialog's
// live preview and its refusal of a placement past the last column, the
// export dialog's choice of look and size.
#include "picture/GreyImage.h"
#include "support/BlockText.h"
#include "ui/picture/PictureExportDialog.h"
#include "ui/picture/PictureImportDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

namespace {

// 3 x 2: row 1 is 255, 0, 200; row 2 is 0, 128, 127.
GreyImage smallPicture()
{
    GreyImage picture(3, 2);
    picture.levels = {255, 0, 200, 0, 128, 127};
    return picture;
}

// Rows 1..16 of the block's column c as 'X' and '.', for QCOMPARE.
QString column(const ColumnBlock& block, int c)
{
    return QString::fromStdString(BlockText::column(block, c));
}

// The colour of the preview's dot (c, r) at its centre, 0xRRGGBB.
unsigned previewDot(const PictureImportDialog& dialog, int c, int r)
{
    const QImage image = dialog.preview()->pixmap().toImage();
    const int scale = PictureImportDialog::PreviewScale;
    return image.pixel((c - 1) * scale + scale / 2, (r - 1) * scale + scale / 2) & 0xFFFFFFu;
}

constexpr unsigned Red = 0xFF0000u;
constexpr unsigned Grey = 0x808080u;

bool okEnabled(const PictureImportDialog& dialog)
{
    return dialog.buttons()->button(QDialogButtonBox::Ok)->isEnabled();
}

} // namespace

class PictureDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void importStartsAtTheDefaults()
    {
        PictureImportDialog dialog(smallPicture(), QSize(3, 2), 32, 5);
        QCOMPARE(dialog.thresholdBox()->value(), 128);
        QCOMPARE(dialog.thresholdSlider()->value(), 128);
        QVERIFY(dialog.brightButton()->isChecked());
        QVERIFY(dialog.insertButton()->isChecked());
        QCOMPARE(dialog.block().columns(), 3);
        QCOMPARE(column(dialog.block(), 1), QStringLiteral("X..............."));
        QCOMPARE(column(dialog.block(), 2), QStringLiteral(".X.............."));
        QCOMPARE(column(dialog.block(), 3), QStringLiteral("X..............."));
        QCOMPARE(dialog.preview()->pixmap().size(),
                 QSize(3 * PictureImportDialog::PreviewScale, 16 * PictureImportDialog::PreviewScale));
        QCOMPARE(previewDot(dialog, 1, 1), Red);
        QCOMPARE(previewDot(dialog, 2, 1), Grey);
        QCOMPARE(previewDot(dialog, 2, 2), Red);
    }

    void previewFollowsTheThresholdAndTheMode()
    {
        PictureImportDialog dialog(smallPicture(), QSize(3, 2), 32, 5);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // 200 is below 201: column 3 goes dark in the preview at once.
        dialog.thresholdBox()->setValue(201);
        QCOMPARE(dialog.thresholdSlider()->value(), 201);
        QCOMPARE(column(dialog.block(), 3), QStringLiteral("................"));
        QCOMPARE(previewDot(dialog, 3, 1), Grey);
        // The slider drives the box: at 127 the 127 of column 3 lights too.
        dialog.thresholdSlider()->setValue(127);
        QCOMPARE(dialog.thresholdBox()->value(), 127);
        QCOMPARE(column(dialog.block(), 3), QStringLiteral("XX.............."));
        QTest::mouseClick(dialog.darkButton(), Qt::LeftButton);
        QCOMPARE(dialog.options().lit, DotConversion::Lit::Dark);
        // Dark at 127: only the levels below it, the 0s.
        QCOMPARE(column(dialog.block(), 1), QStringLiteral(".X.............."));
        QCOMPARE(column(dialog.block(), 3), QStringLiteral("................"));
        QCOMPARE(previewDot(dialog, 1, 2), Red);
        QCOMPARE(previewDot(dialog, 1, 1), Grey);
    }

    void aPlacementPastTheLastColumnCannotBeConfirmed_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("at");
        QTest::addColumn<bool>("insertFits");
        QTest::addColumn<bool>("overwriteFits");
        // Three columns: an insert adds three to the width's end, an
        // overwrite ends at at + 2 or at the width.
        QTest::newRow("room for both") << 2040 << 100 << true << true;
        QTest::newRow("insert would pass 2048") << 2048 << 2046 << false << true;
        QTest::newRow("both would pass 2048") << 2048 << 2047 << false << false;
        QTest::newRow("insert just fits") << 2045 << 1 << true << true;
    }

    void aPlacementPastTheLastColumnCannotBeConfirmed()
    {
        QFETCH(int, width);
        QFETCH(int, at);
        QFETCH(bool, insertFits);
        QFETCH(bool, overwriteFits);
        PictureImportDialog dialog(smallPicture(), QSize(3, 2), width, at);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(okEnabled(dialog), insertFits);
        QCOMPARE(dialog.refusal()->text().isEmpty(), insertFits);
        QTest::mouseClick(dialog.overwriteButton(), Qt::LeftButton);
        QCOMPARE(dialog.mode(), ColumnPlacement::Mode::Overwrite);
        QCOMPARE(okEnabled(dialog), overwriteFits);
        QCOMPARE(dialog.refusal()->text().isEmpty(), overwriteFits);
        // Overwriting at `at` leaves columns at..2048 for the picture.
        if (!overwriteFits)
            QCOMPARE(dialog.refusal()->text(),
                     QStringLiteral("2048 列を超えるので置けません。この位置に入るのは %1 列までです").arg(2048 - at + 1));
    }

    void exportOffersTheLedLookAndThePlainPicture()
    {
        PictureExportDialog dialog(40);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(dialog.ledButton()->isChecked());
        QCOMPARE(dialog.scale(), 8);
        QCOMPARE(dialog.sizeLabel()->text(), QStringLiteral("320 x 128 ピクセル"));
        dialog.dotSizeBox()->setValue(64);
        QCOMPARE(dialog.scale(), 64);
        QCOMPARE(dialog.sizeLabel()->text(), QStringLiteral("2560 x 1024 ピクセル"));
        // The box keeps to 2..64.
        dialog.dotSizeBox()->setValue(1);
        QCOMPARE(dialog.scale(), 2);
        dialog.dotSizeBox()->setValue(65);
        QCOMPARE(dialog.scale(), 64);
        QTest::mouseClick(dialog.plainButton(), Qt::LeftButton);
        QCOMPARE(dialog.scale(), 1);
        QVERIFY(!dialog.dotSizeBox()->isEnabled());
        QCOMPARE(dialog.sizeLabel()->text(), QStringLiteral("40 x 16 ピクセル"));
    }
};

QTEST_MAIN(PictureDialogsTest)
#include "PictureDialogsTest.moc"
