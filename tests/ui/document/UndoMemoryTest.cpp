#include "FormFixture.h"

#include "ui/common/TSpinEdit.h"

#include <QAction>
#include <QUndoStack>

#include <malloc.h>

namespace {

// Bytes the C library has handed out and not yet taken back, through
// malloc and operator new alike.
std::size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

enum class Kind { Toggle, InsertColumn, InsertEight, New };

} // namespace

Q_DECLARE_METATYPE(Kind)

// What the history holds, measured as the heap it gives back when cleared.
class UndoMemoryTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FormFixture> f;

    TMainForm& form() { return f->form(); }

    void edit(Kind kind, int i)
    {
        switch (kind) {
        case Kind::Toggle:
            QTest::mouseClick(&f->client(), Qt::LeftButton, {},
                              FormFixture::centreOf(1 + i % 30, 1 + i % 16));
            return;
        case Kind::InsertColumn:
            form().N4->trigger();
            return;
        case Kind::InsertEight:
            form().N81->trigger();
            return;
        case Kind::New:
            form().N1->trigger();
            return;
        }
    }

private slots:
    void init()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the sanitizer's allocator keeps its own accounts");
#endif
        f = std::make_unique<FormFixture>();
        QVERIFY(f->exposed());
    }
    void cleanup() { f.reset(); }

    void entriesCostWhatTheirEditTouched_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("entries");
        QTest::addColumn<qsizetype>("atLeast");
        QTest::addColumn<qsizetype>("atMost");
        // A toggle keeps a cell's place, an insert up to eight columns of 16
        // cells; a whole-grid change one 32 KiB grid, not two. A thousand
        // toggles, a full history of them, stay under 1 MiB.
        QTest::newRow("toggle") << Kind::Toggle << 1000 << qsizetype(1000 * 8)
                                << qsizetype(1024 * 1024);
        QTest::newRow("insert a column") << Kind::InsertColumn << 1000 << qsizetype(1000 * 16)
                                         << qsizetype(1000 * 1024);
        QTest::newRow("insert eight columns") << Kind::InsertEight << 200 << qsizetype(200 * 128)
                                              << qsizetype(200 * 1024);
        QTest::newRow("new") << Kind::New << 50 << qsizetype(50 * 32768)
                             << qsizetype(50 * (32768 + 1024));
    }

    void entriesCostWhatTheirEditTouched()
    {
        QFETCH(Kind, kind);
        QFETCH(int, entries);
        QFETCH(qsizetype, atLeast);
        QFETCH(qsizetype, atMost);
        Click.record(5, 4);
        for (int i = 0; i < entries; ++i)
            edit(kind, i);
        QCoreApplication::processEvents();
        QCOMPARE(form().UndoStack->count(), entries);

        const std::size_t held = heapInUse();
        form().UndoStack->clear();
        const std::size_t freed = held - heapInUse();
        qInfo("%d entries hold %zu bytes, %zu each", entries, freed, freed / std::size_t(entries));
        QVERIFY(freed >= std::size_t(atLeast));
        QVERIFY(freed <= std::size_t(atMost));
    }
};

QTEST_MAIN(UndoMemoryTest)
#include "UndoMemoryTest.moc"
