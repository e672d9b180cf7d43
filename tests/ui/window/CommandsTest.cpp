/*
 * Checks the form's export, save, read and clipboard commands from the click to the bytes on disk.
 * A test queues its answers to the coming dialogs in a ModalScript, starts a command with run, and
 * then asks whether the script finished before looking at files, DotData, the width or the
 * clipboard. Because the queue is answered in order, steps must be added in the order in which
 * dialogs appear. init gives each test a new form and an empty temporary folder, so a folder
 * listing reveals stray files. Expected export text comes from the generator itself, anchored by
 * literal first lines and sizes.
 */
#include "FormFixture.h"
#include "ModalScript.h"

#include "ui/common/ClipboardWriter.h"
#include "support/TempDir.h"
#include "ui/common/FileCommands.h"
#include "output/ExportText.h"
#include "ui/common/FileDialog.h"
#include "output/PatternFile.h"
#include "ui/window/RadioGroup.h"
#include "ui/common/TSpinEdit.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QClipboard>
#include <QCompleter>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <csignal>
#include <optional>
#include <sys/resource.h>

namespace {

enum class Command { Export, Save, Read };

const QString OverwriteQuestion = QStringLiteral("同名のファイルが有りますが、上書きしますか？");
const QString OverwriteCaption = QStringLiteral("既に同じ名前のファイルがあります！");

QByteArray contentsOf(const QString& path)
{
    // Opened without the Text flag, so the carriage returns the tests compare are kept. A file
    // that cannot be opened gives a marker text, which sets it apart from an empty one.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Every entry of a folder, hidden ones too, so that a temporary left
// behind by a write shows.
QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// The file names the dialog lists in its current folder.
QStringList listedNames(QFileDialog& dialog)
{
    auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
    // A missing view gives a name that no expected list holds, so the comparison fails with a
    // readable value instead of a null access.
    if (!view)
        return {QStringLiteral("<no list>")};
    QStringList names;
    const QModelIndex root = view->rootIndex();
    for (int row = 0; row < view->model()->rowCount(root); ++row)
        names << view->model()->index(row, 0, root).data().toString();
    // The tests write their expected names in this order, for instance a.led, B.LED, sub, so the
    // result does not depend on how the dialog itself sorts.
    names.sort(Qt::CaseInsensitive);
    return names;
}

// Limits the size of files this process may write, so that a write fails
// with EFBIG even for root; the signal that comes with it is ignored.
class FileSizeLimit {
public:
    // The limit holds for the whole process, so an object of this class should live only around
    // the write that is meant to fail.
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        // SIGXFSZ ends the process by default. It has to be ignored before the limit drops; only
        // then does a write past the limit come back with an error.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        // Only the soft limit is lowered. The hard one stays as it was, so the destructor may
        // raise the soft limit again without special rights.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undoes the constructor in reverse: the limit is lifted first and the signal handler restored
    // after that, so there is no moment when a write could both exceed the limit and end the
    // process.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    // A copy would put the old limit back when it is destroyed, while the original still counts on
    // the lowered one.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

} // namespace

class CommandsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FormFixture> f;
    std::unique_ptr<QTemporaryDir> dir;

    TMainForm& form() { return f->form(); }
    QString at(const QString& name) const { return dir->filePath(name); }

    // Starts the command the way a user would, by button or menu action. Callers test the script
    // right after it returns, so the command has to be over by then, dialogs included.
    void run(Command command)
    {
        switch (command) {
        case Command::Export:
            form().Button1->click();
            break;
        case Command::Save:
            form().Save1->trigger();
            break;
        case Command::Read:
            form().Read1->trigger();
            break;
        }
    }

    // Width 16; row 1 columns 1 and 16 on, row 2 columns 2..9 on.
    void drawWorkedExample()
    {
        // The cells are set straight in DotData, past the form, so this makes no claim about what
        // is painted. As bytes, row 1 is 0x80, 0x01, and row 2 is 0x7F, 0x80, since columns 2 to 8
        // fill the first byte and column 9 starts the second.
        form().SpinEdit1->setValue(16);
        DotData.setCell(1, 1, true);
        DotData.setCell(16, 1, true);
        for (int c = 2; c <= 9; ++c)
            DotData.setCell(c, 2, true);
    }

    // The pattern's text-file export at width 16 under the given settings.
    static QByteArray fileExport(const Export::Settings& settings)
    {
        // Reads DotData at the moment of the call, so it must be called once the pattern is in the
        // state the export should have seen. The width is fixed at 16 and does not follow the
        // form.
        return QByteArray::fromStdString(
            Export::makeText(DotData, 16, settings, Export::Destination::File));
    }
    static Export::Settings binarySettings(const std::string& directive)
    {
        // Sets only the directive and leaves the rest at the defaults, which the callers expect to
        // give binary notation.
        Export::Settings settings;
        settings.directive = directive;
        return settings;
    }

    void selectMode(int index)
    {
        QTest::mouseClick(form().RadioGroup1->item(index), Qt::LeftButton);
        QCOMPARE(form().RadioGroup1->itemIndex(), index);
    }

    static void addCommandColumn() { QTest::addColumn<Command>("command"); }

private slots:
    void initTestCase()
    {
        // Qt's file dialog remembers its last folder in the user's
        // settings; tests keep theirs apart.
        QStandardPaths::setTestModeEnabled(true);
    }

    void init()
    {
        f = std::make_unique<FormFixture>();
        QVERIFY(f->exposed());
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
    }

    void cleanup()
    {
        // The form goes first, while the folder its commands worked in still exists.
        f.reset();
        dir.reset();
    }

    void exportAndClipboardCarryTheGeneratorsText_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("directive");
        QTest::addColumn<int>("bytesPerLine");
        QTest::addColumn<QByteArray>("firstLine");
        QTest::addColumn<int>("fileSize");

        // A line is 30 bytes: three tabs, the 3-byte directive, two 10-character values, a comma,
        // a semicolon and CR LF. Sixteen rows make 480, and a final empty line brings it to 482.
        QTest::newRow("binary") << 0 << ".DB" << 1 << QByteArray("\t.DB\t0b10000000,0b00000001\t;\r\n")
                                << 482;
        // 32 values at three a line give ten full lines of 21 bytes and one of 17 with the last
        // two values: 210 + 17 + 2 = 229. The first line runs on into row 2, hence $7F as its
        // third value.
        QTest::newRow("hex, 3 a line") << 1 << "dc.b" << 3 << QByteArray("\tdc.b\t$80,$01,$7F\t;\r\n")
                                       << 229;
        // The directive takes 6 bytes in UTF-8 where .DB takes 3, so 16 lines grow by 48 bytes in
        // all: 482 + 48 = 530.
        QTest::newRow("binary, Japanese directive")
            << 0 << "定義" << 1 << QByteArray("\t定義\t0b10000000,0b00000001\t;\r\n") << 530;
    }

