/*
 * Hands pattern files to the main window as a startup argument or as a drop, and checks the
 * resulting dots, width, undo history and error boxes. Each test owns a new window and a temporary
 * folder, and writeSample fills that folder with a known pattern 48 wide. The window's dots are
 * read from the global DotData, the width from SpinEdit1. Expected message boxes are queued in a
 * ModalScript before the action that opens them. Startup reads are complete when the call returns,
 * whereas results of a drop are polled for.
 */
#include "FormFixture.h"
#include "ModalScript.h"

#include "output/PatternFile.h"
#include "support/TempDir.h"
#include "ui/common/FileCommands.h"
#include "ui/common/TSpinEdit.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QUrl>

namespace {

// A pattern unlike the empty one a fresh window starts with.
DotGrid samplePattern()
{
    DotGrid grid;
    grid.setCell(1, 1, true);
    // The rightmost dot needs the full width of 48 with which writeSample saves the pattern. That
    // width also differs from the starting 32.
    grid.setCell(48, 16, true);
    grid.setCell(20, 9, true);
    return grid;
}

} // namespace

class OpenFileTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FormFixture> f;
    // Deletes the folder and its files when it is reset.
    std::unique_ptr<QTemporaryDir> dir;

    TMainForm& form() { return f->form(); }
    QString at(const QString& name) const { return dir->filePath(name); }

    QString writeSample(const QString& name)
    {
        const QString path = at(name);
        SavePatternFile(path.toStdString(), samplePattern(), 48, "today");
        return path;
    }

    // Offers a drag of these URLs to the window; true when it takes it.
    bool dragEnter(const QMimeData& data)
    {
        QDragEnterEvent enter(QPoint(400, 300), Qt::CopyAction, &data, Qt::LeftButton, {});
        // sendEvent delivers at once, so the window's answer is in the event when it returns.
        QCoreApplication::sendEvent(&form(), &enter);
        return enter.isAccepted();
    }

    void drop(const QMimeData& data)
    {
        // A drop counts only after an accepted drag. If this check fails, only this helper returns
        // and the calling test goes on to its own checks.
        QVERIFY(dragEnter(data));
        QDropEvent dropped(QPointF(400, 300), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&form(), &dropped);
        QVERIFY(dropped.isAccepted());
    }

    // The caller owns the data and must keep it through the drag and the drop, because the events
    // hold just a pointer to it.
    static std::unique_ptr<QMimeData> urls(const QList<QUrl>& list)
    {
        auto data = std::make_unique<QMimeData>();
        data->setUrls(list);
        return data;
    }

    // The empty pattern at the starting width, untouched.
    void expectFreshPattern()
    {
        QVERIFY(DotData == DotGrid());
        QCOMPARE(form().SpinEdit1->value(), 32);
    }

