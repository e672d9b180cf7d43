// "書き出し" → "ファームウェアとして保存..." in the window, and the
// preview's "ボードに合わせる": the dialog starts from the preview's
// settings, and the folder it writes is byte for byte what tavix-export
// --firmware writes for the same pattern and choices.
#include "FormFixture.h"
#include "ModalScript.h"
#include "TemporarySettings.h"

#include "output/PatternFile.h"
#include "support/Process.h"
#include "support/TempDir.h"
#include "ui/document/PatternDocument.h"
#include "ui/export/FirmwareDialog.h"
#include "ui/preview/ScrollPreview.h"
#include "ui/preview/ScrollPreviewMenu.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>

#include <memory>
#include <string>
#include <vector>

namespace {

// Ends the whole run when the window is of another class. QVERIFY cannot stand here: on failure it
// returns without a value, and this function owes its caller a reference.
FirmwareDialog& firmwareDialog(QWidget& window)
{
    auto* dialog = qobject_cast<FirmwareDialog*>(&window);
    if (!dialog)
        qFatal("the window is no firmware dialog");
    return *dialog;
}

} // namespace

// Each test gets a new window over cleared settings from init(). Tests that use the dialog hand
// runCommand() one step per window they expect, in order, and compare the saved files with those
// that exported() gets from the command line tool.
class FirmwareCommandTest : public QObject {
    Q_OBJECT

    TemporarySettings storedSettings;
    std::unique_ptr<FormFixture> f;

    TMainForm& form() { return f->form(); }
    // Found by object name, so a renamed action gives null here. itemFollowsThePictureCommand()
    // checks for that; runCommand() uses the pointer unchecked.
    QAction* saveFirmware() { return form().findChild<QAction*>(QStringLiteral("SaveFirmware1")); }

    // Calls the form's mouse handler directly with the pixel at the cell's centre, so no mouse
    // event has to reach the window.
    void click(int column, int row)
    {
        const QPoint at = FormFixture::centreOf(column, row);
        form().FormMouseDown(Qt::LeftButton, at.x(), at.y());
    }

    // The preview is used as soon as trigger() returns, so the action must have made it by then.
    // It is paused at once, so the tests read its settings with the scrolling stopped.
    ScrollPreview& openPreview()
    {
        form().PreviewMenu->OpenAction->trigger();
        ScrollPreview& preview = *form().PreviewMenu->preview();
        preview.pause();
        return preview;
    }

    // Runs the command with the steps answering its windows.
    void runCommand(std::vector<ModalScript::Step> steps)
    {
        // The steps must be in the script before the command starts, because its windows are
        // answered while trigger() is still running.
        ModalScript script;
        for (auto& step : steps)
            script.then(std::move(step));
        saveFirmware()->trigger();
        // Fails when a step was left over, for example when an expected message box did not come
        // up. A failed check here leaves this helper alone; the calling test goes on with its next
        // line.
        QVERIFY2(script.finished(), qPrintable(script.report()));
    }

    // The files tavix-export writes for the window's pattern with these
    // options, by name.
    std::vector<std::pair<std::string, std::string>> exported(const std::vector<std::string>& options,
                                                              const std::vector<std::string>& names)
    {
        // The files are read into strings before the function returns, so the result does not
        // depend on this folder afterwards.
        TempDir dir;
        const PatternDocument& document = *form().document();
        FileBytes::write(dir.file("pattern.led"), PatternFileText(document.grid(), document.width(), "2026/12/17"));
        std::vector<std::string> words = {TAVIX_EXPORT};
        words.insert(words.end(), options.begin(), options.end());
        // Relative names: the tool runs inside the temporary folder, and the loop below reads its
        // output back from "fw" there.
        words.insert(words.end(), {"-o", "fw", "pattern.led"});
        const Process::Result result = Process::run(dir, words);
        // A failed run is just logged, since a QVERIFY cannot leave a function that returns a
        // value. The tests notice it by checking for empty text.
        if (result.exitCode != 0)
            qWarning("tavix-export: %s", result.err.c_str());
        std::vector<std::pair<std::string, std::string>> files;
        // The result keeps the order of the names, which the sketch test relies on when it picks
        // files by index.
        for (const std::string& name : names)
            files.emplace_back(name, FileBytes::read(dir.file("fw/" + name)));
        return files;
    }

private slots:
    // When this fails, Qt Test runs none of the tests, so none of them works on settings that
    // could not be set up.
    void initTestCase()
    {
        QVERIFY(storedSettings.isValid());
    }

    // The settings are cleared before the window is made, so it cannot start from what an earlier
    // test stored.
    void init()
    {
        TemporarySettings::clear();
        f = std::make_unique<FormFixture>();
        QVERIFY(f->exposed());
    }

    // Without this, the assignment in init() would build the new window while the old one still
    // exists. Going down here also puts anything the old window stores on closing before the next
    // clear.
    void cleanup() { f.reset(); }

