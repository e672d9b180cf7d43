// The "書き出し" menu in the window: the export dialog follows the pattern
// as it is edited, and data statements read back replace the pattern as
// one entry of the history.
#include "FormFixture.h"
#include "ModalScript.h"
#include "TemporarySettings.h"
#include "Watchdog.h"

#include "output/ErrorText.h"
#include "support/GridText.h"
#include "support/TempDir.h"
#include "output/ByteSource.h"
#include "output/ExportPresets.h"
#include "ui/export/DataImportCommand.h"
#include "ui/export/DataImportDialog.h"
#include "ui/export/ExportCommands.h"
#include "ui/export/ExportDialog.h"
#include "ui/export/ExportSettingsStore.h"
#include "ui/export/LayoutBox.h"
#include "ui/text/TextPreview.h"
#include "ui/document/PatternDocument.h"
#include "ui/common/TSpinEdit.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QUndoStack>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

using namespace std::chrono_literals;

namespace {

// Sixteen data lines of two bytes: W = 16, row 1 "X......X ........",
// row 16 "........ .......X".
const std::string TwoBytesPerRow = [] {
    // $81 is 0b10000001 and lights columns 1 and 8; the second byte leaves columns 9 to 16 dark.
    std::string text = "\t.DB\t$81,0\t;\r\n";
    // Fourteen dark rows, so that the first and last lines make it 16 rows: 32 values in all, two
    // bytes or 16 columns for each row.
    for (int r = 2; r <= 15; ++r)
        text += "\t.DB\t0,0\t;\r\n";
    return text + "\t.DB\t0,1\t;\r\n";
}();

// Answers the question of where to read from, after checking that it is that question. The button
// is found by its caption, which the command exposes as a constant.
ModalScript::Step pressButton(const QString& caption)
{
    // The caption is captured by value because the step runs later, when the box opens.
    return [caption](QWidget& window) {
        auto* box = qobject_cast<QMessageBox*>(&window);
        QVERIFY(box);
        QCOMPARE(box->text(), DataImportCommand::Question);
        for (QAbstractButton* button : box->buttons())
            if (button->text() == caption) {
                button->click();
                // Leaving at once keeps the loop from going on over the buttons of an answered
                // box, and from reaching the failure below.
                return;
            }
        QFAIL("no such button");
    };
}

// Confirms the read step after an optional look at it.
ModalScript::Step confirmRead(std::function<void(DataImportDialog&)> check = {})
{
    return [check](QWidget& window) {
        auto* step = qobject_cast<DataImportDialog*>(&window);
        QVERIFY(step);
        // The default argument is an empty function, and calling that would throw.
        if (check)
            check(*step);
        // A check that fails returns only from the check itself, so the step is still confirmed
        // here and the modal dialog does not stay open.
        QVERIFY(step->ReadButton->isEnabled());
        step->ReadButton->click();
    };
}

// The preview's rows as "X" and "." over its first columns.
std::string previewRow(const TextPreview& preview, int row, int columns)
{
    // Taken from the preview's data, with columns and rows counted from 1; the painted dots are
    // checked separately in one test.
    std::string text;
    for (int c = 1; c <= columns; ++c)
        text += preview.columns().cell(c, row) ? 'X' : '.';
    return text;
}

// An endless comment, a little at a time: a file on a slow disk.
class SlowSource final : public ByteSource {
public:
    // Never returns 0, so the source itself never reports an end. With at most 4096 bytes after a
    // sleep of at least 1 ms, 300 ms bring about 1.2 MB at most, and the read outlasts the delay
    // before the progress dialog.
    std::size_t read(std::span<char> buffer) override
    {
        std::this_thread::sleep_for(1ms);
        const std::size_t count = std::min<std::size_t>(buffer.size(), 4096);
        std::fill_n(buffer.data(), count, ';');
        // Closes each piece as a line of its own, so the reader gets comment lines and not one
        // line without end. The buffer must hold at least one byte for this index.
        buffer[count - 1] = '\n';
        return count;
    }
};

} // namespace

// The tests work on a whole window, whose dots are in the global DotData. The stored settings are
// declared before the fixture, so they outlive the window.
class ExportMenuTest : public QObject {
    Q_OBJECT

    TemporarySettings storedSettings;
    std::unique_ptr<FormFixture> f;

    // Both accessors go through f on each call, so they stay right when a test replaces the
    // window.
    TMainForm& form() { return f->form(); }
    ExportCommands& commands() { return *form().exportCommands(); }

