// Files that the window must neither wait on nor misname: FIFOs and
// devices, a read without end in sight, and names that are not UTF-8.
// Every read that could block runs under a watchdog.
#include "FormFixture.h"
#include "ModalScript.h"
#include "Watchdog.h"

#include "model/ToggleRecord.h"
#include "ui/document/PatternDocument.h"
#include "output/PatternFile.h"
#include "support/TempDir.h"
#include "ui/common/TSpinEdit.h"

#include <QDropEvent>
#include <QElapsedTimer>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QUndoStack>

#include <QUrl>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// The routes by which a path reaches the window: as a program argument, as a dropped URL, or
// through the file dialog of the Read command.
enum class Way { Startup, Dropped, Typed };

// Sets the two opposite corners of a pattern 40 wide and 16 high. Cells count from 1, so a file
// saved with a smaller width could not hold the second dot.
DotGrid samplePattern()
{
    DotGrid grid;
    grid.setCell(1, 1, true);
    grid.setCell(40, 16, true);
    return grid;
}

QUrl urlOf(const std::string& path)
{
    // Encodes the raw bytes, since a detour through QString would lose those that are not UTF-8. A
    // byte FF becomes %FF, and a literal "%41" becomes "%2541" and so does not turn into "A".
    // Slashes stay as they are to keep the path's structure.
    return QUrl::fromEncoded("file://" + QByteArray::fromStdString(path).toPercentEncoding("/"));
}

} // namespace

// Lets QtTest carry the enum in a table column. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Way)

class OddFilesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FormFixture> f;
    std::unique_ptr<TempDir> dir;

    TMainForm& form() { return f->form(); }

    // Sends the events in the order of a real drag, entering first and then dropping. Both are
    // delivered directly, so the accepted flags can be read at once.
    void drop(const std::string& path)
    {
        QMimeData data;
        data.setUrls({urlOf(path)});
        QDragEnterEvent enter(QPoint(400, 300), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&form(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent dropped(QPointF(400, 300), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&form(), &dropped);
        QVERIFY(dropped.isAccepted());
    }

    // Opens path the given way and waits until the scripted windows are done.
    void open(Way way, const std::string& path, ModalScript& modals)
    {
        switch (way) {
        case Way::Startup:
            form().OpenStartupFile({"tavix", path});
            break;
        case Way::Dropped:
            drop(path);
            break;
        case Way::Typed:
            // The path is not used on this route. The caller must already have queued a step in
            // modals that enters it in the file dialog.
            form().Read1->trigger();
            break;
        }
        // Polls with the event loop running, because a dropped file may be handled only after the
        // drop event has returned.
        QTRY_VERIFY2(modals.finished(), qPrintable(modals.report()));
    }

    // A refused file must leave nothing behind: no dots in the shared DotData, no new width and no
    // entry in the undo history.
    void expectFreshPattern()
    {
        QVERIFY(DotData == DotGrid());
        QCOMPARE(form().SpinEdit1->value(), 32);
        QVERIFY(!form().UndoStack->canUndo());
    }

private slots:
    void init()
    {
        f = std::make_unique<FormFixture>();
        QVERIFY(f->exposed());
        dir = std::make_unique<TempDir>();
    }

    void cleanup()
    {
        // The window goes before the folder, so that it does not outlive the files it was given.
        f.reset();
        dir.reset();
    }

    void fifoAndDeviceAreRefusedAtOnce_data()
    {
        QTest::addColumn<Way>("way");
        QTest::addColumn<bool>("fifo");
        QTest::newRow("FIFO on the command line") << Way::Startup << true;
        QTest::newRow("FIFO dropped") << Way::Dropped << true;
        QTest::newRow("FIFO typed into Read") << Way::Typed << true;
        QTest::newRow("zero device on the command line") << Way::Startup << false;
        QTest::newRow("zero device dropped") << Way::Dropped << false;
    }

    void fifoAndDeviceAreRefusedAtOnce()
    {
        QFETCH(Way, way);
        QFETCH(bool, fifo);
        const std::string path = dir->file(fifo ? "pipe.led" : "zero.led");
        // Opening a FIFO for reading normally blocks until a writer appears, and the zero device
        // never reaches an end. Making a device node needs the matching privilege on Linux,
        // without which those rows fail here.
        if (fifo)
            QCOMPARE(::mkfifo(path.c_str(), 0644), 0);
        else
            QCOMPARE(::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, 5)), 0);

        ModalScript modals;
        // Steps are queued in the order in which the windows open, so the file dialog comes before
        // the error box.
        if (way == Way::Typed)
            modals.then(Modal::choose(QString::fromStdString(path)));
        modals.then(Modal::acknowledge(QStringLiteral("通常のファイルではありません."), QString(),
                                       QMessageBox::Critical));
        const Watchdog watchdog(20s, "opening " + path);
        open(way, path, modals);
        expectFreshPattern();
        // The window is alive and paints.
        const QPoint dot = FormFixture::centreOf(1, 1);
        // Changing a dot after the refusal shows that commands still work. The colour is polled,
        // since painting happens later from the event loop.
        form().document()->push(std::make_unique<ToggleRecord>(1, 1));
        QTRY_COMPARE(f->colourAt(dot.x(), dot.y()), Red);
    }

    void namesThatAreNotUtf8AreOpened_data()
    {
        QTest::addColumn<Way>("way");
        QTest::addColumn<QByteArray>("name");
        // The first two names hold bytes that are not valid UTF-8. The third is valid, but its
        // "%41" would become "A" if the name were decoded once too often.
        const QByteArray names[] = {"\xFF\xFE.led", "latin1 \xE9t\xE9.led", "データ 100%41.led"};
        for (const QByteArray& name : names) {
            // The tag is percent-encoded so that it stays printable whatever bytes the name holds.
            QTest::addRow("command line: %s", name.toPercentEncoding().constData()) << Way::Startup << name;
            QTest::addRow("dropped: %s", name.toPercentEncoding().constData()) << Way::Dropped << name;
        }
    }

    void namesThatAreNotUtf8AreOpened()
    {
        QFETCH(Way, way);
        QFETCH(QByteArray, name);
        const std::string path = dir->file(name.toStdString());
        // The width 40 matches the rightmost dot of the sample and differs from the starting 32,
        // so the check of SpinEdit1 proves that the file was read.
        SavePatternFile(path, samplePattern(), 40, "today");
        ModalScript modals;
        open(way, path, modals);
        QTRY_COMPARE(form().SpinEdit1->value(), 40);
        QVERIFY(DotData == samplePattern());
    }

    void saveAndExportWriteStraightIntoFifoAndDevice_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<bool>("fifo");
        QTest::newRow("save into a FIFO") << true << true;
        QTest::newRow("export into a FIFO") << false << true;
        QTest::newRow("save into a null device") << true << false;
        QTest::newRow("export into a null device") << false << false;
    }

    // The bytes must go into the existing node. Writing a new file and renaming it over the path
    // would turn the FIFO or device into a regular file.
    void saveAndExportWriteStraightIntoFifoAndDevice()
    {
        QFETCH(bool, save);
        QFETCH(bool, fifo);
        const std::string path = dir->file(save ? "node.led" : "node.txt");
        if (fifo)
            QCOMPARE(::mkfifo(path.c_str(), 0644), 0);
        else
            QCOMPARE(::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0);
        // The reading end is opened first and without blocking. With a reader present the
        // program's open for writing does not wait, and the written bytes stay in the pipe until
        // they are read below.
        const int reader = fifo ? ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1;
        QVERIFY(!fifo || reader >= 0);

        ModalScript modals;
        modals.then(Modal::choose(QString::fromStdString(path))).then([](QWidget& prompt) {
            Modal::press(prompt, QMessageBox::Ok);
        });
        const Watchdog watchdog(20s, "writing into " + path);
        if (save)
            form().Save1->trigger();
        else
            form().Button1->click();
        QVERIFY2(modals.finished(), qPrintable(modals.report()));

        struct stat info {};
        // lstat looks at the node itself and would not follow a link put in its place.
        QCOMPARE(::lstat(path.c_str(), &info), 0);
        QVERIFY(fifo ? S_ISFIFO(info.st_mode) : S_ISCHR(info.st_mode));
        // One name in the folder means that no temporary file was left beside the node.
        QCOMPARE(dir->names().size(), std::size_t(1));
        if (fifo) {
            // Reading at most 63 bytes into the zeroed buffer keeps a terminator at the end, which
            // the QByteArray constructor needs.
            char bytes[64] = {};
            const ssize_t count = ::read(reader, bytes, sizeof bytes - 1);
            ::close(reader);
            QVERIFY(count > 0);
            QVERIFY(QByteArray(bytes).startsWith(save ? "Tavix\r\n#Date" : "\t.DB\t0b00000000"));
        }
    }

    // A read that takes long: the first data line of a sparse file of a
    // terabyte, far more than the test could read. After a third of a
    // second the progress dialog shows; Cancel ends the read and leaves
    // everything as it was.
    void longReadShowsProgressAndCancelChangesNothing()
    {
        const std::string path = dir->file("huge.led");
        FileBytes::write(path, "Tavix\r\n");
        // Extends the file to 2^40 bytes without storing them. The gap reads as zero bytes with no
        // line end, so the second line does not finish. The cast makes the shift happen in off_t,
        // as a 32-bit int would be too narrow.
        QCOMPARE(::truncate(path.c_str(), off_t(1) << 40), 0);
        // Set directly in the grid and not through the undo stack, so there is a dot to lose while
        // canUndo stays false.
        DotData.setCell(5, 5, true);
        const DotGrid before = DotData;

        QElapsedTimer clock;
        qint64 shownAfter = -1;
        ModalScript modals;
        // Runs while OpenPatternFile below is still busy, which is why the locals captured by
        // reference are still alive.
        modals.then([&](QWidget& window) {
            shownAfter = clock.elapsed();
            auto* progress = qobject_cast<QProgressDialog*>(&window);
            QVERIFY(progress);
            QCOMPARE(progress->windowTitle(), QStringLiteral("読み出し"));
            QCOMPARE(progress->labelText(), QStringLiteral("パターンファイルを読み込んでいます..."));
            auto* cancel = progress->findChild<QPushButton*>();
            QVERIFY(cancel);
            QCOMPARE(cancel->text(), QStringLiteral("キャンセル"));
            // The window behind the dialog still paints.
            QCOMPARE(f->colourAt(FormFixture::centreOf(5, 5).x(), FormFixture::centreOf(5, 5).y()), Red);
            cancel->click();
        });
        const Watchdog watchdog(30s, "reading a terabyte");
        clock.start();
        QVERIFY(!form().OpenPatternFile(path));
        QVERIFY2(modals.finished(), qPrintable(modals.report()));
        // The bound lies a little under the third of a second. It also fails for the initial -1,
        // which remains if the dialog never showed.
        QVERIFY2(shownAfter >= 300, qPrintable(QString::number(shownAfter)));
        QVERIFY(DotData == before);
        QCOMPARE(form().SpinEdit1->value(), 32);
        QVERIFY(!form().UndoStack->canUndo());
    }
};

QTEST_MAIN(OddFilesTest)
#include "OddFilesTest.moc"
