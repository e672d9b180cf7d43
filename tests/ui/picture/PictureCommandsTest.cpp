// The picture commands through the window's menus, their real dialogs and
// message boxes: a picture placed at the recorded cell as one entry of the
// history, and the pattern saved as a PNG.
#include "FormFixture.h"
#include "ModalScript.h"
#include "TemporarySettings.h"

#include "model/DotData.h"
#include "model/RecordedCell.h"
#include "support/GridText.h"
#include "support/PngBytes.h"
#include "support/TempDir.h"
#include "ui/common/FileCommands.h"
#include "ui/document/PatternDocument.h"
#include "ui/picture/PictureCommands.h"
#include "ui/picture/PictureExportDialog.h"
#include "ui/picture/PictureImportDialog.h"
#include "ui/common/TSpinEdit.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUndoStack>

#include <functional>
#include <memory>

namespace {

// 3 x 2 grey: row 1 is 255, 0, 200; row 2 is 0, 128, 127.
std::string smallPng()
{
    // The braces build the string byte by byte, because a plain literal would end at its first
    // zero. The casts are needed where char is signed: 255, 200 and 128 do not fit it, and braces
    // refuse a narrowing conversion.
    return PngBytes::make(3, 2, 0, std::string{char(255), 0, char(200), 0, char(128), char(127)});
}

// Sets the import dialog up and confirms it.
ModalScript::Step importWith(std::function<void(PictureImportDialog&)> set)
{
    // The function is captured by value, since the step runs long after importWith() has returned.
    return [set](QWidget& window) {
        auto* dialog = qobject_cast<PictureImportDialog*>(&window);
        QVERIFY(dialog);
        // importWith({}) passes an empty function, which would throw if called; it means that the
        // dialog is confirmed as it opens.
        if (set)
            set(*dialog);
        dialog->buttons()->button(QDialogButtonBox::Ok)->click();
    };
}

// Sets the export dialog up and confirms it. Here the function must not be empty, so a test with
// nothing to set passes a lambda that does nothing.
ModalScript::Step exportWith(std::function<void(PictureExportDialog&)> set)
{
    return [set](QWidget& window) {
        auto* dialog = qobject_cast<PictureExportDialog*>(&window);
        QVERIFY(dialog);
        set(*dialog);
        dialog->buttons()->button(QDialogButtonBox::Ok)->click();
    };
}

// The error box: its text, then OK.
ModalScript::Step errorBox(const QString& text)
{
    return Modal::acknowledge(text, QString(), QMessageBox::Critical);
}

} // namespace

// Tests put cells straight into DotData and the target column into Click, queue one step for each
// expected window, then trigger the menu action. The tests for cancelled and refused imports
// compare DotData with an empty grid, so they need it to be empty after init().
class PictureCommandsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FormFixture> f;
    // A new folder for each test, so the files of one cannot satisfy or disturb the checks of
    // another.
    std::unique_ptr<QTemporaryDir> dir;
    TemporarySettings storedSettings;

    TMainForm& form() { return f->form(); }
    // Just builds the path; neither the file nor a folder within the name is created.
    QString at(const QString& name) const { return dir->filePath(name); }
    QUndoStack& history() { return *form().document()->history(); }
    // Null when no action has this object name.
    QAction* action(const char* name) { return form().findChild<QAction*>(QLatin1String(name)); }

