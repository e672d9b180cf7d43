// Each language's own count of values per line, kept from one run of the
// editor to the next with the export window's other settings.
#include "FormFixture.h"
#include "TemporarySettings.h"

#include "support/TempDir.h"
#include "ui/export/ExportCommands.h"
#include "ui/export/ExportDialog.h"
#include "ui/export/ExportSettingsStore.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>

#include <memory>

class ExportPerLineTest : public QObject {
    Q_OBJECT

    TemporarySettings storedSettings;
    std::unique_ptr<FormFixture> f;

    ExportDialog& openDialog()
    {
        f->form().exportCommands()->ExportSettings1->trigger();
        return *f->form().exportCommands()->dialog();
    }

    // The count the dialog shows for each syntax it offers (a picture is
    // saved elsewhere), in the order of Export::Syntax, switching to each
    // in turn.
    static QList<int> countsShown(ExportDialog& dialog)
    {
        QList<int> shown;
        for (int syntax = 0; syntax < dialog.SyntaxBox->count(); ++syntax) {
            dialog.SyntaxBox->setCurrentIndex(syntax);
            shown << dialog.PerLineSpin->value();
        }
        return shown;
    }

    static QSettings settings() { return TemporarySettings::store(); }

private slots:
    void initTestCase()
    {
        QVERIFY(storedSettings.isValid());
    }

    void init()
    {
        settings().clear();
        f = std::make_unique<FormFixture>();
        QVERIFY(f->exposed());
    }

    void cleanup() { f.reset(); }

    void eachSyntaxFindsItsCountAgainInTheNextRun()
    {
        ExportDialog& dialog = openDialog();
        // asm 1, C 16, Python 16, bin 1, led 1 at first.
        QCOMPARE(countsShown(dialog), (QList<int>{1, 16, 16, 1, 1}));
        const std::pair<Export::Syntax, int> set[] = {
            {Export::Syntax::Asm, 5}, {Export::Syntax::C, 12}, {Export::Syntax::Python, 3}};
        for (const auto& [syntax, count] : set) {
            dialog.SyntaxBox->setCurrentIndex(int(syntax));
            dialog.PerLineSpin->setValue(count);
        }
        dialog.CloseButton->click();

        f = std::make_unique<FormFixture>();
        ExportDialog& again = openDialog();
        // It opens on the last syntax used, with its count.
        QCOMPARE(again.SyntaxBox->currentIndex(), int(Export::Syntax::Python));
        QCOMPARE(again.PerLineSpin->value(), 3);
        QCOMPARE(countsShown(again), (QList<int>{5, 12, 3, 1, 1}));
    }

    // The window going down with the export window still open keeps the
    // counts too.
    void countsAreKeptWhenTheEditorClosesWithTheWindowOpen()
    {
        ExportDialog& dialog = openDialog();
        dialog.SyntaxBox->setCurrentIndex(int(Export::Syntax::C));
        dialog.PerLineSpin->setValue(8);
        dialog.SyntaxBox->setCurrentIndex(int(Export::Syntax::Asm));
        dialog.PerLineSpin->setValue(4);
        f = std::make_unique<FormFixture>();
        QCOMPARE(countsShown(openDialog()), (QList<int>{4, 8, 16, 1, 1}));
    }

    // A stored count outside 1..16, or no number, reads as that syntax's
    // default; the others keep theirs.
    void aStoredCountOutOfRangeFallsBackToTheDefault()
    {
        {
            QSettings store = settings();
            store.setValue(QStringLiteral("export/perLine/asm"), 0);
            store.setValue(QStringLiteral("export/perLine/c"), 17);
            store.setValue(QStringLiteral("export/perLine/python"), QStringLiteral("eight"));
            store.setValue(QStringLiteral("export/perLine/bin"), 7);
            store.setValue(QStringLiteral("export/perLine/led"), -3);
            store.setValue(QStringLiteral("export/perLine/png"), 16);
        }
        QSettings store = settings();
        const PerLineBySyntax loaded = ExportSettingsStore::loadPerLine(store);
        QCOMPARE((QList<int>(loaded.begin(), loaded.end())), (QList<int>{1, 16, 16, 7, 1, 16}));
        QCOMPARE(countsShown(openDialog()), (QList<int>{1, 16, 16, 7, 1}));
    }
};

QTEST_MAIN(ExportPerLineTest)
#include "ExportPerLineTest.moc"