    void itemFollowsThePictureCommand()
    {
        QVERIFY(saveFirmware());
        QCOMPARE(saveFirmware()->text(), QStringLiteral("ファームウェアとして保存..."));
        QCOMPARE(form().ExportMenu->actions().last(), saveFirmware());
    }

    void previewTakesItsColumnsFromTheChosenBoard()
    {
        ScrollPreview& preview = openPreview();
        preview.VisibleSpin->setValue(40);
        preview.BoardCombo->setCurrentText(QStringLiteral("p10"));
        // Not yet asked to follow: the columns stay.
        QCOMPARE(preview.settings().visible, 40);
        // One p10 unit is 32 columns wide, so following the board turns the 40 set above into 32
        // and locks the column box.
        preview.FitBoardCheck->setChecked(true);
        QCOMPARE(preview.settings().visible, 32);
        QVERIFY(!preview.VisibleSpin->isEnabled());
        preview.UnitSpin->setValue(3);
        // 3 units x 32 columns.
        QCOMPARE(preview.settings().visible, 96);
        // The limit on units depends on the board: 8 x 32 here and 32 x 8 for the MAX7219 modules
        // below both come to 256 columns.
        QCOMPARE(preview.UnitSpin->maximum(), 8);
        preview.BoardCombo->setCurrentText(QStringLiteral("max7219-fc16"));
        QCOMPARE(preview.UnitSpin->maximum(), 32);
        // The unit count stays at 3 when the board changes; with 8 columns a module that gives 24.
        QCOMPARE(preview.settings().visible, 24);
        preview.BoardCombo->setCurrentText(QStringLiteral("ssd1306-96x16"));
        // This board has one fixed size, so the 3 units no longer count and the columns are its
        // own 96.
        QVERIFY(!preview.UnitSpin->isEnabled());
        QCOMPARE(preview.settings().visible, 96);
        preview.FitBoardCheck->setChecked(false);
        QVERIFY(preview.VisibleSpin->isEnabled());
        // With the box unchecked there is no fitted board, although one is still chosen in the
        // list.
        QVERIFY(!preview.fittedBoard().has_value());
    }

    void dialogStartsFromThePreviewsBoardSpeedAndGap()
    {
        ScrollPreview& preview = openPreview();
        preview.SpeedSpin->setValue(37);
        preview.GapSpin->setValue(5);
        preview.BoardCombo->setCurrentText(QStringLiteral("p10"));
        preview.UnitSpin->setValue(2);
        preview.FitBoardCheck->setChecked(true);
        // A failed QCOMPARE inside the step returns from the lambda, so the reject() at its end is
        // reached when all the checks before it hold.
        runCommand({[](QWidget& window) {
            FirmwareDialog& dialog = firmwareDialog(window);
            QCOMPARE(dialog.BoardCombo->currentText(), QStringLiteral("p10"));
            QCOMPARE(dialog.UnitSpin->value(), 2);
            // Two p10 units of 32 columns.
            QCOMPARE(dialog.VisibleLabel->text(), QStringLiteral("表示列数 64"));
            QCOMPARE(dialog.SpeedSpin->value(), 37);
            QCOMPARE(dialog.GapSpin->value(), 5);
            // Intensity is offered for the MAX7219 board in the next test, but not for p10.
            QVERIFY(!dialog.IntensitySpin->isEnabled());
            // No folder yet: nothing can be saved.
            QVERIFY(!dialog.Buttons->button(QDialogButtonBox::Save)->isEnabled());
            dialog.reject();
        }});
    }

    void withoutABoardTheModulesFillThePreviewsColumns()
    {
        ScrollPreview& preview = openPreview();
        preview.VisibleSpin->setValue(48);
        runCommand({[](QWidget& window) {
            FirmwareDialog& dialog = firmwareDialog(window);
            QCOMPARE(dialog.BoardCombo->currentText(), QStringLiteral("max7219-fc16"));
            // 48 columns / 8 per module.
            QCOMPARE(dialog.UnitSpin->value(), 6);
            // The gap was never set, so it equals the visible columns: 48 here, and 64 in the
            // sketch test, where the preview is left as it starts.
            QCOMPARE(dialog.GapSpin->value(), 48);
            QVERIFY(dialog.IntensitySpin->isEnabled());
            dialog.reject();
        }});
    }

