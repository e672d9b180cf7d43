// The export dialog on its own: its controls drive the preview, the
// preview follows the pattern, and what it saves and copies is what
// tavix-export writes for the same pattern and options.
#include "ModalScript.h"

#include "model/DotGrid.h"
#include "output/ExportPresets.h"
#include "output/ExportText.h"
#include "output/PatternFile.h"
#include "support/GridText.h"
#include "support/Process.h"
#include "support/TempDir.h"
#include "ui/export/ExportDialog.h"
#include "ui/export/ExportSettingsStore.h"
#include "ui/common/FileCommands.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The save test compares the message box's text with this, so a reworded question must be changed
// here as well.
const QString OverwriteQuestion = QStringLiteral("同名のファイルが有りますが、上書きしますか？");

// Turns the bytes of a file into what the preview gives back: decoded as UTF-8 and without any CR,
// so that "\t;\r\n" compares equal to "\t;\n".
QString shown(const std::string& text)
{
    return QString::fromStdString(text).remove(QLatin1Char('\r'));
}

} // namespace

// The dialog reads the pattern from grid and width below at each rebuild. A test therefore changes
// those members directly and calls refresh(), since nothing here tells the dialog of such a
// change.
class ExportDialogTest : public QObject {
    Q_OBJECT

    DotGrid grid;
    int width = 24;
    // What the commands run by the dialog threw, in order. Tests compare the whole list, so an
    // unexpected extra error fails them too.
    std::vector<std::string> errors;
    std::unique_ptr<ExportDialog> dialog;
    // A new directory for each test. It takes the saved files and the p.led that the exporter
    // reads.
    std::unique_ptr<TempDir> dir;

    // The exporter's output for the dialog's pattern with these options.
    std::string exporterText(std::vector<std::string> arguments)
    {
        // Written anew on each call, so the exporter sees the grid and width as they are at that
        // moment, including dots toggled by the test.
        SavePatternFile(dir->file("p.led"), grid, width, "2026/12/16");
        // The program goes first and the pattern file last, so callers pass only the options
        // between them.
        arguments.insert(arguments.begin(), TAVIX_EXPORT);
        arguments.push_back("p.led");
        const Process::Result result = Process::run(*dir, arguments);
        // A failed run fails the test, rather than give an empty text for
        // the dialog's to be compared with.
        if (result.exitCode != 0)
            QTest::qFail(qPrintable(QStringLiteral("tavix-export exited %1: %2")
                                        .arg(result.exitCode)
                                        .arg(QString::fromStdString(result.err))),
                         __FILE__, __LINE__);
        // qFail records the failure but does not leave the function, so this return is reached
        // after a failed run too.
        return result.out;
    }

    // Saves through the button, answering only the file dialog. The name must be new in dir: an
    // existing one brings the overwrite question, for which this script has no step. A failed
    // check leaves only this helper, and the calling test goes on.
    void save(const QString& name)
    {
        ModalScript script;
        // The answer has to be queued before the click, because the click returns only after the
        // modal dialog has been dealt with.
        script.then(Modal::choose(dir->file(name.toStdString()).c_str()));
        dialog->SaveButton->click();
        QVERIFY2(script.finished(), qPrintable(script.report()));
    }

private slots:
    // Qt's test mode moves the standard paths to test locations, away from the user's own
    // directories.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Rebuilds everything the tests change, so that none depends on the dots, width, errors or
    // files of the one before.
    void init()
    {
        // The spaces only part the columns into bytes. Row 1 lights columns 1, 10 and 19, which
        // gives $80, $40, $20; row 2 lights columns 2 to 9, which gives $7F, $80, $00.
        grid = GridText::fromRows({"X....... .X...... ..X.....", ".XXXXXXX X....... ........"});
        // The last row is lit at both ends, columns 1 to 4 and 24, so a row or a column lost at
        // the edge shows in the text.
        GridText::setRow(grid, 16, "XXXX.... ........ .......X");
        width = 24;
        errors.clear();
        dir = std::make_unique<TempDir>();
        // The dialog gets the grid, a callback that it asks for the current width, and a runner
        // for its commands.
        dialog = std::make_unique<ExportDialog>(
            grid, [this] { return width; },
            [this](const std::function<void()>& command) {
                // Stands in for the window's error display: an exception from a command ends here
                // as a recorded message instead of passing up through Qt's event handling.
                try {
                    command();
                } catch (const std::exception& error) {
                    errors.push_back(error.what());
                }
            });
        dialog->show();
        // The preview is built only while the dialog is visible, and some tests check visibility
        // or type into a field, so the window has to be up first.
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    }