    // Calls the form's mouse handler directly with the centre of the dot, counted from 1. Each
    // click is one entry of the history.
    void click(int column, int row)
    {
        const QPoint at = FormFixture::centreOf(column, row);
        form().FormMouseDown(Qt::LeftButton, at.x(), at.y());
    }

    // Runs the whole read command with one step for each modal window it opens, in order. The
    // steps must be queued before the trigger, which returns only after the last window has
    // closed.
    void readData(std::vector<ModalScript::Step> steps)
    {
        ModalScript script;
        for (auto& step : steps)
            script.then(std::move(step));
        commands().ReadData1->trigger();
        // Fails if the command ended with steps left over, for example when an expected error box
        // did not come.
        QVERIFY2(script.finished(), qPrintable(script.report()));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(storedSettings.isValid());
    }

    void init()
    {
        // Has to come before the window is built, so that it finds nothing stored by the test
        // before.
        TemporarySettings::clear();
        f = std::make_unique<FormFixture>();
        QVERIFY(f->exposed());
    }

    // Destroys the window and its history before the next test clears the settings.
    void cleanup() { f.reset(); }

    void menuHoldsItsCommands()
    {
        QCOMPARE(form().ExportMenu->title(), QStringLiteral("書き出し"));
        // The picture and firmware commands add theirs after these two.
        QCOMPARE(form().ExportMenu->actions(),
                 (QList<QAction*>{commands().ExportSettings1, commands().ReadData1,
                                  form().findChild<QAction*>(QStringLiteral("SavePicture1")),
                                  form().findChild<QAction*>(QStringLiteral("SaveFirmware1"))}));
        QCOMPARE(commands().ExportSettings1->text(), QStringLiteral("書き出し設定..."));
        QCOMPARE(commands().ReadData1->text(), QStringLiteral("データ文を読み込む..."));
    }

    void dialogStartsFromThePanelsDirectiveAndFollowsEdits()
    {
        form().Edit1->setText(QStringLiteral("db"));
        commands().ExportSettings1->trigger();
        ExportDialog* dialog = commands().dialog();
        QVERIFY(dialog && dialog->isVisible());
        // It must not be modal, or the pattern could not be edited while the text is in view.
        QVERIFY(!dialog->isModal());
        QCOMPARE(dialog->DirectiveEdit->text(), QStringLiteral("db"));
        // The new pattern is 32 columns wide, so each row is four bytes.
        const QString empty = QStringLiteral("\tdb\t0b00000000,0b00000000,0b00000000,0b00000000\t;\n");
        QVERIFY(dialog->previewText().startsWith(empty));

        // No refresh() is called in this test: the window itself passes each edit on to the
        // dialog. Column 2 is the second highest bit of the first byte.
        click(2, 1);
        QVERIFY(dialog->previewText().startsWith(
            QStringLiteral("\tdb\t0b01000000,0b00000000,0b00000000,0b00000000\t;\n")));
        form().SpinEdit1->setValue(8);
        QVERIFY(dialog->previewText().startsWith(QStringLiteral("\tdb\t0b01000000\t;\n")));
        // Two steps back, first the width and then the dot, and the dialog has to follow undo just
        // as it follows edits.
        form().document()->history()->undo();
        form().document()->history()->undo();
        QVERIFY(dialog->previewText().startsWith(empty));
    }

    void closedDialogCatchesUpWhenShownAgain()
    {
        form().Edit1->setText(QStringLiteral("db"));
        commands().ExportSettings1->trigger();
        ExportDialog* dialog = commands().dialog();
        const QString empty = QStringLiteral("\tdb\t0b00000000,0b00000000,0b00000000,0b00000000\t;\n");
        QVERIFY(dialog->previewText().startsWith(empty));
        // Closing only hides the dialog; the same object is used again below.
        dialog->CloseButton->click();
        QVERIFY(!dialog->isVisible());

        // Nobody sees the text of a closed dialog: an edit builds none.
        click(2, 1);
        // The old text still stands although the dot is set, which shows that no text was built.
        QVERIFY(dialog->previewText().startsWith(empty));
        commands().ExportSettings1->trigger();
        QVERIFY(dialog->previewText().startsWith(
            QStringLiteral("\tdb\t0b01000000,0b00000000,0b00000000,0b00000000\t;\n")));
    }

