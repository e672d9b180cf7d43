// "データ文を読み込む" on a text that takes long to read: the values are
// read off the window's thread, the read's progress dialog shows, the
// window keeps painting, and Cancel leaves the pattern as it was, from the
// clipboard as from a file.
#include "FormFixture.h"
#include "ModalScript.h"
#include "TemporarySettings.h"
#include "Watchdog.h"

#include "output/MemorySource.h"
#include "support/TempDir.h"
#include "ui/export/DataImportCommand.h"
#include "ui/export/ExportCommands.h"
#include "ui/document/PatternDocument.h"
#include "ui/common/TSpinEdit.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QUndoStack>

#include <chrono>
#include <memory>
#include <string>

using namespace std::chrono_literals;

namespace {

// Sixteen data lines of a 16-column pattern, then lines of other code up
// to about 60 MiB (within the reader's 64 MiB): every one of those is
// looked at and counted as skipped, which takes the reader about a second
// of this machine's time, well past the third of a second after which the
// progress shows.
const std::string& longText()
{
    static const std::string text = [] {
        std::string t;
        for (int r = 1; r <= 16; ++r)
            t += "\t.DB\t$81,0\t;\r\n";
        const std::string other = "\tnop\r\n";
        const std::size_t size = std::size_t{60} * 1024 * 1024;
        t.reserve(size + other.size());
        while (t.size() < size)
            t += other;
        return t;
    }();
    return text;
}

ModalScript::Step pressButton(const QString& caption)
{
    return [caption](QWidget& window) {
        auto* box = qobject_cast<QMessageBox*>(&window);
        QVERIFY(box);
        for (QAbstractButton* button : box->buttons())
            if (button->text() == caption) {
                button->click();
                return;
            }
        QFAIL("no such button");
    };
}

} // namespace

class DataReadProgressTest : public QObject {
    Q_OBJECT

    TemporarySettings storedSettings;
    std::unique_ptr<FormFixture> f;

    TMainForm& form() { return f->form(); }

private slots:
    void initTestCase()
    {
        QVERIFY(storedSettings.isValid());
    }

    void init()
    {
        TemporarySettings::clear();
        f = std::make_unique<FormFixture>();
        QVERIFY(f->exposed());
    }

    void cleanup() { f.reset(); }

    void aLongReadShowsProgressAndCancelChangesNothing_data()
    {
        QTest::addColumn<bool>("fromFile");
        QTest::newRow("clipboard") << false;
        QTest::newRow("file") << true;
    }

    void aLongReadShowsProgressAndCancelChangesNothing()
    {
        QFETCH(bool, fromFile);
        TempDir dir;
        ModalScript script;
        if (fromFile) {
            // The file's bytes come at once, as from the disk's cache: the
            // time goes to reading the values.
            FileBytes::write(dir.file("long.inc"), ".DB 0\n");
            form().exportCommands()->importCommand().setFileOpener([](const std::string&) {
                return DataImportCommand::OpenedFile{std::make_unique<MemorySource>(longText()), longText().size()};
            });
            script.then(pressButton(DataImportCommand::FromFile))
                .then(Modal::choose(QString::fromStdString(dir.file("long.inc"))));
        } else {
            QGuiApplication::clipboard()->setText(QString::fromStdString(longText()));
            script.then(pressButton(DataImportCommand::FromClipboard));
        }
        const QPoint dot = FormFixture::centreOf(5, 5);
        form().FormMouseDown(Qt::LeftButton, dot.x(), dot.y());
        const int entries = form().document()->history()->count();

        bool shown = false;
        script.then([&](QWidget& window) {
            auto* progress = qobject_cast<QProgressDialog*>(&window);
            QVERIFY(progress);
            shown = true;
            QCOMPARE(progress->windowTitle(), DataImportCommand::Caption);
            QCOMPARE(progress->labelText(), DataImportCommand::ProgressLabel);
            // The window behind the dialog still paints.
            form().clientArea()->repaint();
            QCOMPARE(f->colourAt(dot.x(), dot.y()), Red);
            auto* cancel = progress->findChild<QPushButton*>();
            QVERIFY(cancel);
            QCOMPARE(cancel->text(), QStringLiteral("キャンセル"));
            cancel->click();
        });
        const Watchdog watchdog(120s, "reading 60 MiB of data statements");
        form().exportCommands()->ReadData1->trigger();
        QVERIFY2(script.finished(), qPrintable(script.report()));
        QVERIFY(shown);

        // Nothing replaced, no read step, no entry in the history.
        QCOMPARE(form().document()->history()->count(), entries);
        QCOMPARE(form().SpinEdit1->value(), 32);
        QVERIFY(DotData.cell(5, 5));
        QVERIFY(!DotData.cell(1, 1));
    }
};

QTEST_MAIN(DataReadProgressTest)
#include "DataReadProgressTest.moc"