    void startsAsThePanelsBinaryExportInMonospace()
    {
        // Sixteen lines of three bytes, one line for each row, and then an empty line that closes
        // the text.
        QCOMPARE(dialog->previewText(), shown("\t.DB\t0b10000000,0b01000000,0b00100000\t;\r\n"
                                              "\t.DB\t0b01111111,0b10000000,0b00000000\t;\r\n" +
                                              [] {
                                                  std::string rows;
                                                  // Rows 3 to 15 are dark, which makes 13 equal lines
                                                  // between the two lit rows above and row 16 below.
                                                  for (int r = 3; r <= 15; ++r)
                                                      rows += "\t.DB\t0b00000000,0b00000000,0b00000000\t;\r\n";
                                                  return rows;
                                              }() +
                                              "\t.DB\t0b11110000,0b00000000,0b00000001\t;\r\n\r\n"));
        // QFontInfo tells of the font really in use after matching, where QFont would only repeat
        // what was asked for.
        QVERIFY(QFontInfo(dialog->Preview->font()).fixedPitch());
    }

    // Moves each control away from its default, then builds the same settings by hand and lets
    // makeText give the expected text. A control not wired to its setting makes the two differ.
    void previewFollowsEverySetting()
    {
        dialog->SyntaxBox->setCurrentIndex(1);
        dialog->NotationBox->setCurrentIndex(1);
        dialog->NameEdit->setText(QStringLiteral("sign"));
        // Switching to C brings that syntax's own number of values per line, so 12 can only be set
        // after the switch.
        QCOMPARE(dialog->PerLineSpin->value(), 16);
        dialog->PerLineSpin->setValue(12);
        dialog->ScanBox->setCurrentIndex(1);
        dialog->HalvesBox->setCurrentIndex(1);
        dialog->BitOrderBox->setCurrentIndex(1);
        dialog->InvertCheck->setChecked(true);
        dialog->ModuleSpin->setValue(16);
        dialog->ChainBox->setCurrentIndex(1);
        dialog->ProgmemCheck->setChecked(true);
        dialog->ArtCheck->setChecked(true);
        Export::Settings expected;
        expected.syntax = Export::Syntax::C;
        expected.notation = Export::Notation::Hex;
        expected.valuesPerLine = 12;
        expected.name = "sign";
        // In field order: scan, bit order, halves, invert, module width, chain. With 24 columns
        // and modules of 16 the modules are columns 1..16 and 17..24, and Last puts the second one
        // first.
        expected.layout = {Export::Scan::Columns, Export::BitOrder::Lsb, Export::Halves::Interleaved, true, 16,
                           Export::Chain::Last};
        expected.progmem = true;
        expected.art = true;
        // The preview is compared with the text meant for a file, not with the clipboard's, which
        // can lack the closing line end.
        QCOMPARE(dialog->previewText(), shown(Export::makeText(grid, 24, expected, Export::Destination::File)));
        // The first value: column 17's top half, LSB first and inverted.
        QVERIFY(dialog->previewText().contains(QStringLiteral("const uint8_t sign[] PROGMEM = {\n    0xFF, 0xFF,")));

        dialog->SyntaxBox->setCurrentIndex(2);
        // The 12 set above belongs to C; Python still has its own 16.
        QCOMPARE(dialog->PerLineSpin->value(), 16);
        // The art box is still ticked. Behind Python's comment mark stands row 1 of the pattern,
        // lit at columns 1, 10 and 19 of 24.
        QVERIFY(dialog->previewText().startsWith(QStringLiteral("# #........#........#.....\n")));
        QVERIFY(dialog->previewText().contains(QStringLiteral("sign = bytes([\n")));
    }