    void settingsAreKeptBetweenRuns()
    {
        commands().ExportSettings1->trigger();
        commands().dialog()->SyntaxBox->setCurrentIndex(1);
        commands().dialog()->PresetBox->setCurrentIndex(2);
        commands().dialog()->CloseButton->click();
        // The second window is constructed before the assignment destroys the first, so the
        // settings must not depend on the first window's destructor to be stored.
        f = std::make_unique<FormFixture>();
        form().Edit1->setText(QStringLiteral(".byte"));
        commands().ExportSettings1->trigger();
        const Export::Settings settings = commands().dialog()->settings();
        QCOMPARE(settings.syntax, Export::Syntax::C);
        // Columns and interleaved halves come from entry 2 of the presets, chosen in the first
        // window.
        QCOMPARE(settings.layout.scan, Export::Scan::Columns);
        QCOMPARE(settings.layout.halves, Export::Halves::Interleaved);
        // The directive comes from the new window's panel and not from the stored settings.
        QCOMPARE(settings.directive, std::string(".byte"));
    }

    void clipboardDataReplacesThePatternAsOneEntry()
    {
        // This dot is in neither row that the data lights, so it shows both that the old pattern
        // goes and that undo brings it back.
        click(5, 5);
        const int entries = form().document()->history()->count();
        QGuiApplication::clipboard()->setText(QString::fromStdString(TwoBytesPerRow));
        readData({pressButton(DataImportCommand::FromClipboard), confirmRead()});
        QCOMPARE(form().SpinEdit1->value(), 16);
        // Reads one column more than the new width, to see that column 17 is dark.
        QCOMPARE(GridText::row(DotData, 1, 1, 17), std::string("X......X........."));
        QCOMPARE(GridText::row(DotData, 5, 1, 17), std::string("................."));
        QCOMPARE(GridText::row(DotData, 16, 1, 17), std::string("...............X."));
        // The width and all the dots change together as one entry, so a single undo restores both.
        QCOMPARE(form().document()->history()->count(), entries + 1);
        form().document()->history()->undo();
        QCOMPARE(form().SpinEdit1->value(), 32);
        QVERIFY(DotData.cell(5, 5));
        QVERIFY(!DotData.cell(1, 1));
    }

