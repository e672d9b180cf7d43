#include "ModalScript.h"
#include "TemporarySettings.h"
#include "Watchdog.h"

#include "support/FixtureFonts.h"
#include "support/TempDir.h"
#include "text/FontCache.h"
#include "ui/text/InstalledFontList.h"
#include "ui/text/TextEntryDialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSemaphore>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>
#include <filesystem>
#include <mutex>

// The installed fonts' list, filled on its own thread: the text dialog
// opens and works before the bitmap fonts are read, takes them as they
// come, and a later run reads only the fonts that are new or changed. The
// X11 folder is a fixture folder of the test fonts (cells of 6 + 2 rows,
// from their FONT_ASCENT and FONT_DESCENT).
namespace {

template <class Child>
Child& child(QWidget& window, const char* name)
{
    auto* found = window.findChild<Child*>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return *found;
}

QStringList fontsListed(QWidget& dialog)
{
    auto& list = child<QComboBox>(dialog, "FontList");
    QStringList fonts;
    for (int i = 0; i < list.count(); ++i)
        fonts << list.itemData(i).toString();
    return fonts;
}

// root/misc with the test fonts, a file that is no font and a font whose
// cell is 22 rows.
class FontFolder {
public:
    FontFolder()
    {
        std::filesystem::create_directory(root.file("misc"));
        for (const char* name : {"small.bdf", "small.pcf", "small-lsb.pcf.gz"})
            std::filesystem::copy_file(FixtureFonts::path(name), file(name));
        FileBytes::write(file("notes.pcf"), "no font\n");
        std::string tall = FileBytes::read(FixtureFonts::path("small.bdf"));
        tall.replace(tall.find("FONT_ASCENT 6"), 13, "FONT_ASCENT 20");
        FileBytes::write(file("tall.bdf"), tall);
    }

    std::string file(const char* name) const { return root.file(std::string("misc/") + name); }
    QString font(const char* name) const { return QString::fromStdString(file(name)); }

    TempDir root;
};

const InstalledFonts::Entry Outline{"IPAGothic Regular", "IPAGothic", true};

// Counts the fonts it reads, and which.
struct CountingReads {
    std::mutex mutex;
    std::vector<std::string> paths;

    InstalledFonts::CellRows reader()
    {
        return [this](const std::string& path) {
            {
                std::lock_guard lock(mutex);
                paths.push_back(path);
            }
            return InstalledFonts::cellRowsOf(path);
        };
    }
    std::size_t count()
    {
        std::lock_guard lock(mutex);
        return paths.size();
    }
};

} // namespace

class InstalledFontListTest : public QObject {
    Q_OBJECT

    TemporarySettings storedSettings;

    InstalledFontList::Sources sources(const FontFolder& folder, InstalledFonts::CellRows cellRows,
                                       const std::string& cacheFile)
    {
        return {[] { return std::vector<InstalledFonts::Entry>{Outline}; }, folder.root.path(), std::move(cellRows),
                cacheFile};
    }

    std::vector<InstalledFonts::Entry> listed(InstalledFontList& list)
    {
        list.start();
        [&] { QTRY_VERIFY_WITH_TIMEOUT(list.complete(), 30000); }();
        return list.entries();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(storedSettings.isValid());
    }