    void rawBytesAreShownInHexAndCannotBeCopied()
    {
        dialog->SyntaxBox->setCurrentIndex(3);
        // Rows 1 and 2 of the pattern, three bytes each, then the first two bytes of the dark row
        // 3.
        QVERIFY(dialog->previewText().startsWith(QStringLiteral("80 40 20 7F 80 00 00 00")));
        QVERIFY(!dialog->CopyButton->isEnabled());
        // Raw bytes have no statement to put a directive in, yet the layout still decides their
        // order, so only the directive is locked.
        QVERIFY(!dialog->DirectiveEdit->isEnabled());
        QVERIFY(dialog->ScanBox->isEnabled());
        dialog->SyntaxBox->setCurrentIndex(4);
        // With this choice the layout is locked as well.
        QVERIFY(!dialog->ScanBox->isEnabled());
        QVERIFY(dialog->previewText().startsWith(QStringLiteral("Tavix\n#Date")));
    }

    void presetsSetTheLayoutAndAnEditLeavesThem()
    {
        // Entry 0 of the list is no preset; 1 to 4 are max7219, ht1632c, ssd1306 and p10.
        dialog->PresetBox->setCurrentIndex(1);
        QCOMPARE(dialog->ModuleSpin->value(), 8);
        QCOMPARE(dialog->ChainBox->currentIndex(), 1);
        QCOMPARE(dialog->settings().layout, *Export::presetLayout("max7219"));
        // Row 1 with 8-column modules, last first: columns 17..24, 9..16, 1..8.
        QVERIFY(dialog->previewText().startsWith(QStringLiteral("\t.DB\t0b00100000,0b01000000,0b10000000\t;\n")));
        dialog->PresetBox->setCurrentIndex(3);
        QCOMPARE(dialog->settings().layout, *Export::presetLayout("ssd1306"));
        QVERIFY(dialog->HalvesBox->isEnabled());
        // One edited field is enough to leave the preset. The box falls back to entry 0 by itself,
        // and that must not reset the layout: the inversion just made has to survive.
        dialog->InvertCheck->setChecked(true);
        QCOMPARE(dialog->PresetBox->currentIndex(), 0);
        QVERIFY(dialog->settings().layout.invert);
        dialog->ScanBox->setCurrentIndex(0);
        dialog->BitOrderBox->setCurrentIndex(0);
        // The box follows the fields in the other direction too: with the inversion kept and the
        // scan and bit order set back, the layout equals p10, which is then shown without having
        // been chosen.
        QCOMPARE(dialog->PresetBox->currentIndex(), 4);
    }

    void previewFollowsThePattern()
    {
        dialog->NotationBox->setCurrentIndex(1);
        const QString before = dialog->previewText();
        // In this notation the default is one value on each line, so the first line holds only the
        // first byte of row 1.
        QVERIFY(before.startsWith(QStringLiteral("\t.DB\t$80\t;\n")));
        // Column 2 of row 1 adds $40 to the $80 already there, which gives $C0.
        grid.toggleCell(2, 1);
        dialog->refresh();
        QVERIFY(dialog->previewText().startsWith(QStringLiteral("\t.DB\t$C0\t;\n")));
        width = 8;
        dialog->refresh();
        // Eight columns are one byte for each of 16 rows, so 16 lines, and the empty closing line
        // brings the 17th line feed.
        QCOMPARE(dialog->previewText().count(QLatin1Char('\n')), 17);
    }