    void linesOfOtherCodeAreSkippedAndCountedInTheStatusBar()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral(".org 0\r\nlogo:\r\n") +
                                              QString::fromStdString(TwoBytesPerRow) +
                                              QStringLiteral("\trjmp logo\r\n"));
        readData({pressButton(DataImportCommand::FromClipboard), confirmRead()});
        QCOMPARE(form().SpinEdit1->value(), 16);
        QCOMPARE(GridText::row(DotData, 1, 1, 17), std::string("X......X........."));
        // The three lines are ".org 0", "logo:" and "\trjmp logo"; the data lines around them are
        // read as if they stood alone.
        QCOMPARE(form().StatusBar1->currentMessage(), QStringLiteral("データ文でない行を 3 行読み飛ばしました"));
    }

    void dataIsReadWithTheDialogsLayout()
    {
        // The read step starts from the layout set in this dialog, so the two boxes are changed
        // here before the read.
        commands().ExportSettings1->trigger();
        commands().dialog()->ScanBox->setCurrentIndex(1);
        commands().dialog()->BitOrderBox->setCurrentIndex(1);
        TempDir dir;
        // Column scan, split halves, LSB first: column 1's top byte, then
        // the bottom bytes; 0x01 lights row 1 of column 1, 0x80 row 16.
        std::string text = ".DB 1";
        // One value before and one after these 14 zeros make 16. A column takes two bytes, so the
        // pattern is 8 columns wide and 128 is the bottom byte of column 8.
        for (int i = 2; i <= 15; ++i)
            text += ",0";
        FileBytes::write(dir.file("old.asm"), text + ",128\r\n");
        readData({pressButton(DataImportCommand::FromFile), Modal::choose(dir.file("old.asm").c_str()),
                  confirmRead()});
        QCOMPARE(form().SpinEdit1->value(), 8);
        QCOMPARE(GridText::column(DotData, 1), std::string("X..............."));
        QCOMPARE(GridText::column(DotData, 8), std::string("...............X"));
    }

    void dataThatHoldsNoPatternChangesNothing()
    {
        click(3, 3);
        const int entries = form().document()->history()->count();
        const QString title = QString::fromStdString(
            ErrorText::applicationTitle(QCoreApplication::applicationFilePath().toStdString()));
        // Three values cannot fill 16 rows evenly. The error box comes in place of the read step,
        // so no confirmation is queued.
        QGuiApplication::clipboard()->setText(QStringLiteral(".DB 1,2,3\r\n"));
        readData({pressButton(DataImportCommand::FromClipboard),
                  Modal::acknowledge(QStringLiteral("値の数 3 が16の倍数ではありません."), title, QMessageBox::Critical)});
        TempDir dir;
        readData({pressButton(DataImportCommand::FromFile), Modal::choose(dir.file("missing.asm").c_str()),
                  Modal::acknowledge(QStringLiteral("ファイルが見つかりません."), title, QMessageBox::Critical)});
        // The third way out is Cancel at the first question, which ends the command without a
        // further window.
        readData({[](QWidget& box) { Modal::press(box, QMessageBox::Cancel); }});
        // One comparison for all three attempts: none of them may have added an entry.
        QCOMPARE(form().document()->history()->count(), entries);
        QCOMPARE(form().SpinEdit1->value(), 32);
        QVERIFY(DotData.cell(3, 3));
    }

    // A text written with the plain layout, read while the export window
    // says MAX7219: the read step shows that layout and the scrambled
    // pattern it gives; choosing none there shows the real one, which then
    // replaces the pattern, and the export window follows the choice.
    void readStepShowsTheLayoutAndThePatternBeforeReplacing()
    {
        commands().ExportSettings1->trigger();
        commands().dialog()->PresetBox->setCurrentIndex(1);
        QCOMPARE(commands().dialog()->settings().layout, *Export::presetLayout("max7219"));
        click(5, 5);
        QGuiApplication::clipboard()->setText(QString::fromStdString(TwoBytesPerRow));
        // The checks run while the read step is open, so they see the window before anything has
        // been replaced.
        readData({pressButton(DataImportCommand::FromClipboard), confirmRead([this](DataImportDialog& step) {
                      QCOMPARE(step.LayoutGroup->layout(), *Export::presetLayout("max7219"));
                      QCOMPARE(step.SourceLabel->text(), QStringLiteral("クリップボード"));
                      // 8-column modules, the last one first in each row.
                      QCOMPARE(previewRow(*step.Preview, 1, 16), std::string("........X......X"));
                      QCOMPARE(previewRow(*step.Preview, 16, 16), std::string(".......X........"));
                      QVERIFY(DotData.cell(5, 5)); // nothing replaced yet

                      // Changing the layout reads the same values again for the preview: $81 is
                      // back on columns 1 to 8.
                      step.LayoutGroup->PresetBox->setCurrentIndex(0);
                      QCOMPARE(previewRow(*step.Preview, 1, 16), std::string("X......X........"));
                      QCOMPARE(previewRow(*step.Preview, 16, 16), std::string("...............X"));
                      QCOMPARE(step.NoteLabel->text(), QStringLiteral("幅 16 列のパターンが今のパターンと置き換わります。"));
                      // What shows is those dots: lit ones red, as on the band.
                      const QImage shown = step.Preview->grab().toImage();
                      // The middle of a dot is sampled, away from its edges. Pixels count from 0,
                      // so the dot of column 16 and row 16 starts at 15 times the dot size.
                      const int half = TextPreview::DotSize / 2;
                      // The mask drops the alpha byte, leaving the plain colour to compare.
                      QCOMPARE(shown.pixel(half, half) & 0xFFFFFFu, Red);
                      QCOMPARE(shown.pixel(TextPreview::DotSize + half, half) & 0xFFFFFFu, Grey);
                      QCOMPARE(shown.pixel(15 * TextPreview::DotSize + half, 15 * TextPreview::DotSize + half) & 0xFFFFFFu, Red);
                      QVERIFY(DotData.cell(5, 5));
                  })});
        QCOMPARE(GridText::row(DotData, 1, 1, 17), std::string("X......X........."));
        QCOMPARE(GridText::row(DotData, 16, 1, 17), std::string("...............X."));
        // The confirmed choice is carried back to the open export window, its preset box included.
        QCOMPARE(commands().dialog()->settings().layout, Export::Layout{});
        QCOMPARE(commands().dialog()->PresetBox->currentIndex(), 0);
    }

    void cancellingTheReadStepChangesNothing()
    {
        click(3, 3);
        const int entries = form().document()->history()->count();
        QGuiApplication::clipboard()->setText(QString::fromStdString(TwoBytesPerRow));
        readData({pressButton(DataImportCommand::FromClipboard), [](QWidget& window) {
                      auto* step = qobject_cast<DataImportDialog*>(&window);
                      QVERIFY(step);
                      // A changed layout must be dropped with the cancelled step; the stored
                      // settings are checked for that at the end.
                      step->LayoutGroup->ScanBox->setCurrentIndex(1);
                      step->reject();
                  }});
        QCOMPARE(form().document()->history()->count(), entries);
        QCOMPARE(form().SpinEdit1->value(), 32);
        QVERIFY(DotData.cell(3, 3));
        QVERIFY(!DotData.cell(1, 1));
        QCOMPARE(ExportSettingsStore::load().layout, Export::Layout{});
    }

    // The export window is not opened before the read, so the layout chosen in the read step has
    // to reach the stored settings and be found there later.
    void readStepLayoutIsKeptWithoutTheExportWindow()
    {
        QGuiApplication::clipboard()->setText(QString::fromStdString(TwoBytesPerRow));
        readData({pressButton(DataImportCommand::FromClipboard), confirmRead([](DataImportDialog& step) {
                      QCOMPARE(step.LayoutGroup->layout(), Export::Layout{});
                      step.LayoutGroup->BitOrderBox->setCurrentIndex(1);
                      // LSB first: $81 still lights columns 1 and 8, 1 lights column 9.
                      QCOMPARE(previewRow(*step.Preview, 16, 16), std::string("........X......."));
                  })});
        QCOMPARE(GridText::row(DotData, 16, 1, 16), std::string("........X......."));
        // Stored as soon as the read was confirmed, before an export window exists.
        QCOMPARE(ExportSettingsStore::load().layout.bitOrder, Export::BitOrder::Lsb);
        commands().ExportSettings1->trigger();
        QCOMPARE(commands().dialog()->BitOrderBox->currentIndex(), 1);
    }

    // A read that takes longer than a third of a second shows the progress
    // dialog of pattern reads; its Cancel ends the read with nothing
    // changed and no read step.
    void longReadShowsProgressAndCancelChangesNothing()
    {
        TempDir dir;
        // The file has to exist to be chosen in the file dialog; its content is not used, because
        // the opener below puts the slow source in its place.
        FileBytes::write(dir.file("slow.inc"), ".DB 0\n");
        commands().importCommand().setFileOpener([](const std::string&) {
            // States a size of 1 GiB, far more than the source delivers before the dialog is due.
            return DataImportCommand::OpenedFile{std::make_unique<SlowSource>(), std::uint64_t{1} << 30};
        });
        click(5, 5);
        const int entries = form().document()->history()->count();
        QElapsedTimer clock;
        // Stays at -1 if the progress step never runs, and then fails the comparison at the end.
        qint64 shownAfter = -1;
        // Ends a run in which Cancel does not stop the read, which would otherwise hang the test.
        const Watchdog watchdog(30s, "reading data statements from a slow disk");
        // Started before the two choices, so the time measured includes answering them as well as
        // the read.
        clock.start();
        readData({pressButton(DataImportCommand::FromFile), Modal::choose(dir.file("slow.inc").c_str()),
                  [&](QWidget& window) {
                      // Taken before the checks, so that their own time is not counted.
                      shownAfter = clock.elapsed();
                      auto* progress = qobject_cast<QProgressDialog*>(&window);
                      // A read step here instead of the progress dialog would fail this cast.
                      QVERIFY(progress);
                      QCOMPARE(progress->windowTitle(), QStringLiteral("データ文を読み込む"));
                      QCOMPARE(progress->labelText(), QStringLiteral("データ文を読み込んでいます..."));
                      auto* cancel = progress->findChild<QPushButton*>();
                      QVERIFY(cancel);
                      QCOMPARE(cancel->text(), QStringLiteral("キャンセル"));
                      // The window behind the dialog still paints.
                      QCOMPARE(f->colourAt(FormFixture::centreOf(5, 5).x(), FormFixture::centreOf(5, 5).y()), Red);
                      // Cancel ends the command: no read step is queued after this one, and one
                      // that opened would go unanswered.
                      cancel->click();
                  }});
        QVERIFY2(shownAfter >= 300, qPrintable(QString::number(shownAfter)));
        QCOMPARE(form().document()->history()->count(), entries);
        QCOMPARE(form().SpinEdit1->value(), 32);
        QVERIFY(DotData.cell(5, 5));
    }
};

QTEST_MAIN(ExportMenuTest)
#include "ExportMenuTest.moc"