    void exportAndClipboardCarryTheGeneratorsText()
    {
        QFETCH(int, mode);
        QFETCH(QString, directive);
        QFETCH(int, bytesPerLine);
        QFETCH(QByteArray, firstLine);
        QFETCH(int, fileSize);

        drawWorkedExample();
        selectMode(mode);
        form().SpinEdit3->setValue(bytesPerLine);
        form().Edit1->setText(directive);

        ModalScript modals;
        modals.then(Modal::choose(at("out.txt"), [](QFileDialog& dialog) {
            QCOMPARE(dialog.nameFilters(), QStringList{"テキストファイル (*.txt)"});
            QVERIFY(Modal::nameBox(dialog)->text().isEmpty());
        }));
        run(Command::Export);
        QVERIFY2(modals.finished(), qPrintable(modals.report()));

        const QByteArray written = contentsOf(at("out.txt"));
        QCOMPARE(written.size(), fileSize);
        QVERIFY(written.startsWith(firstLine));
        Export::Settings settings;
        settings.notation = mode == 1 ? Export::Notation::Hex : Export::Notation::Binary;
        // Binary lines hold a whole row, here two values, even though the count is 1 in those test
        // rows; the setting shows its effect in the hex row.
        settings.valuesPerLine = mode == 1 ? bytesPerLine : 1;
        settings.directive = directive.toStdString();
        QCOMPARE(written, fileExport(settings));

        // Gives the clipboard known contents, so a button that did nothing could not pass on text
        // left from before.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        form().Button2->click();
        const QString clipped = QGuiApplication::clipboard()->text();
        // The clipboard gets the same text without the file's last empty line, which is why 480
        // characters are expected below where the file has 482 bytes.
        QCOMPARE(clipped.toUtf8() + "\r\n", written);
        // Asked again after the clipboard button: copying must not have brought up a dialog of its
        // own.
        QVERIFY2(modals.finished(), qPrintable(modals.report()));
        if (mode == 0 && directive == ".DB")
            QCOMPARE(clipped.size(), 480);
    }