    // Guards against a control's change signal starting a further build, as when a preset or
    // setSettings moves several controls at once.
    void eachChangeBuildsThePreviewOnce()
    {
        QSignalSpy builds(dialog->Preview, &QPlainTextEdit::textChanged);
        dialog->refresh();
        // One build may emit textChanged more than once, so the count for a single refresh is
        // measured and used as the unit instead of 1.
        const qsizetype once = builds.count();
        QVERIFY(once > 0);
        // The steps build on each other, and each must really change something: setting a combo
        // box to the index it already has emits no signal and would build nothing.
        const std::vector<std::pair<const char*, std::function<void()>>> changes{
            {"preset", [this] { dialog->PresetBox->setCurrentIndex(1); }},
            {"syntax", [this] { dialog->SyntaxBox->setCurrentIndex(1); }},
            {"one setting", [this] { dialog->InvertCheck->toggle(); }},
            {"all settings", [this] { dialog->setSettings(Export::Settings{}); }},
        };
        for (const auto& [name, change] : changes) {
            builds.clear();
            change();
            QVERIFY2(builds.count() == once, name);
        }
    }

    // While hidden, neither refresh() nor setSettings() may build a text; show() then has to build
    // it from the current pattern and settings.
    void hiddenDialogBuildsWhenShown()
    {
        dialog->hide();
        QSignalSpy builds(dialog->Preview, &QPlainTextEdit::textChanged);
        grid.toggleCell(2, 1);
        dialog->refresh();
        dialog->setSettings(Export::Settings{});
        QCOMPARE(builds.count(), 0);
        dialog->show();
        // Column 2, toggled while the dialog was hidden, is in the first byte: 0b10000000 has
        // become 0b11000000.
        QVERIFY(dialog->previewText().startsWith(QStringLiteral("\t.DB\t0b11000000,0b01000000,0b00100000\t;\n")));
    }

    void saveWritesWhatTheExporterWrites()
    {
        // One set of options given twice: as moves of the dialog's controls and as the exporter's
        // arguments.
        struct Case {
            std::function<void()> set;
            std::vector<std::string> arguments;
        };
        const Case cases[] = {
            {[] {}, {}},
            {[this] {
                 dialog->NotationBox->setCurrentIndex(1);
                 dialog->PerLineSpin->setValue(5);
                 dialog->DirectiveEdit->setText(QStringLiteral(".byte"));
                 dialog->PresetBox->setCurrentIndex(2);
             },
             {"--hex", "--per-line", "5", "--directive", ".byte", "--preset", "ht1632c"}},
            {[this] {
                 dialog->SyntaxBox->setCurrentIndex(1);
                 // No --name goes with this: the exporter names the array after its input file
                 // p.led, so the field has to say "p" to match.
                 dialog->NameEdit->setText(QStringLiteral("p"));
                 dialog->ProgmemCheck->setChecked(true);
                 dialog->ArtCheck->setChecked(true);
                 dialog->PresetBox->setCurrentIndex(4);
             },
             {"--syntax", "c", "--progmem", "--art", "--preset", "p10"}},
            {[this] {
                 dialog->SyntaxBox->setCurrentIndex(3);
                 dialog->PresetBox->setCurrentIndex(3);
                 // These edits must follow the preset, since choosing a preset sets every field of
                 // the layout and would undo them.
                 dialog->ChainBox->setCurrentIndex(1);
                 dialog->ModuleSpin->setValue(8);
             },
             {"--syntax", "bin", "--preset", "ssd1306", "--chain", "last", "--module-width", "8"}},
        };
        int n = 0;
        for (const Case& c : cases) {
            // Back to the defaults, or the controls moved by one case would leak into the next.
            dialog->setSettings(Export::Settings{});
            c.set();
            // A new name for each case keeps the overwrite question away, which save() could not
            // answer.
            const QString name = QStringLiteral("out%1.txt").arg(++n);
            save(name);
            // The files are compared byte for byte, line ends included, unlike the preview, which
            // has lost its CRs.
            QCOMPARE(FileBytes::read(dir->file(name.toStdString())), exporterText(c.arguments));
        }
        QVERIFY(errors.empty());
    }