    void savedFolderIsWhatTheExporterWrites()
    {
        for (int c : {1, 3, 8})
            click(c, c);
        // Off the diagonal of the three cells above, so a pattern with rows and columns swapped
        // would not give the same bytes.
        click(8, 16);
        TempDir target;
        // The folder "sign" does not exist yet; saving has to make it.
        const QString folder = QString::fromStdString(target.file("sign"));
        runCommand({[&](QWidget& window) {
            FirmwareDialog& dialog = firmwareDialog(window);
            dialog.BoardCombo->setCurrentText(QStringLiteral("max7219-generic"));
            dialog.UnitSpin->setValue(4);
            dialog.SpeedSpin->setValue(25);
            dialog.GapSpin->setValue(3);
            dialog.IntensitySpin->setValue(9);
            dialog.FolderEdit->setText(folder);
            dialog.Buttons->button(QDialogButtonBox::Save)->click();
        }});
        const std::vector<std::string> names = {"main.c", "pattern.h", "Makefile", "README.txt"};
        // These options repeat the dialog's values above one for one, with board and units joined
        // as "max7219-generic:4". A value changed in one place must change in the other.
        const auto expected = exported(
            {"--firmware", "max7219-generic:4", "--speed", "25", "--gap", "3", "--intensity", "9"}, names);
        for (const auto& [name, text] : expected) {
            // Checked first, because two empty texts would compare as equal and hide a failed
            // export.
            QVERIFY2(!text.empty(), name.c_str());
            QCOMPARE(FileBytes::read(target.file("sign/" + name)), text);
        }
    }

    void sketchFormTakesTheFoldersName()
    {
        click(2, 2);
        TempDir target;
        runCommand({[&](QWidget& window) {
            FirmwareDialog& dialog = firmwareDialog(window);
            // The preview's 64 columns: eight MAX7219 modules, or two panels.
            QCOMPARE(dialog.UnitSpin->value(), 8);
            dialog.BoardCombo->setCurrentText(QStringLiteral("p10"));
            // Changing the board in this dialog works the units out anew from the 64 columns, 64 /
            // 32 = 2, whereas the preview keeps its unit count.
            QCOMPARE(dialog.UnitSpin->value(), 2);
            dialog.SpeedSpin->setValue(0);
            dialog.FormCombo->setCurrentIndex(1);
            dialog.FolderEdit->setText(QString::fromStdString(target.file("hello")));
            dialog.Buttons->button(QDialogButtonBox::Save)->click();
        }});
        // No gap is set in the dialog, so the tool is given the 64 that the dialog takes from the
        // preview.
        const auto expected = exported({"--firmware", "p10:2", "--speed", "0", "--gap", "64", "--firmware-form",
                                        "sketch"},
                                       {"fw.ino", "pattern.h"});
        QVERIFY(!expected[1].second.empty());
        QCOMPARE(FileBytes::read(target.file("hello/pattern.h")), expected[1].second);
        // The program is the exporter's, in the file the IDE wants.
        QCOMPARE(FileBytes::read(target.file("hello/hello.ino")), expected[0].second);
    }

    // The IDE opens a sketch only from a folder named like it; a name it
    // would not take is refused before anything is made, as the exporter
    // refuses it.
    void aSketchFolderTheIdeCannotOpenIsRefused()
    {
        TempDir target;
        // The space in the name is what makes it unfit for a sketch.
        const std::string folder = target.file("my sign");
        runCommand({[&](QWidget& window) {
                        FirmwareDialog& dialog = firmwareDialog(window);
                        dialog.FormCombo->setCurrentIndex(1);
                        dialog.FolderEdit->setText(QString::fromStdString(folder));
                        dialog.Buttons->button(QDialogButtonBox::Save)->click();
                    },
                    [&](QWidget& window) {
                        auto* box = qobject_cast<QMessageBox*>(&window);
                        QVERIFY(box);
                        QVERIFY2(box->text().startsWith(QString::fromStdString(folder)), qPrintable(box->text()));
                        QVERIFY2(box->text().contains(QStringLiteral("スケッチ")), qPrintable(box->text()));
                        box->accept();
                    }});
        // Not even the empty folder "my sign" may be left behind.
        QVERIFY(target.names().empty());
    }

    void aFolderOfOtherFilesIsRefusedAndLeftAsItWas()
    {
        TempDir target;
        FileBytes::write(target.file("notes.txt"), "mine\n");
        runCommand({[&](QWidget& window) {
                        FirmwareDialog& dialog = firmwareDialog(window);
                        dialog.FolderEdit->setText(QString::fromStdString(target.path()));
                        dialog.Buttons->button(QDialogButtonBox::Save)->click();
                    },
                    [&](QWidget& window) {
                        auto* box = qobject_cast<QMessageBox*>(&window);
                        QVERIFY(box);
                        // The message opens with the folder's path, so the user can tell which
                        // choice was refused.
                        QVERIFY2(box->text().startsWith(QString::fromStdString(target.path())),
                                 qPrintable(box->text()));
                        box->accept();
                    }});
        // The names show that no file was added, and the text below shows that the existing one
        // was not rewritten.
        QCOMPARE(target.names(), std::vector<std::string>{"notes.txt"});
        QCOMPARE(FileBytes::read(target.file("notes.txt")), std::string("mine\n"));
    }
};

// The .moc include after this line is needed because the Q_OBJECT class is defined in a .cpp file.
// The macro makes the application object before the test object, and so before storedSettings.
QTEST_MAIN(FirmwareCommandTest)
#include "FirmwareCommandTest.moc"