    void exportTakesThePatternAndSettingsAsTheyAreAfterThePrompt()
    {
        drawWorkedExample();
        // The file has to exist already, or no overwrite prompt would appear and the second step
        // would never run.
        FileBytes::write(FileCommands::LocalPath(at("out.txt")), "old\r\n");
        ModalScript modals;
        modals.then([&](QWidget& dialog) {
                  // Changes the pattern while the file dialog is open, and the next step changes
                  // the directive while the prompt is open. Both must be in the file, so an export
                  // that gathers its input before the dialogs close would fail.
                  DotData.setCell(16, 16, true);
                  Modal::choose(at("out.txt"))(dialog);
              })
            .then([&](QWidget& prompt) {
                form().Edit1->setText(QStringLiteral(".DW"));
                Modal::press(prompt, QMessageBox::Ok);
            });
        run(Command::Export);
        QVERIFY2(modals.finished(), qPrintable(modals.report()));
        const QByteArray written = contentsOf(at("out.txt"));
        // The last line is row 16, whose only lit cell is the one set during the dialog, in column
        // 16: the lowest bit of the second byte.
        QVERIFY(written.endsWith("\t.DW\t0b00000000,0b00000001\t;\r\n\r\n"));
        QCOMPARE(written, fileExport(binarySettings(".DW")));
    }

    void cancelledDialogLeavesEverythingAsItWas_data()
    {
        addCommandColumn();
        QTest::addColumn<QString>("typed");
        QTest::newRow("export") << Command::Export << "new.txt";
        QTest::newRow("save") << Command::Save << "new.led";
        QTest::newRow("read") << Command::Read << "other.led";
    }