    void saveAsksBeforeReplacingAndWritesAtomically()
    {
        FileBytes::write(dir->file("old.inc"), "previous");
        {
            // Each script lives in its own block, so it is gone before the next one starts to
            // answer dialogs.
            ModalScript cancelled;
            cancelled.then(Modal::choose(dir->file("old.inc").c_str())).then([](QWidget& box) {
            QCOMPARE(qobject_cast<QMessageBox*>(&box)->text(), OverwriteQuestion);
            // Refusing the question must leave the old content, which is checked after this block.
            Modal::press(box, QMessageBox::Cancel);
            });
            dialog->SaveButton->click();
            QVERIFY2(cancelled.finished(), qPrintable(cancelled.report()));
        }
        QCOMPARE(FileBytes::read(dir->file("old.inc")), std::string("previous"));
        {
            ModalScript replaced;
            replaced.then(Modal::choose(dir->file("old.inc").c_str())).then([](QWidget& box) {
                Modal::press(box, QMessageBox::Ok);
            });
            dialog->SaveButton->click();
            QVERIFY2(replaced.finished(), qPrintable(replaced.report()));
        }
        // exporterText puts p.led into the same directory, which is why the check of the names
        // below lets it pass.
        QCOMPARE(FileBytes::read(dir->file("old.inc")), exporterText({}));
        // No temporary is left beside the file.
        for (const std::string& name : dir->names())
            QVERIFY2(name == "old.inc" || name == "p.led" || name.starts_with(".std"), name.c_str());

        {
            // No file of that name exists, so no question comes up and one step is enough. The
            // failure reaches the test through the command runner's list.
            ModalScript intoMissingFolder;
            intoMissingFolder.then(Modal::choose((dir->path() + "/missing/x.inc").c_str()));
            dialog->SaveButton->click();
            QVERIFY2(intoMissingFolder.finished(), qPrintable(intoMissingFolder.report()));
        }
        // Exactly one message: the cancelled and the completed save before it must not have
        // reported any.
        QCOMPARE(errors, std::vector<std::string>{"ファイルが見つかりません"});
    }

    void copyPutsWhatTheExporterWrites()
    {
        dialog->SyntaxBox->setCurrentIndex(2);
        dialog->BitOrderBox->setCurrentIndex(1);
        dialog->CopyButton->click();
        QVERIFY(errors.empty());
        // The dialog's name starts as "pattern", while the exporter would take "p" from p.led, so
        // here the name is passed.
        QCOMPARE(QGuiApplication::clipboard()->text().toStdString(),
                 exporterText({"--syntax", "python", "--bit-order", "lsb", "--name", "pattern"}));

        // The change of syntax keeps the bit order chosen above, so the second comparison needs
        // --bit-order lsb as well.
        dialog->SyntaxBox->setCurrentIndex(0);
        dialog->NotationBox->setCurrentIndex(1);
        dialog->CopyButton->click();
        // The assembler text goes to the clipboard without the file's last CR LF.
        const std::string file = exporterText({"--hex", "--bit-order", "lsb"});
        QCOMPARE(QGuiApplication::clipboard()->text().toStdString(), file.substr(0, file.size() - 2));
    }

    void copyAndSaveAreConfirmedInTheWindow()
    {
        // The label is found by its object name, so renaming the object breaks this test at the
        // next line.
        auto* done = dialog->findChild<QLabel*>(QStringLiteral("DoneLabel"));
        QVERIFY(done);
        QCOMPARE(done->text(), QString());
        dialog->CopyButton->click();
        QCOMPARE(done->text(), QStringLiteral("コピーしました"));
        QVERIFY(done->isVisible());
        // The confirmation speaks of the text as it was: a change of the
        // settings or of the pattern takes it back.
        dialog->InvertCheck->toggle();
        QCOMPARE(done->text(), QString());

        save(QStringLiteral("logo.inc"));
        // The confirmation gives the file's name without its folder.
        QCOMPARE(done->text(), QStringLiteral("保存しました: logo.inc"));
        grid.toggleCell(3, 3);
        // The dialog hears of the toggled dot only through refresh(), and that is what takes the
        // confirmation back.
        dialog->refresh();
        QCOMPARE(done->text(), QString());

        // Neither a cancelled save nor a failed one confirms anything.
        {
            ModalScript cancelled;
            cancelled.then(Modal::cancel());
            dialog->SaveButton->click();
            QVERIFY2(cancelled.finished(), qPrintable(cancelled.report()));
        }
        QCOMPARE(done->text(), QString());
        {
            ModalScript failed;
            failed.then(Modal::choose((dir->path() + "/missing/x.inc").c_str()));
            dialog->SaveButton->click();
            QVERIFY2(failed.finished(), qPrintable(failed.report()));
        }
        QCOMPARE(errors, std::vector<std::string>{"ファイルが見つかりません"});
        // The error was reported by the runner, and the label must not claim a save beside it.
        QCOMPARE(done->text(), QString());
    }

