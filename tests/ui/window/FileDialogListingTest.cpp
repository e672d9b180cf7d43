#include "FormFixture.h"
#include "ModalScript.h"
#include "TemporarySettings.h"

#include "text/FontCache.h"
#include "ui/export/DataImportCommand.h"
#include "ui/export/ExportCommands.h"
#include "ui/export/ExportDialog.h"
#include "ui/text/TextEntryDialog.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

// Every file dialog of the program, opened the way a user opens it, on one
// folder holding a file of each kind: the dialog lists exactly the files
// its first filter names.
class FileDialogListingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FormFixture> f;
    TemporarySettings storedSettings;
    QTemporaryDir folder;

    TMainForm& form() { return f->form(); }

    // The names the dialog's file list shows for the folder, once it has
    // listed at least one file; a file the filter hides is not shown.
    static QStringList listedNames(QFileDialog& dialog)
    {
        auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
        if (!list || !list->model())
            return {};
        QStringList names;
        const QModelIndex root = list->rootIndex();
        for (int row = 0; row < list->model()->rowCount(root); ++row) {
            const QModelIndex index = list->model()->index(row, 0, root);
            if (index.flags() & Qt::ItemIsEnabled)
                names << index.data().toString();
        }
        names.sort();
        return names;
    }

    // Shows the folder in the file dialog, checks what it lists and cancels.
    ModalScript::Step expectListed(const QStringList& expected)
    {
        return [this, expected](QWidget& window) {
            auto* dialog = qobject_cast<QFileDialog*>(&window);
            QVERIFY(dialog);
            dialog->setDirectory(folder.path());
            QTRY_COMPARE(listedNames(*dialog), expected);
            dialog->reject();
        };
    }

    // Runs the command, whose file dialog must list the expected files.
    // Each dialog has its own script, which ends with it: a script keeps
    // answering windows while it lives.
    void expectListing(const QStringList& expected, const std::function<void()>& command,
                       ModalScript::Step before = {})
    {
        ModalScript script;
        if (before)
            script.then(std::move(before));
        script.then(expectListed(expected));
        command();
        QVERIFY2(script.finished(), qPrintable(script.report()));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(storedSettings.isValid());
        QVERIFY(folder.isValid());
        for (const char* name : {"a.inc", "b.h", "c.c", "d.py", "e.asm", "f.txt", "g.led", "h.png", "i.bin",
                                 "j.hex", "k.xyz"}) {
            QFile file(folder.filePath(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }

    void init()
    {
        TemporarySettings::clear();
        f = std::make_unique<FormFixture>();
        QVERIFY(f->exposed());
    }

    void cleanup() { f.reset(); }

    void theWindowsOwnDialogsListTheirFiles()
    {
        const QStringList led{QStringLiteral("g.led")};
        expectListing(led, [&] { form().Read1->trigger(); });
        expectListing({QStringLiteral("f.txt")}, [&] { form().Button1->click(); });
        expectListing(led, [&] { form().Save1->trigger(); });
    }

    void theDataReadListsEveryKindOfDataStatementFile()
    {
        const auto fromFile = [](QWidget& window) {
            auto* box = qobject_cast<QMessageBox*>(&window);
            QVERIFY(box);
            for (QAbstractButton* button : box->buttons())
                if (button->text() == DataImportCommand::FromFile)
                    button->click();
        };
        expectListing({QStringLiteral("a.inc"), QStringLiteral("b.h"), QStringLiteral("c.c"), QStringLiteral("d.py"),
                       QStringLiteral("e.asm"), QStringLiteral("f.txt")},
                      [&] { form().exportCommands()->ReadData1->trigger(); }, fromFile);
    }

    void thePictureDialogsListPictures()
    {
        expectListing({QStringLiteral("h.png")}, [&] { f->action("ImportPicture1")->trigger(); });
        // The picture's look is asked for first.
        const auto acceptLook = [](QWidget& window) {
            auto* dialog = qobject_cast<QDialog*>(&window);
            QVERIFY(dialog && !qobject_cast<QFileDialog*>(dialog));
            dialog->accept();
        };
        expectListing({QStringLiteral("h.png")}, [&] { f->action("SavePicture1")->trigger(); }, acceptLook);
    }

    void theExportWindowsSaveListsEachSyntaxsFiles()
    {
        form().exportCommands()->ExportSettings1->trigger();
        ExportDialog* dialog = form().exportCommands()->dialog();
        QVERIFY(dialog);
        const char* const expected[] = {"a.inc", "b.h", "d.py", "i.bin", "g.led"};
        for (int syntax = 0; syntax < int(std::size(expected)); ++syntax) {
            dialog->SyntaxBox->setCurrentIndex(syntax);
            expectListing({QLatin1String(expected[syntax])}, [&] { dialog->SaveButton->click(); });
        }
    }

    void theTextDialogsFontChoiceListsHexFonts()
    {
        FontCache fonts;
        TextEntryDialog dialog(fonts, 32, 1, &form());
        dialog.show();
        auto* button = dialog.findChild<QPushButton*>(QStringLiteral("FontButton"));
        QVERIFY(button);
        expectListing({QStringLiteral("j.hex")}, [&] { button->click(); });
    }
};

QTEST_MAIN(FileDialogListingTest)
#include "FileDialogListingTest.moc"
