// The "書き出し" menu in the window: the export dialog follows the pattern
// as it is edited, and data statements read back replace the pattern as
// one entry of the history.
#include "FormFixture.h"
#include "ModalScript.h"

#include "output/ErrorText.h"
#include "support/GridText.h"
#include "support/TempDir.h"
#include "ui/export/DataImportCommand.h"
#include "ui/export/ExportCommands.h"
#include "ui/export/ExportDialog.h"
#include "ui/document/PatternDocument.h"
#include "ui/window/TSpinEdit.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QUndoStack>

#include <memory>

namespace {

// Sixteen data lines of two bytes: W = 16, row 1 "X......X ........",
// row 16 "........ .......X".
const std::string TwoBytesPerRow = [] {
    std::string text = "\t.DB\t$81,0\t;\r\n";
    for (int r = 2; r <= 15; ++r)
        text += "\t.DB\t0,0\t;\r\n";
    return text + "\t.DB\t0,1\t;\r\n";
}();

ModalScript::Step pressButton(const QString& caption)
{
    return [caption](QWidget& window) {
        auto* box = qobject_cast<QMessageBox*>(&window);
        QVERIFY(box);
        QCOMPARE(box->text(), DataImportCommand::Question);
        for (QAbstractButton* button : box->buttons())
            if (button->text() == caption) {
                button->click();
                return;
            }
        QFAIL("no such button");
    };
}

} // namespace

class ExportMenuTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TempDir> settingsDir;
    std::unique_ptr<FormFixture> f;

    TMainForm& form() { return f->form(); }
    ExportCommands& commands() { return *form().exportCommands(); }

    void click(int column, int row)
    {
        const QPoint at = FormFixture::centreOf(column, row);
        form().FormMouseDown(Qt::LeftButton, at.x(), at.y());
    }

    void readData(std::vector<ModalScript::Step> steps)
    {
        ModalScript script;
        for (auto& step : steps)
            script.then(std::move(step));
        commands().ReadData1->trigger();
        QVERIFY2(script.finished(), qPrintable(script.report()));
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        settingsDir = std::make_unique<TempDir>();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(settingsDir->path()));
    }

    void init()
    {
        QSettings(QStringLiteral("Tavix"), QStringLiteral("Tavix")).clear();
        f = std::make_unique<FormFixture>();
        QVERIFY(f->exposed());
    }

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
        QVERIFY(!dialog->isModal());
        QCOMPARE(dialog->DirectiveEdit->text(), QStringLiteral("db"));
        const QString empty = QStringLiteral("\tdb\t0b00000000,0b00000000,0b00000000,0b00000000\t;\n");
        QVERIFY(dialog->previewText().startsWith(empty));

        click(2, 1);
        QVERIFY(dialog->previewText().startsWith(
            QStringLiteral("\tdb\t0b01000000,0b00000000,0b00000000,0b00000000\t;\n")));
        form().SpinEdit1->setValue(8);
        QVERIFY(dialog->previewText().startsWith(QStringLiteral("\tdb\t0b01000000\t;\n")));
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
        dialog->CloseButton->click();
        QVERIFY(!dialog->isVisible());

        // Nobody sees the text of a closed dialog: an edit builds none.
        click(2, 1);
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
        f = std::make_unique<FormFixture>();
        form().Edit1->setText(QStringLiteral(".byte"));
        commands().ExportSettings1->trigger();
        const Export::Settings settings = commands().dialog()->settings();
        QCOMPARE(settings.syntax, Export::Syntax::C);
        QCOMPARE(settings.layout.scan, Export::Scan::Columns);
        QCOMPARE(settings.layout.halves, Export::Halves::Interleaved);
        QCOMPARE(settings.directive, std::string(".byte"));
    }

    void clipboardDataReplacesThePatternAsOneEntry()
    {
        click(5, 5);
        const int entries = form().document()->history()->count();
        QGuiApplication::clipboard()->setText(QString::fromStdString(TwoBytesPerRow));
        readData({pressButton(DataImportCommand::FromClipboard)});
        QCOMPARE(form().SpinEdit1->value(), 16);
        QCOMPARE(GridText::row(DotData, 1, 1, 17), std::string("X......X........."));
        QCOMPARE(GridText::row(DotData, 5, 1, 17), std::string("................."));
        QCOMPARE(GridText::row(DotData, 16, 1, 17), std::string("...............X."));
        QCOMPARE(form().document()->history()->count(), entries + 1);
        form().document()->history()->undo();
        QCOMPARE(form().SpinEdit1->value(), 32);
        QVERIFY(DotData.cell(5, 5));
        QVERIFY(!DotData.cell(1, 1));
    }

    void dataIsReadWithTheDialogsLayout()
    {
        commands().ExportSettings1->trigger();
        commands().dialog()->ScanBox->setCurrentIndex(1);
        commands().dialog()->BitOrderBox->setCurrentIndex(1);
        TempDir dir;
        // Column scan, split halves, LSB first: column 1's top byte, then
        // the bottom bytes; 0x01 lights row 1 of column 1, 0x80 row 16.
        std::string text = ".DB 1";
        for (int i = 2; i <= 15; ++i)
            text += ",0";
        FileBytes::write(dir.file("old.asm"), text + ",128\r\n");
        readData({pressButton(DataImportCommand::FromFile), Modal::choose(dir.file("old.asm").c_str())});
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
        QGuiApplication::clipboard()->setText(QStringLiteral(".DB 1,2,3\r\n"));
        readData({pressButton(DataImportCommand::FromClipboard),
                  Modal::acknowledge(QStringLiteral("値の数 3 が16の倍数ではありません."), title, QMessageBox::Critical)});
        TempDir dir;
        readData({pressButton(DataImportCommand::FromFile), Modal::choose(dir.file("missing.asm").c_str()),
                  Modal::acknowledge(QStringLiteral("ファイルが見つかりません."), title, QMessageBox::Critical)});
        readData({[](QWidget& box) { Modal::press(box, QMessageBox::Cancel); }});
        QCOMPARE(form().document()->history()->count(), entries);
        QCOMPARE(form().SpinEdit1->value(), 32);
        QVERIFY(DotData.cell(3, 3));
    }
};

QTEST_MAIN(ExportMenuTest)
#include "ExportMenuTest.moc"