    // Starts each time from a layout that shares no default, so that a preset which left a field
    // untouched would be noticed.
    void choosingAPresetOrNoneSetsEveryField()
    {
        // Every field away from its default and from every preset.
        const Export::Layout own{Export::Scan::Columns, Export::BitOrder::Lsb, Export::Halves::Interleaved, true, 24,
                                 Export::Chain::Last};
        for (std::size_t i = 0; i < Export::presets().size(); ++i) {
            Export::Settings start;
            start.layout = own;
            dialog->setSettings(start);
            // The layout matches no preset, so the box shows none while the fields keep their
            // values.
            QCOMPARE(dialog->PresetBox->currentIndex(), 0);
            // The list has "none" in front, so preset i is entry i + 1.
            dialog->PresetBox->setCurrentIndex(int(i) + 1);
            QVERIFY2(dialog->settings().layout == Export::presets()[i].layout, Export::presets()[i].name.data());
        }
        // From P10 (inverted) to none: the plain layout, the panel's bytes.
        dialog->PresetBox->setCurrentIndex(4);
        QVERIFY(dialog->InvertCheck->isChecked());
        // The index really changes here, from 4 to 0, so setting it from code is enough to bring
        // the plain layout.
        dialog->PresetBox->setCurrentIndex(0);
        QVERIFY(!dialog->InvertCheck->isChecked());
        QVERIFY(dialog->settings().layout == Export::Layout{});
        QCOMPARE(dialog->previewText(), shown(exporterText({})));

        // A layout of the user's own shows none; choosing none in the list
        // still resets it.
        dialog->ModuleSpin->setValue(16);
        dialog->InvertCheck->setChecked(true);
        QCOMPARE(dialog->PresetBox->currentIndex(), 0);
        // The box already shows entry 0, so setCurrentIndex(0) would emit nothing. Only a real
        // click in the opened list tells the dialog that the entry was chosen again.
        dialog->PresetBox->showPopup();
        QAbstractItemView* list = dialog->PresetBox->view();
        // The list may open and close with some delay, so both states are waited for instead of
        // checked at once.
        QTRY_VERIFY(list->isVisible());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
        QTRY_VERIFY(!list->isVisible());
        QVERIFY(dialog->settings().layout == Export::Layout{});
        QCOMPARE(dialog->previewText(), shown(exporterText({})));
    }

    // Each syntax keeps its own count: assembler is set to 8 and Python to 4, C stays at its 16,
    // and going back finds 8 and 4 again.
    void eachSyntaxKeepsItsValuesPerLine()
    {
        dialog->NotationBox->setCurrentIndex(1);
        dialog->PerLineSpin->setValue(8);
        dialog->SyntaxBox->setCurrentIndex(2);
        QCOMPARE(dialog->PerLineSpin->value(), 16);
        dialog->PerLineSpin->setValue(4);
        dialog->SyntaxBox->setCurrentIndex(1);
        QCOMPARE(dialog->PerLineSpin->value(), 16);
        dialog->SyntaxBox->setCurrentIndex(0);
        QCOMPARE(dialog->PerLineSpin->value(), 8);
        QCOMPARE(dialog->previewText(), shown(exporterText({"--hex", "--per-line", "8"})));
        dialog->SyntaxBox->setCurrentIndex(2);
        QCOMPARE(dialog->PerLineSpin->value(), 4);
        QCOMPARE(dialog->previewText(),
                 shown(exporterText({"--syntax", "python", "--hex", "--per-line", "4", "--name", "pattern"})));
    }