private slots:
    void initTestCase()
    {
        QVERIFY(storedSettings.isValid());
    }

    void init()
    {
        // The import dialog keeps its choices; each test starts from none.
        TemporarySettings::clear();
        f = std::make_unique<FormFixture>();
        QVERIFY(f->exposed());
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
    }

    void cleanup()
    {
        // The window goes first, while the folder its dialogs worked in still exists; resetting
        // dir deletes the folder with its files.
        f.reset();
        dir.reset();
    }

    void menusHoldTheCommands()
    {
        // An action that was not found is null, which the menu does not hold, so this check fails
        // before text() is called on it.
        QVERIFY(form().EditMenu->actions().contains(action("ImportPicture1")));
        QCOMPARE(action("ImportPicture1")->text(), QStringLiteral("画像を読み込む..."));
        QVERIFY(form().ExportMenu->actions().contains(action("SavePicture1")));
        QCOMPARE(action("SavePicture1")->text(), QStringLiteral("画像として保存..."));
    }

    void importInsertsAtTheRecordedColumnAsOneEntry()
    {
        // Width 32; columns 5 and 32 of row 1 lit before.
        DotData.setCell(5, 1, true);
        DotData.setCell(32, 1, true);
        const DotGrid before = DotData;
        // The picture still starts in row 1: of the recorded cell just the column, 5, decides
        // where it goes.
        Click.record(5, 9);
        FileBytes::write(FileCommands::LocalPath(at("logo.png")), smallPng());
        // Counted after the cells are set by hand, so that the difference further down is the
        // command's alone.
        const int entries = history().count();

        ModalScript modals;
        // The function passed to choose() looks at the file dialog while it is open, which is the
        // one moment its filters can be read.
        modals.then(Modal::choose(at("logo.png"), [](QFileDialog& dialog) {
                  QCOMPARE(dialog.nameFilters(), PictureCommands::pictureFilters());
              }))
            .then(importWith({}));
        action("ImportPicture1")->trigger();
        QVERIFY2(modals.finished(), qPrintable(modals.report()));

        // The three picture columns at 5..7, the old 5 now 8, the old 32
        // now 35; the width grows to 40, the next multiple of 8.
        QCOMPARE(form().document()->width(), 40);
        QCOMPARE(form().SpinEdit1->value(), 40);
        // The untouched dialog lights bright pixels from 128 up. Row 1 is 255, 0, 200 and gives
        // "X.X" at columns 5 to 7; row 2 is 0, 128, 127 and gives ".X.".
        QCOMPARE(GridText::row(DotData, 1, 1, 40),
                 QByteArray("....X.XX..........................X.....").toStdString());
        QCOMPARE(GridText::row(DotData, 2, 1, 40),
                 QByteArray(".....X..................................").toStdString());
        // Inserting the columns and widening the pattern count as one entry, so the single undo
        // below must bring back both the cells and the width of 32.
        QCOMPARE(history().count(), entries + 1);
        // The band shows it: the dot of cell (6, 2) is red.
        QCOMPARE(f->colourAt(FormFixture::centreOf(6, 2).x(), FormFixture::centreOf(6, 2).y()), Red);

        history().undo();
        QVERIFY(DotData == before);
        QCOMPARE(form().document()->width(), 32);
    }

    void importOverwritesWithTheChosenModeAndThreshold()
    {
        // Row 16 is filled across the whole width to show how far the overwriting reaches, as the
        // picture itself is two rows high.
        for (int c = 1; c <= 32; ++c)
            DotData.setCell(c, 16, true);
        Click.recordNone(); // column 1
        FileBytes::write(FileCommands::LocalPath(at("logo.png")), smallPng());

        ModalScript modals;
        modals.then(Modal::choose(at("logo.png"))).then(importWith([](PictureImportDialog& dialog) {
            QTest::mouseClick(dialog.overwriteButton(), Qt::LeftButton);
            QTest::mouseClick(dialog.darkButton(), Qt::LeftButton);
            dialog.thresholdBox()->setValue(128);
        }));
        action("ImportPicture1")->trigger();
        QVERIFY2(modals.finished(), qPrintable(modals.report()));

        // Dark below 128: the 0s and the 127. Columns 1..3 are written over
        // in all 16 rows; the rest keeps its row 16.
        QCOMPARE(form().document()->width(), 32);
        // Dark mode lights what is strictly below the threshold. Column 1 holds 255 over 0, so row
        // 2 is lit; column 2 holds 0 over 128, and 128 itself stays dark; column 3 holds 200 over
        // 127, so row 2 is lit again.
        QCOMPARE(GridText::column(DotData, 1), std::string(".X.............."));
        QCOMPARE(GridText::column(DotData, 2), std::string("X..............."));
        QCOMPARE(GridText::column(DotData, 3), std::string(".X.............."));
        // The first column past the picture still has its row 16, and overwriting inside the
        // pattern leaves the width at 32.
        QCOMPARE(GridText::column(DotData, 4), std::string("...............X"));
    }

    void cancellingTheImportChangesNothing()
    {
        FileBytes::write(FileCommands::LocalPath(at("logo.png")), smallPng());
        const int entries = history().count();
        ModalScript modals;
        // The file has been chosen and the import dialog is open by now, so this covers backing
        // out at the last moment.
        modals.then(Modal::choose(at("logo.png"))).then([](QWidget& window) {
            QVERIFY(qobject_cast<PictureImportDialog*>(&window));
            qobject_cast<QDialog*>(&window)->reject();
        });
        action("ImportPicture1")->trigger();
        QVERIFY2(modals.finished(), qPrintable(modals.report()));
        QVERIFY(DotData == DotGrid());
        QCOMPARE(history().count(), entries);
    }

    void aWidePictureGivesThePartThatFitsFromTheChosenColumn()
    {
        // 2049 x 1: pixel x is white when x is a multiple of 3. Width 32,
        // inserted at column 1: 2016 columns fit, taken from pixel 33 on,
        // so column c shows pixel c + 32.
        std::string row(2049, '\0');
        for (std::size_t x = 0; x < row.size(); x += 3)
            row[x] = '\xff';
        FileBytes::write(FileCommands::LocalPath(at("wide.png")), PngBytes::make(2049, 1, 0, row));
        // The picture has one row, so a dot in row 16 marks the old column 1 and can be found
        // again after the move.
        DotData.setCell(1, 16, true);
        Click.recordNone();
        ModalScript modals;
        modals.then(Modal::choose(at("wide.png"))).then(importWith([](PictureImportDialog& dialog) {
            // The box counts pixels from 0, so the last of 2049 is 2048.
            QCOMPARE(dialog.leftBox()->maximum(), 2048);
            dialog.leftBox()->setValue(33);
            // The block is already cut to the room left, 2048 - 32 = 2016 columns. From pixel 33
            // that uses the picture exactly to its end: 33 + 2016 - 1 = 2048.
            QCOMPARE(dialog.block().columns(), 2016);
        }));
        action("ImportPicture1")->trigger();
        QVERIFY2(modals.finished(), qPrintable(modals.report()));

        QCOMPARE(form().document()->width(), 2048);
        std::string expected;
        // Column 1 shows pixel 33, a multiple of 3, and is lit; columns 2 and 3 show 34 and 35 and
        // are not.
        for (int c = 1; c <= 2016; ++c)
            expected += (c + 32) % 3 == 0 ? 'X' : '.';
        QCOMPARE(GridText::row(DotData, 1, 1, 2016), expected);
        // The old column 1 moved right by 2016.
        QCOMPARE(GridText::column(DotData, 2017), std::string("...............X"));
    }

    void refusedPicturesEndInTheErrorBox_data()
    {
        // QFETCH finds the columns by these names and types, so both functions must change
        // together.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("no picture") << QByteArray("plain text") << "notes.png"
                                    << "画像として読み込めないファイルです.";
        // A TGA header declaring 8000 x 8000 pixels with 44 bytes behind it.
        const QByteArray claiming = QByteArray("\0\0\x02\0\0\0\0\0\0\0\0\0\x40\x1f\x40\x1f\x18\0", 18) +
                                    QByteArray(44, '\0');
        // The header above is given its length, 18, because its first byte is a zero and the text
        // would otherwise count as empty.
        QTest::newRow("cut short") << claiming << "cut.tga" << "画像として読み込めないファイルです.";
        // The width alone is over the limit of 65536, and the message must repeat the size the
        // header declares.
        const std::string huge = PngBytes::headerOnly(70000, 1);
        QTest::newRow("too large") << QByteArray(huge.data(), qsizetype(huge.size())) << "huge.png"
                                   << "画像が大きすぎます (70000 x 1 ピクセル、読み込めるのは 65536 x 65536 "
                                      "ピクセル以内で 256 MiB までです)";
        QTest::newRow("missing") << QByteArray() << "missing.png" << "ファイルが見つかりません.";
    }

    void refusedPicturesEndInTheErrorBox()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QFETCH(QString, message);
        // Empty bytes stand for a file that does not exist: nothing is written, yet its name is
        // still chosen in the dialog.
        if (!bytes.isEmpty())
            FileBytes::write(FileCommands::LocalPath(at(name)), bytes.toStdString());
        const int entries = history().count();
        ModalScript modals;
        // The error box comes right after the file dialog. If the import dialog opened for such a
        // file, this step would meet the wrong window.
        modals.then(Modal::choose(at(name))).then(errorBox(message));
        action("ImportPicture1")->trigger();
        QVERIFY2(modals.finished(), qPrintable(modals.report()));
        QVERIFY(DotData == DotGrid());
        QCOMPARE(history().count(), entries);
    }

    void saveWritesThePlainPicture()
    {
        // The width is set through the window's own box, so that the picture comes out 16 columns
        // wide.
        form().SpinEdit1->setValue(16);
        DotData.setCell(1, 1, true);
        DotData.setCell(16, 16, true);
        ModalScript modals;
        modals.then(exportWith([](PictureExportDialog& dialog) {
                  QTest::mouseClick(dialog.plainButton(), Qt::LeftButton);
              }))
            .then(Modal::choose(at("sign.png"), [](QFileDialog& dialog) {
                QCOMPARE(dialog.nameFilters(), QStringList{"PNG 画像 (*.png)"});
            }));
        action("SavePicture1")->trigger();
        QVERIFY2(modals.finished(), qPrintable(modals.report()));

        const PngBytes::Decoded png =
            PngBytes::read(FileBytes::read(FileCommands::LocalPath(at("sign.png"))));
        // The plain picture has one pixel for each dot, so 16 columns by 16 rows give 16 x 16.
        QCOMPARE(png.width, 16u);
        QCOMPARE(png.height, 16u);
        // Colour type 0 is greyscale in PNG, so the bytes compared below are brightness values and
        // not palette indexes.
        QCOMPARE(png.colourType, 0);
        // Cells count from 1 and pixels from 0: cell (1, 1) is the first byte of rows[0], and cell
        // (16, 16) the last byte of rows[15].
        QCOMPARE(png.rows[0], std::string(1, '\xff') + std::string(15, '\0'));
        QCOMPARE(png.rows[7], std::string(16, '\0'));
        QCOMPARE(png.rows[15], std::string(15, '\0') + std::string(1, '\xff'));
    }

    void saveAsksBeforeReplacingAFile()
    {
        form().SpinEdit1->setValue(8);
        DotData.setCell(1, 1, true);
        FileBytes::write(FileCommands::LocalPath(at("sign.png")), "old");
        ModalScript modals;
        // Sets the dot size and leaves the look as the dialog offers it. The step is kept in a
        // variable because both saves use it.
        const auto ledAt4 = exportWith([](PictureExportDialog& dialog) { dialog.dotSizeBox()->setValue(4); });
        // The question about replacing comes after the file dialog, as a window of its own, and so
        // needs a third step.
        modals.then(ledAt4)
            .then(Modal::choose(at("sign.png")))
            .then([](QWidget& prompt) { Modal::press(prompt, QMessageBox::Cancel); });
        action("SavePicture1")->trigger();
        QVERIFY2(modals.finished(), qPrintable(modals.report()));
        QCOMPARE(FileBytes::read(FileCommands::LocalPath(at("sign.png"))), std::string("old"));

        // The same script takes new steps once its first ones are used up. This time the question
        // is answered with OK, and the old file must give way.
        modals.then(ledAt4)
            .then(Modal::choose(at("sign.png")))
            .then([](QWidget& prompt) { Modal::press(prompt, QMessageBox::Ok); });
        action("SavePicture1")->trigger();
        QVERIFY2(modals.finished(), qPrintable(modals.report()));
        const PngBytes::Decoded png =
            PngBytes::read(FileBytes::read(FileCommands::LocalPath(at("sign.png"))));
        // 8 columns x 4 pixels wide, 16 rows x 4 pixels high.
        QCOMPARE(png.width, 32u);
        QCOMPARE(png.height, 64u);
        // Pixel (1, 1) is inside the lit dot, (5, 1) inside the unlit one.
        QCOMPARE(png.palette.at(std::uint8_t(png.rows[1][1])), std::string("\xff\x00\x00", 3));
        QCOMPARE(png.palette.at(std::uint8_t(png.rows[1][5])), std::string("\x80\x80\x80", 3));
        // Hidden entries are listed too, so a temporary file left beside the picture would fail
        // the test.
        QCOMPARE(QDir(dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"sign.png"});
    }

    void aFailedSaveShowsTheError()
    {
        ModalScript modals;
        // The dialog is confirmed unchanged; the empty lambda is there because exportWith() calls
        // whatever it is given.
        modals.then(exportWith([](PictureExportDialog&) {}))
            .then(Modal::choose(at("missing/sign.png")))
            .then(errorBox(QStringLiteral("ファイルが見つかりません.")));
        action("SavePicture1")->trigger();
        QVERIFY2(modals.finished(), qPrintable(modals.report()));
        // The failed save must create neither the folder "missing" nor a file.
        QVERIFY(QDir(dir->path()).isEmpty());
    }
};

// Runs the private slots as tests, in the order they are declared, with init() and cleanup()
// around each one and around each data row.
QTEST_MAIN(PictureCommandsTest)
#include "PictureCommandsTest.moc"