    void cancelledDialogLeavesEverythingAsItWas()
    {
        QFETCH(Command, command);
        QFETCH(QString, typed);

        DotGrid other;
        other.setCell(5, 5, true);
        // For the read command the typed name must be a real file with another pattern and width,
        // so that reading it in spite of the cancel would change cells and width visibly.
        SavePatternFile(at("other.led").toStdString(), other, 64, "today");
        drawWorkedExample();
        const DotGrid before = DotData;
        const QStringList filesBefore = entriesOf(dir->path());
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));

        ModalScript modals;
        modals.then([&](QWidget& window) {
            // Moves the dialog into the test's folder first, since the typed name has no path; a
            // file written despite the cancel would then land where the listing finds it.
            Modal::openFolder(window, dir->path());
            Modal::cancel(typed)(window);
        });
        run(command);

        QVERIFY2(modals.finished(), qPrintable(modals.report()));
        QCOMPARE(entriesOf(dir->path()), filesBefore);
        QVERIFY(DotData == before);
        QCOMPARE(form().SpinEdit1->value(), 16);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    }

    void overwritePromptGuardsTheExistingFile_data()
    {
        addCommandColumn();
        QTest::addColumn<QString>("answer");
        // Two commands times five answers give ten rows. Of the answers only OK may replace the
        // file; the others are four ways of saying no.
        for (const auto& [command, name] :
             {std::pair{Command::Export, "export"}, std::pair{Command::Save, "save"}}) {
            for (const char* answer : {"Cancel", "Esc", "Enter", "close box", "OK"})
                QTest::addRow("%s, %s", name, answer) << command << QString::fromLatin1(answer);
        }
    }

    void overwritePromptGuardsTheExistingFile()
    {
        QFETCH(Command, command);
        QFETCH(QString, answer);

        drawWorkedExample();
        const QString target = at(command == Command::Export ? "target.txt" : "target.led");
        FileBytes::write(FileCommands::LocalPath(target), "old contents\r\n");

        ModalScript modals;
        modals.then(Modal::choose(target)).then([&](QWidget& window) {
            auto* box = qobject_cast<QMessageBox*>(&window);
            QVERIFY(box);
            QCOMPARE(box->text(), OverwriteQuestion);
            QCOMPARE(box->windowTitle(), OverwriteCaption);
            QCOMPARE(box->icon(), QMessageBox::NoIcon);
            QCOMPARE(box->standardButtons(), QMessageBox::Ok | QMessageBox::Cancel);
            // Cancel is the default button, so pressing Enter without reading keeps the old file.
            // The Enter row depends on this.
            QCOMPARE(box->defaultButton(), box->button(QMessageBox::Cancel));
            if (answer == "Cancel")
                box->button(QMessageBox::Cancel)->click();
            else if (answer == "Esc")
                QTest::keyClick(box, Qt::Key_Escape);
            else if (answer == "Enter")
                QTest::keyClick(box, Qt::Key_Return);
            else if (answer == "close box")
                box->close();
            else
                box->button(QMessageBox::Ok)->click();
        });
        run(command);

        QVERIFY2(modals.finished(), qPrintable(modals.report()));
        const QByteArray written = contentsOf(target);
        if (answer != "OK")
            QCOMPARE(written, QByteArray("old contents\r\n"));
        else if (command == Command::Export)
                QCOMPARE(written, fileExport(binarySettings(".DB")));
        else
            QVERIFY(written.startsWith("Tavix\r\n#Date"));
        // The target must be the folder's only entry after every answer, so neither a refused nor
        // a completed write may leave a temporary file beside it.
        QCOMPARE(entriesOf(dir->path()), QStringList{QFileInfo(target).fileName()});
    }

    void saveNewAndReadRestoreCellsAndWidth()
    {
        form().SpinEdit1->setValue(40);
        DotData.setCell(1, 1, true);
        DotData.setCell(40, 16, true);
        DotData.setCell(17, 8, true);
        const DotGrid drawn = DotData;

        ModalScript modals;
        modals.then(Modal::choose(at("round.led"), [](QFileDialog& dialog) {
            QCOMPARE(dialog.nameFilters(), QStringList{"Tavix-chanファイル (*.led)"});
        }));
        form().Save1->trigger();
        const QList<QByteArray> lines = contentsOf(at("round.led")).split('\n');
        // 21 pieces mean 20 line feeds, because a file ending in a line feed gives an empty last
        // piece. The split leaves the CR at the end of the lines, as the expected values show.
        QCOMPARE(lines.size(), 21);
        QCOMPARE(lines[0], QByteArray("Tavix\r"));
        const QString today = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
        QCOMPARE(lines[1], "#Date" + today.toUtf8() + "\r");
        QCOMPARE(lines[2], QByteArray("#X : 40 Y : 16\r"));

        // Empties the pattern, and the next line changes the width, so that both can come back
        // only from the file.
        form().N1->trigger();
        form().SpinEdit1->setValue(8);
        QVERIFY(DotData == DotGrid());
        QCOMPARE(f->colourAt(FormFixture::centreOf(1, 1).x(), FormFixture::centreOf(1, 1).y()), Grey);

        modals.then(Modal::choose(at("round.led"), [](QFileDialog& dialog) {
            // Not the same string as in the save dialog: here there is no space before the
            // parenthesis.
            QCOMPARE(dialog.nameFilters(), QStringList{"Tavix-chanファイル(*.led)"});
        }));
        form().Read1->trigger();
        QVERIFY2(modals.finished(), qPrintable(modals.report()));
        QVERIFY(DotData == drawn);
        QCOMPARE(form().SpinEdit1->value(), 40);
        QCOMPARE(form().ScrollBar1->maximum(), 40);
        // DotData being right does not prove that the form was repainted. The dot was grey after
        // the clearing, so red here means that the read also updated the picture.
        const QPoint dot = FormFixture::centreOf(1, 1);
        QCOMPARE(f->colourAt(dot.x(), dot.y()), Red);
    }

    void saveDialogOffersWhatTheLastExportLeft()
    {
        const auto offered = [](const QString& expected) {
            // expected is captured by value because the check runs later, from the script, when
            // the argument of this call is long gone.
            return Modal::cancel(QStringLiteral("typed-then-cancelled"), [expected](QFileDialog& dialog) {
                QCOMPARE(Modal::nameBox(dialog)->text(), QFileInfo(expected).fileName());
                if (!expected.isEmpty())
                    QCOMPARE(dialog.selectedFiles(), QStringList{expected});
            });
        };
        ModalScript modals;
        // The steps pair up with the five runs below. An export to first.txt makes the save dialog
        // offer that name, and cancelling the save does not alter it. Cancelling the second export
        // does: the next save dialog opens with an empty name.
        modals.then(Modal::choose(at("first.txt")))
            .then(offered(at("first.txt")))
            .then(offered(at("first.txt")))
            .then(Modal::cancel(QStringLiteral("dropped.txt")))
            .then(offered(QString()));
        run(Command::Export);
        run(Command::Save);
        // The name typed before the cancel above is not kept.
        run(Command::Save);
        run(Command::Export);
        run(Command::Save);
        QVERIFY2(modals.finished(), qPrintable(modals.report()));
        QCOMPARE(entriesOf(dir->path()), QStringList{"first.txt"});
    }

    void readDialogOffersTheLastFileRead()
    {
        DotGrid pattern;
        SavePatternFile(at("a.led").toStdString(), pattern, 8, "today");
        // The same step is queued twice. The first shows that a.led is offered after being read;
        // the second shows that b.led, typed and then cancelled, did not take its place.
        const auto offersA = Modal::cancel(QStringLiteral("b.led"), [this](QFileDialog& dialog) {
            QCOMPARE(dialog.selectedFiles(), QStringList{at("a.led")});
        });
        ModalScript modals;
        modals.then(Modal::choose(at("a.led"))).then(offersA).then(offersA);
        run(Command::Read);
        run(Command::Read);
        run(Command::Read);
        QVERIFY2(modals.finished(), qPrintable(modals.report()));
        QCOMPARE(form().SpinEdit1->value(), 8);
    }

    void typedNameIsWrittenWithoutAnAddedExtension_data()
    {
        QTest::addColumn<QList<Command>>("commands");
        QTest::addColumn<QString>("typed");
        QTest::newRow("export") << QList{Command::Export} << "data";
        QTest::newRow("export, other extension") << QList{Command::Export} << "data.bin";
        QTest::newRow("save") << QList{Command::Save} << "data";
        QTest::newRow("save after an export") << QList{Command::Export, Command::Save} << "data";
    }

    void typedNameIsWrittenWithoutAnAddedExtension()
    {
        QFETCH(QList<Command>, commands);
        QFETCH(QString, typed);

        ModalScript modals;
        for (int i = 0; i < commands.size(); ++i) {
            // The last command gets the name under test and those before it get "earlier". In the
            // row with two commands the save thus starts from a name the export left and has to
            // drop it for the typed one.
            const QString name = i + 1 < commands.size() ? QStringLiteral("earlier") : typed;
            // name is captured by value, since it belongs to one pass of this loop and the step
            // runs only after the loop has ended.
            modals.then([this, name](QWidget& window) {
                Modal::openFolder(window, dir->path());
                Modal::choose(name)(window);
            });
        }
        for (const Command command : commands)
            run(command);
        QVERIFY2(modals.finished(), qPrintable(modals.report()));
        QStringList expected{typed};
        if (commands.size() > 1)
            expected << "earlier";
        // entriesOf returns its names sorted, so the expected list has to be sorted as well.
        expected.sort();
        QCOMPARE(entriesOf(dir->path()), expected);
    }

    void filtersListFilesWhateverTheCaseOfTheirExtension_data()
    {
        addCommandColumn();
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("export") << Command::Export << QStringList{"c.txt", "D.TXT", "sub"};
        QTest::newRow("save") << Command::Save << QStringList{"a.led", "B.LED", "sub"};
        QTest::newRow("read") << Command::Read << QStringList{"a.led", "B.LED", "sub"};
    }

    void filtersListFilesWhateverTheCaseOfTheirExtension()
    {
        QFETCH(Command, command);
        QFETCH(QStringList, listed);

        // Besides both cases of each extension there are near misses: "led" has no dot, and
        // "f.led.bak" has the extension only in the middle. Neither may be listed, while the
        // folder made below must be, whatever the filter.
        for (const char* name : {"a.led", "B.LED", "c.txt", "D.TXT", "e.bin", "led", "f.led.bak"})
            FileBytes::write(FileCommands::LocalPath(at(name)), "x");
        QVERIFY(QDir(dir->path()).mkdir("sub"));

        ModalScript modals;
        modals.then([&](QWidget& window) {
            auto* dialog = qobject_cast<QFileDialog*>(&window);
            QVERIFY(dialog);
            dialog->setDirectory(dir->path());
            // Qt fills the dialog's file list in the background, so the names may arrive only
            // after a while; a single comparison could come too early.
            QTRY_COMPARE(listedNames(*dialog), listed);
            dialog->reject();
        });
        run(command);
        QVERIFY2(modals.finished(), qPrintable(modals.report()));
    }

    void completionListClosesWithTheDialog()
    {
        DotGrid pattern;
        pattern.setCell(3, 3, true);
        SavePatternFile(at("pattern.led").toStdString(), pattern, 24, "today");

        ModalScript modals;
        modals.then([&](QWidget& window) {
            auto* dialog = qobject_cast<QFileDialog*>(&window);
            QVERIFY(dialog);
            dialog->setDirectory(dir->path());
            QTRY_COMPARE(listedNames(*dialog), QStringList{"pattern.led"});
            QLineEdit* box = Modal::nameBox(*dialog);
            // The completion list opens only for a name box that has the keyboard focus.
            Modal::focus(*box);
            QTest::keyClicks(box, QStringLiteral("pat"));
            QTRY_VERIFY(box->completer()->popup()->isVisible());
            QTest::keyClicks(box, QStringLiteral("tern.led"));
            // The key reaches the list of completions first, as the
            // window system delivers it while that list is open.
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
        });
        run(Command::Read);
        QVERIFY2(modals.finished(), qPrintable(modals.report()));
        // One Return had to do both: close the completion list and accept the dialog. The width of
        // 24 proves that the file was read, and the next check that no list was left open.
        QCOMPARE(form().SpinEdit1->value(), 24);
        QVERIFY(!QApplication::activePopupWidget());
    }

    void readOfAFileThatIsNotAPatternFileShowsTheMessage_data()
    {
        QTest::addColumn<QByteArray>("contents");
        // The first line must be exactly "Tavix". The rows break this by case, by a trailing
        // blank, by having the word only on the second line, and by having no such line at all.
        QTest::newRow("lower-case first line") << QByteArray("tavix\r\n11111111\r\n");
        QTest::newRow("blank after the name") << QByteArray("Tavix \r\n11111111\r\n");
        QTest::newRow("empty first line") << QByteArray("\r\nTavix\r\n11111111\r\n");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("exported text") << QByteArray("\t.DB\t0b10000000\t;\r\n");
    }

    void readOfAFileThatIsNotAPatternFileShowsTheMessage()
    {
        QFETCH(QByteArray, contents);
        FileBytes::write(FileCommands::LocalPath(at("notes.led")), contents.toStdString());
        drawWorkedExample();
        const DotGrid before = DotData;

        ModalScript modals;
        modals.then(Modal::choose(at("notes.led")))
            .then(Modal::acknowledge(QStringLiteral("Tavix形式のファイルではありません"),
                                     QStringLiteral("読み込み失敗"), QMessageBox::NoIcon));
        run(Command::Read);
        QVERIFY2(modals.finished(), qPrintable(modals.report()));
        QVERIFY(DotData == before);
        QCOMPARE(form().SpinEdit1->value(), 16);
    }

    void readOfAMissingFileReportsItAndKeepsThePattern()
    {
        drawWorkedExample();
        const DotGrid before = DotData;
        ModalScript modals;
        modals.then(Modal::choose(at("missing.led")))
            .then(Modal::acknowledge(QStringLiteral("ファイルが見つかりません."), QString(),
                                     QMessageBox::Critical));
        run(Command::Read);
        QVERIFY2(modals.finished(), qPrintable(modals.report()));
        QVERIFY(DotData == before);
        QCOMPARE(form().SpinEdit1->value(), 16);
        // Trying to read a missing file must not create it.
        QVERIFY(entriesOf(dir->path()).isEmpty());
    }

    void failedWriteShowsTheMessageAndLeavesTheOldFile_data()
    {
        addCommandColumn();
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("message");
        for (const auto& [command, name] :
             {std::pair{Command::Export, "export"}, std::pair{Command::Save, "save"}}) {
            QTest::addRow("%s into a missing folder", name)
                << command << "missing folder" << "ファイルが見つかりません.";
            QTest::addRow("%s over a file that became a folder", name)
                << command << "became a folder" << "ファイルへのアクセスが拒否されました.";
            // EFBIG is none of the table's causes: its number is shown, and
            // the closing parenthesis gets no '.'.
            QTest::addRow("%s past the file-size limit", name)
                << command << "size limit" << "I/O エラー (27)";
        }
    }

    void failedWriteShowsTheMessageAndLeavesTheOldFile()
    {
        QFETCH(Command, command);
        QFETCH(QString, failure);
        QFETCH(QString, message);

        drawWorkedExample();
        const QByteArray old = "old contents\r\n";
        // Written for all three failures, although the missing-folder case never touches it: the
        // final checks expect the folder to hold just this one entry.
        FileBytes::write(FileCommands::LocalPath(at("target")), old.toStdString());
        // Empty until the prompt step fills it, so the limit starts in the middle of the command.
        // The class cannot be copied, and emplace builds it in place.
        std::optional<FileSizeLimit> limit;

        ModalScript modals;
        if (failure == "missing folder") {
            // No prompt follows here, since a file in a folder that does not exist cannot be there
            // already. The other two cases need the prompt, because that is where they spoil the
            // target.
            modals.then(Modal::choose(at("missing/target")));
        } else {
            modals.then(Modal::choose(at("target"))).then([&](QWidget& prompt) {
                if (failure == "became a folder") {
                    // The swap happens after the dialog has accepted the name as a file, so the
                    // failure arises in the write and not in the file dialog.
                    QVERIFY(QFile::remove(at("target")));
                    QVERIFY(QDir(dir->path()).mkdir("target"));
                } else {
                    // The limit is 14 bytes, the length of the old contents, while an export of
                    // this pattern needs 482. It starts only now, so the old file could still be
                    // written in full.
                    limit.emplace(old.size());
                }
                Modal::press(prompt, QMessageBox::Ok);
            });
        }
        modals.then(Modal::acknowledge(message, QString(), QMessageBox::Critical));
        run(command);
        // Lifted before the checks, so that nothing the test writes from here on, its own log
        // included, falls under the limit.
        limit.reset();

        QVERIFY2(modals.finished(), qPrintable(modals.report()));
        // For the missing-folder case this also says that the folder was not created on the way;
        // for the others, that no half-written temporary stayed behind.
        QCOMPARE(entriesOf(dir->path()), QStringList{"target"});
        if (failure == "became a folder")
            QVERIFY(QFileInfo(at("target")).isDir());
        else
            QCOMPARE(contentsOf(at("target")), old);
    }

    void clipboardThatDoesNotTakeTheTextShowsTheError_data()
    {
        QTest::addColumn<bool>("storesPart");
        // The store function reports nothing in either row, so the form can learn of the failure
        // only from what the clipboard holds afterwards. A clipboard with the first 10 characters
        // has to count as failed just like an unchanged one.
        QTest::newRow("nothing stored") << false;
        QTest::newRow("part stored") << true;
    }

    void clipboardThatDoesNotTakeTheTextShowsTheError()
    {
        QFETCH(bool, storesPart);
        drawWorkedExample();
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        int stores = 0;
        // The writer keeps references to this function's locals and stays in the form after the
        // test returns. It must not be called after that; cleanup destroys the form next.
        form().setClipboardWriter(ClipboardWriter([&](const QString& text) {
            ++stores;
            if (storesPart)
                QGuiApplication::clipboard()->setText(text.left(10));
        }));

        ModalScript modals;
        modals.then(Modal::acknowledge(QStringLiteral("クリップボードを開くことができません."), QString(),
                                       QMessageBox::Critical));
        form().Button2->click();
        // One attempt only: the error is shown without a second try.
        QCOMPARE(stores, 1);
        QVERIFY2(modals.finished(), qPrintable(modals.report()));
        if (!storesPart)
            QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    }
};

// Runs the private slots as tests, with init and cleanup around each one; the functions ending in
// _data supply the rows for the test of the same name. As the Q_OBJECT class is defined in a
// source file, its moc output has to be included after it.
QTEST_MAIN(CommandsTest)
#include "CommandsTest.moc"