    void theNameFieldShowsTheIdentifierWritten()
    {
        dialog->SyntaxBox->setCurrentIndex(1);
        auto* written = dialog->findChild<QLabel*>(QStringLiteral("NameShown"));
        QVERIFY(written);
        QVERIFY(written->isEnabled());
        // Worked from the naming rule a file name goes through: every
        // character but letters, digits and "_" becomes "_", a leading
        // digit gets one before it, a keyword one after it.
        const std::pair<QString, QString> typed[] = {
            {QStringLiteral("3 bad-name"), QStringLiteral("_3_bad_name")},
            {QStringLiteral("int"), QStringLiteral("int_")},
            {QStringLiteral("logo"), QStringLiteral("logo")},
            {QString(), QStringLiteral("pattern")},
        };
        for (const auto& [text, identifier] : typed) {
            // The keys are sent to the field as from a user, so it needs the focus first.
            Modal::focus(*dialog->NameEdit);
            dialog->NameEdit->clear();
            // The last pair types nothing, so it checks the cleared field, which falls back to
            // "pattern".
            QTest::keyClicks(dialog->NameEdit, text);
            // The field keeps what was typed and only the label and the text show the corrected
            // form: "3 bad-name" becomes "3_bad_name" and then "_3_bad_name".
            QCOMPARE(dialog->NameEdit->text(), text);
            QCOMPARE(written->text(), QStringLiteral("書き出す名前: ") + identifier);
            QVERIFY2(dialog->previewText().contains(QStringLiteral("const uint8_t %1[] = {").arg(identifier)),
                     qPrintable(identifier));
        }
        dialog->SyntaxBox->setCurrentIndex(0);
        // The assembler text carries no name, so the label is dimmed.
        QVERIFY(!written->isEnabled());
    }

    void settingsAreRememberedWithoutTheDirective()
    {
        TempDir settingsDir;
        // Has to come before the store creates its QSettings, because setPath does not affect
        // objects that already exist.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(settingsDir.path()));
        Export::Settings chosen;
        chosen.syntax = Export::Syntax::Python;
        chosen.notation = Export::Notation::Hex;
        chosen.valuesPerLine = 9;
        // All fields differ from their defaults, so one that is not stored or not read back breaks
        // the comparison below.
        chosen.layout = {Export::Scan::Columns, Export::BitOrder::Lsb, Export::Halves::Interleaved, true, 64,
                         Export::Chain::Last};
        chosen.name = "banner";
        chosen.progmem = true;
        chosen.art = true;
        chosen.directive = "db";
        ExportSettingsStore::save(chosen);
        Export::Settings loaded = ExportSettingsStore::load();
        // The directive belongs to the window's panel, so loading gives the default and not the
        // "db" that was in the saved settings.
        QCOMPARE(loaded.directive, std::string(".DB"));
        // Puts the one field that is meant to differ back, so that a single comparison covers all
        // the others.
        loaded.directive = "db";
        QVERIFY(loaded == chosen);

        QSettings store(QStringLiteral("Tavix"), QStringLiteral("Tavix"));
        // Values that the dialog could not have stored. The syntaxes run from 0 to 4, so 9 names
        // none and loading falls back to assembler.
        store.setValue(QStringLiteral("export/syntax"), 9);
        store.setValue(QStringLiteral("export/moduleWidth"), 12);
        store.setValue(QStringLiteral("export/valuesPerLine"), 0);
        // A stored name that is no identifier is replaced by "pattern"; it is not corrected to
        // "_9x" as a typed one would be.
        store.setValue(QStringLiteral("export/name"), QStringLiteral("9x"));
        store.sync();
        const Export::Settings repaired = ExportSettingsStore::load();
        QCOMPARE(repaired.syntax, Export::Syntax::Asm);
        QCOMPARE(repaired.layout.moduleWidth, 0);
        QCOMPARE(repaired.valuesPerLine, 1);
        QCOMPARE(repaired.name, std::string("pattern"));
        // The damaged entries do not take the others with them: the scan saved before is still
        // read.
        QCOMPARE(repaired.layout.scan, Export::Scan::Columns);
    }
};

QTEST_MAIN(ExportDialogTest)
#include "ExportDialogTest.moc"
