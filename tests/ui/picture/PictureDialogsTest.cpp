// The dialogs of the picture commands on their own: the import dialog's
// live preview and its refusal of a placement past the last column, the
// export dialog's choice of look and size.
#include "TemporarySettings.h"

#include "picture/GreyImage.h"
#include "support/BlockText.h"
#include "ui/edit/PlaceColumns.h"
#include "ui/picture/PictureExportDialog.h"
#include "ui/picture/PictureImportDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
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

    TemporarySettings storedSettings;

private slots:
    void initTestCase()
    {
        QVERIFY(storedSettings.isValid());
    }

    void init() { TemporarySettings::clear(); }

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
        // overwrite ends at at + 2 or at the width. Where fewer fit, the
        // part that fits is placed; where none fits, nothing.
        QTest::newRow("room for both") << 2040 << 100 << true << true;
        QTest::newRow("insert would pass 2048") << 2048 << 2046 << false << true;
        QTest::newRow("overwrite takes two of three") << 2048 << 2047 << false << true;
        QTest::newRow("insert just fits") << 2045 << 1 << true << true;
        QTest::newRow("insert takes one of three") << 2047 << 1 << true << true;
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
        QCOMPARE(dialog.block().columns(), std::min(3, 2048 - at + 1));
        dialog.insertButton()->setChecked(true);
        QCOMPARE(dialog.block().columns(), std::min(3, 2048 - width));
        if (!insertFits)
            QCOMPARE(dialog.refusal()->text(), QString::fromStdString(PlaceColumns::refusal(0)));
    }

    void choicesAreKeptForTheNextImport()
    {
        {
            PictureImportDialog first(smallPicture(), QSize(3, 2), 32, 5);
            first.thresholdBox()->setValue(90);
            first.darkButton()->setChecked(true);
            first.overwriteButton()->setChecked(true);
            first.accept();
        }
        {
            PictureImportDialog cancelled(smallPicture(), QSize(3, 2), 32, 5);
            QCOMPARE(cancelled.thresholdBox()->value(), 90);
            QVERIFY(cancelled.darkButton()->isChecked());
            QVERIFY(cancelled.overwriteButton()->isChecked());
            // The preview follows the kept choices: dark below 90 is the 0s.
            QCOMPARE(column(cancelled.block(), 1), QStringLiteral(".X.............."));
            cancelled.thresholdBox()->setValue(50);
            cancelled.brightButton()->setChecked(true);
            cancelled.reject();
        }
        PictureImportDialog next(smallPicture(), QSize(3, 2), 32, 5);
        QCOMPARE(next.thresholdBox()->value(), 90);
        QVERIFY(next.darkButton()->isChecked());
        QVERIFY(next.overwriteButton()->isChecked());
        QCOMPARE(next.leftBox()->value(), 0);
    }

    void theNoteSaysWhereTheColumnsGoAndTheWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("at");
        QTest::addColumn<bool>("overwrite");
        QTest::addColumn<QString>("note");
        // Three columns inserted at 5 of 32 make 35, rounded up to 40;
        // written over 5..7 they leave 32; over 31..33 they make 33 -> 40.
        QTest::newRow("insert") << 32 << 5 << false << "5 列目に挿入: 幅 3 列、パターンの幅 32 → 40 列";
        QTest::newRow("overwrite within") << 32 << 5 << true << "5 列目から上書き: 幅 3 列、パターンの幅 32 列のまま";
        QTest::newRow("overwrite past the end") << 32 << 31 << true << "31 列目から上書き: 幅 3 列、パターンの幅 32 → 40 列";
        // At 2047 two of the three columns fit.
        QTest::newRow("part") << 2048 << 2047 << true
                              << "2047 列目から上書き: 幅 2 列、パターンの幅 2048 列のまま\n画像の 3 列のうち、左端の列 0 から 2 列";
    }

    void theNoteSaysWhereTheColumnsGoAndTheWidth()
    {
        QFETCH(int, width);
        QFETCH(int, at);
        QFETCH(bool, overwrite);
        QFETCH(QString, note);
        PictureImportDialog dialog(smallPicture(), QSize(3, 2), width, at);
        dialog.overwriteButton()->setChecked(overwrite);
        QCOMPARE(dialog.placementNote()->text(), note);
    }

    void theLeftColumnChoosesThePart()
    {
        // Overwriting at 2047 leaves room for two columns: from column 1 of
        // the picture they are its columns 2 and 3 (0, 200 over 128, 127).
        PictureImportDialog dialog(smallPicture(), QSize(3, 2), 2048, 2047);
        dialog.overwriteButton()->setChecked(true);
        QCOMPARE(dialog.leftBox()->maximum(), 2);
        dialog.leftBox()->setValue(1);
        QCOMPARE(dialog.block().columns(), 2);
        QCOMPARE(column(dialog.block(), 1), QStringLiteral(".X.............."));
        QCOMPARE(column(dialog.block(), 2), QStringLiteral("X..............."));
        // From its last column only that one remains.
        dialog.leftBox()->setValue(2);
        QCOMPARE(dialog.block().columns(), 1);
        QCOMPARE(column(dialog.block(), 1), QStringLiteral("X..............."));
        QCOMPARE(dialog.placementNote()->text(),
                 QStringLiteral("2047 列目から上書き: 幅 1 列、パターンの幅 2048 列のまま\n画像の 3 列のうち、左端の列 2 から 1 列"));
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