private slots:
    void init()
    {
        f = std::make_unique<FormFixture>();
        QVERIFY(f->exposed());
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
    }

    void cleanup()
    {
        // The window is destroyed before its files are deleted.
        f.reset();
        dir.reset();
    }

    void startupArgumentIsReadIntoTheWindow()
    {
        const QString path = writeSample(QStringLiteral("start.led"));
        ModalScript modals;
        // The first entry is the program's name and the second the file. The third must have no
        // effect, and no such file exists in the folder.
        form().OpenStartupFile({"tavix", path.toStdString(), "ignored.led"});
        QVERIFY2(modals.finished(), qPrintable(modals.report()));
        QVERIFY(DotData == samplePattern());
        QCOMPARE(form().SpinEdit1->value(), 48);
        const QPoint dot = FormFixture::centreOf(1, 1);
        // Checks the painted dot too, since correct data alone would not show that the window was
        // redrawn.
        QCOMPARE(f->colourAt(dot.x(), dot.y()), Red);

        // The file is where the history starts: Ctrl+Z has nothing to undo.
        QVERIFY(!form().UndoStack->canUndo());
        QTest::keyClick(&form(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(DotData == samplePattern());
        QCOMPARE(form().SpinEdit1->value(), 48);
        QCOMPARE(f->colourAt(dot.x(), dot.y()), Red);
    }

    void startupArgumentRelativeToTheWorkingFolderIsRead()
    {
        writeSample(QStringLiteral("here.led"));
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir->path()));
        form().OpenStartupFile({"tavix", "here.led"});
        // The old working folder is restored before the comparison. A failing QCOMPARE returns at
        // once and would otherwise leave the process in a folder that cleanup deletes.
        QDir::setCurrent(before);
        QCOMPARE(form().SpinEdit1->value(), 48);
    }

    void startupWithoutArgumentKeepsTheFreshWindow()
    {
        ModalScript modals;
        form().OpenStartupFile({"tavix"});
        // An argument list without even a program name must be accepted as well.
        form().OpenStartupFile({});
        // Gives a box or a read that was put off to the event loop time to show up before the
        // checks.
        QTest::qWait(50);
        QVERIFY2(modals.finished(), qPrintable(modals.report()));
        expectFreshPattern();
    }

    // Empty contents mean that the file is missing when it is read. The icon tells the two
    // failures apart: none for a file of the wrong format, critical for an I/O error.
    void unreadableFileIsReported_data()
    {
        QTest::addColumn<bool>("dropped");
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QMessageBox::Icon>("icon");

        const QString notPattern = QStringLiteral("Tavix形式のファイルではありません");
        const QString notFound = QStringLiteral("ファイルが見つかりません.");
        QTest::newRow("startup, not a pattern file")
            << false << QByteArray("hello\r\n") << notPattern << QMessageBox::NoIcon;
        QTest::newRow("startup, missing file") << false << QByteArray() << notFound
                                               << QMessageBox::Critical;
        // The first line differs from the real header "Tavix" only in its first letter, so this
        // row requires the comparison to respect case.
        QTest::newRow("dropped, not a pattern file")
            << true << QByteArray("tavix\r\n1111\r\n") << notPattern << QMessageBox::NoIcon;
        QTest::newRow("dropped, missing file") << true << QByteArray() << notFound
                                               << QMessageBox::Critical;
    }

    void unreadableFileIsReported()
    {
        QFETCH(bool, dropped);
        QFETCH(QByteArray, contents);
        QFETCH(QString, text);
        QFETCH(QMessageBox::Icon, icon);

        const QString path = at(QStringLiteral("file.led"));
        if (!contents.isEmpty())
            FileBytes::write(FileCommands::LocalPath(path), contents.toStdString());
        // Only the message about the wrong format has this caption, so it can be derived from the
        // icon and needs no column.
        const QString caption =
            icon == QMessageBox::NoIcon ? QStringLiteral("読み込み失敗") : QString();
        ModalScript modals;
        modals.then(Modal::acknowledge(text, caption, icon));
        if (dropped) {
            // A drop may name a file that is gone by the time it is read.
            FileBytes::write(FileCommands::LocalPath(path), contents.toStdString());
            auto data = urls({QUrl::fromLocalFile(path)});
            drop(*data);
            // The file is deleted after the drop event has returned, yet the error is still
            // expected. The row therefore passes only if the window reads the file later, from the
            // event loop.
            if (contents.isEmpty())
                QVERIFY(QFile::remove(path));
            QTRY_VERIFY2(modals.finished(), qPrintable(modals.report()));
        } else {
            // No polling here: OpenStartupFile returns only once the box has been shown and
            // closed.
            form().OpenStartupFile({"tavix", path.toStdString()});
            QVERIFY2(modals.finished(), qPrintable(modals.report()));
        }
        expectFreshPattern();
    }

    void droppedPatternFileIsReadIntoTheWindow()
    {
        auto data = urls({QUrl::fromLocalFile(writeSample(QStringLiteral("dropped.led")))});
        ModalScript modals;
        drop(*data);
        // Waits for the width to go from 32 to 48, the sign that the postponed read is done.
        QTRY_COMPARE(form().SpinEdit1->value(), 48);
        QVERIFY(DotData == samplePattern());
        QVERIFY2(modals.finished(), qPrintable(modals.report()));

        // A read after the start stays one entry of the history.
        QTest::keyClick(&form(), Qt::Key_Z, Qt::ControlModifier);
        // A single undo has to take back both the dots and the width, from 48 to 32.
        expectFreshPattern();
    }

    // The test creates none of the files under /tmp, so taking them cannot depend on their
    // existence. The folder row names a real folder, because only then can it be recognised as
    // one.
    void dragIsTakenOnlyWithOneLocalFile_data()
    {
        QTest::addColumn<QList<QUrl>>("offered");
        QTest::addColumn<bool>("taken");
        QTest::newRow("one pattern file") << QList<QUrl>{QUrl::fromLocalFile("/tmp/a.led")} << true;
        // The suffix does not matter during the drag. Whether the contents fit is decided when the
        // file is read.
        QTest::newRow("one file of another name")
            << QList<QUrl>{QUrl::fromLocalFile("/tmp/notes.txt")} << true;
        QTest::newRow("two files") << QList<QUrl>{QUrl::fromLocalFile("/tmp/a.led"),
                                                 QUrl::fromLocalFile("/tmp/b.led")}
                                   << false;
        QTest::newRow("remote file") << QList<QUrl>{QUrl("https://example.com/a.led")} << false;
        QTest::newRow("folder") << QList<QUrl>{QUrl::fromLocalFile(QDir::tempPath())} << false;
        QTest::newRow("no URL") << QList<QUrl>{} << false;
    }

    void dragIsTakenOnlyWithOneLocalFile()
    {
        QFETCH(QList<QUrl>, offered);
        QFETCH(bool, taken);
        auto data = urls(offered);
        // Every drag also carries a path as plain text. In the row without a URL this must not be
        // enough for the window to take it.
        data->setText(QStringLiteral("/tmp/a.led"));
        QCOMPARE(dragEnter(*data), taken);
        // Refusing one drag must not switch off drops for the next.
        QVERIFY(form().acceptDrops());
    }
};

QTEST_MAIN(OpenFileTest)
#include "OpenFileTest.moc"