    void theDialogWorksBeforeTheBitmapFontsAreRead()
    {
        FontFolder folder;
        // Each bitmap font waits until the test lets it be read; never
        // longer than the watchdog's limit.
        QSemaphore mayRead;
        const auto held = [&mayRead](const std::string& path) {
            if (!mayRead.tryAcquire(1, 20000))
                return std::optional<int>();
            return InstalledFonts::cellRowsOf(path);
        };
        const Watchdog watchdog(std::chrono::seconds(60), "the held listing");
        InstalledFontList list(sources(folder, held, {}));
        list.start();
        FontCache fonts;
        TextEntryDialog dialog(fonts, 32, 1, nullptr, list.entries());
        connect(&list, &InstalledFontList::added, &dialog, &TextEntryDialog::addInstalled);
        ModalScript modals;
        modals.then([&](QWidget& window) {
            QCOMPARE(&window, &dialog);
            // Open, with the outline faces, no bitmap font read yet, and the
            // default font drawing.
            QTRY_VERIFY(fontsListed(dialog).contains(QStringLiteral("IPAGothic")));
            QCOMPARE(fontsListed(dialog), (QStringList{QString(), QStringLiteral("IPAGothic")}));
            QVERIFY(!list.complete());
            child<QLineEdit>(dialog, "TextEdit").setText(QStringLiteral("A"));
            QVERIFY(dialog.okButton()->isEnabled());
            // The first font read joins the list while the dialog is open,
            // and can be chosen (by path, notes.pcf comes first).
            mayRead.release(2);
            QTRY_VERIFY_WITH_TIMEOUT(fontsListed(dialog).contains(folder.font("small-lsb.pcf.gz")), 20000);
            auto& list = child<QComboBox>(dialog, "FontList");
            const int index = list.findData(folder.font("small-lsb.pcf.gz"));
            QCOMPARE(list.itemText(index), QStringLiteral("small-lsb.pcf.gz (8 ドット)"));
            list.setCurrentIndex(index);
            emit list.activated(index);
            QCOMPARE(dialog.chain(), std::vector<std::string>{folder.file("small-lsb.pcf.gz")});
            QVERIFY(dialog.okButton()->isEnabled());
            dialog.reject();
        });
        dialog.exec();
        // Whatever the script did, the listing may go on.
        mayRead.release(100);
        QVERIFY2(modals.finished(), qPrintable(modals.report()));
        // The rest comes, the 22-row font and the file that is no font left out.
        QTRY_VERIFY_WITH_TIMEOUT(list.complete(), 20000);
        QCOMPARE(list.entries().size(), std::size_t(4));
        QCOMPARE(list.entries()[3].font, folder.file("small.pcf"));
    }

    void aLaterRunReadsOnlyNewOrChangedFonts()
    {
        FontFolder folder;
        TempDir cacheFolder;
        const std::string cacheFile = cacheFolder.file("tavix/bitmap-font-cells.txt");
        const std::vector<InstalledFonts::Entry> expected{
            Outline,
            {"small-lsb.pcf.gz (8 ドット)", folder.file("small-lsb.pcf.gz"), false},
            {"small.bdf (8 ドット)", folder.file("small.bdf"), false},
            {"small.pcf (8 ドット)", folder.file("small.pcf"), false},
        };
        const auto same = [](const std::vector<InstalledFonts::Entry>& a, const std::vector<InstalledFonts::Entry>& b) {
            return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
                return x.label == y.label && x.font == y.font && x.outline == y.outline;
            });
        };
        {
            CountingReads reads;
            InstalledFontList first(sources(folder, reads.reader(), cacheFile));
            QVERIFY(same(listed(first), expected));
            QCOMPARE(reads.count(), std::size_t(5));
        }
        QVERIFY(std::filesystem::is_regular_file(cacheFile));
        {
            CountingReads reads;
            InstalledFontList again(sources(folder, reads.reader(), cacheFile));
            QVERIFY(same(listed(again), expected));
            QCOMPARE(reads.count(), std::size_t(0));
        }
        // A font replaced by another (the 22-row one under small.bdf's name).
        std::filesystem::copy_file(folder.file("tall.bdf"), folder.file("small.bdf"),
                                   std::filesystem::copy_options::overwrite_existing);
        {
            CountingReads reads;
            InstalledFontList changed(sources(folder, reads.reader(), cacheFile));
            const std::vector<InstalledFonts::Entry> entries = listed(changed);
            QVERIFY(same(entries, {expected[0], expected[1], expected[3]}));
            QCOMPARE(reads.paths, std::vector<std::string>{folder.file("small.bdf")});
        }
        // A cache that is no cache: every font read again.
        FileBytes::write(cacheFile, "garbage\n1\t2\n");
        CountingReads reads;
        InstalledFontList fresh(sources(folder, reads.reader(), cacheFile));
        QCOMPARE(listed(fresh).size(), std::size_t(3));
        QCOMPARE(reads.count(), std::size_t(5));
    }

    void aListTakenDownWhileReadingStopsBetweenFiles()
    {
        FontFolder folder;
        QSemaphore started;
        std::atomic<int> reads = 0;
        const Watchdog watchdog(std::chrono::seconds(60), "taking the list down");
        {
            // The first font's read lasts until the list is taken down.
            InstalledFontList list(sources(
                folder,
                [&](const std::string& path) {
                    ++reads;
                    started.release();
                    while (!QThread::currentThread()->isInterruptionRequested())
                        QThread::msleep(5);
                    return InstalledFonts::cellRowsOf(path);
                },
                {}));
            list.start();
            QVERIFY(started.tryAcquire(1, 20000));
        }
        // The file being read was finished; no other was begun.
        QCOMPARE(reads.load(), 1);
    }
};

QTEST_MAIN(InstalledFontListTest)
#include "InstalledFontListTest.moc"
