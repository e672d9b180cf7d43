/*
 * Tests undo and redo through the real main window: edits are made with mouse, keys and menu
 * actions, and the history is walked by shortcut or directly. The usual path is to fill DotData,
 * set width and scroll position with startAt(), let prepare() record a cell, take a State, run
 * act(), and compare states after undo and redo. DotData and Click are shared with the window and
 * not owned by the tests. Further tests cover how entries merge or drop out, when shortcuts apply,
 * and which areas are repainted.
 */
#include "FormFixture.h"
#include "PaintSpy.h"

#include "output/PatternFile.h"
#include "support/GridText.h"
#include "support/TempDir.h"
#include "ui/common/FileCommands.h"
#include "ui/common/TSpinEdit.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

// The pattern and its width as the window holds them.
struct State {
    // A copy of all the grid's bytes, so dots beyond the width are compared too.
    std::vector<std::uint8_t> cells;
    int width = 0;

    friend bool operator==(const State&, const State&) = default;
};

State stateOf(const TMainForm& form)
{
    // The width is read from the spinner, which also shows that undo and redo bring the control up
    // to date.
    return {{DotData.bytes().begin(), DotData.bytes().end()}, form.SpinEdit1->value()};
}

// Where two states part, for a failure message.
QByteArray difference(const State& actual, const State& expected)
{
    // The width is named first, since one wrong width often explains many wrong cells.
    if (actual.width != expected.width)
        return "width " + QByteArray::number(actual.width) + " instead of "
               + QByteArray::number(expected.width);
    // Cells lie column by column with 16 rows each: index 37 gives 37 / 16 + 1 = column 3 and 37 %
    // 16 + 1 = row 6.
    for (std::size_t i = 0; i < actual.cells.size(); ++i)
        if (actual.cells[i] != expected.cells[i])
            return "cell column " + QByteArray::number(int(i / 16) + 1) + " row "
                   + QByteArray::number(int(i % 16) + 1) + " differs";
    return "none";
}

// A macro, because QVERIFY2 returns from the function it stands in; inside a helper it would end
// the helper and not the test. Both arguments appear twice, so they must have no side effects.
#define COMPARE_STATE(actual, expected)                                                        \
    QVERIFY2((actual) == (expected), difference((actual), (expected)).constData())

// Scroll positions run 0..W, one column a step, after any change of W.
#define VERIFY_SCROLL_VALID(form)                                                              \
    do {                                                                                       \
        QCOMPARE((form).ScrollBar1->maximum(), (form).SpinEdit1->value());                     \
        QVERIFY((form).ScrollBar1->value() <= (form).ScrollBar1->maximum());                   \
    } while (false)

// A ".led" file whose data lines have the given lengths, each dot drawn
// from random.
std::string patternBytes(std::mt19937& random, const std::vector<int>& lengths,
                         std::string_view firstLine = PatternFile::FirstLine)
{
    std::string bytes = std::string(firstLine) + "\r\n#Date2024/05/01\r\n#X : 0 Y : 16\r\n";
    // A length of 0 gives an empty data line, which is a case of its own for the reader.
    for (const int length : lengths) {
        for (int j = 0; j < length; ++j)
            bytes += (random() & 1u) ? '1' : '0';
        bytes += "\r\n";
    }
    return bytes + "#END\r\n";
}

// Kinds that differ only in their starting point, such as InsertColumn and
// InsertColumnBeyondWidth, share an action in act() and part ways in prepare().
enum class Edit {
    Toggle,
    InsertAbove,
    InsertBelow,
    InsertColumn,
    InsertColumnBeyondWidth,
    InsertEight,
    InsertEightBeyondWidth,
    InsertEightAtMaximumWidth,
    New,
    Read,
    ReadFile,
    WidthSteps,
    NarrowBelowScrollPosition,
    WidthClampedOnFocusLoss,
};

} // namespace

// Lets an Edit be a column of a QTest data table. Qt wants this at global scope, hence after the
// unnamed namespace.
Q_DECLARE_METATYPE(Edit)

class UndoHistoryTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FormFixture> f;
    // Lives as long as the test object and is removed with it; the window is made anew for each
    // test.
    QTemporaryDir folder;

    TMainForm& form() { return f->form(); }
    QUndoStack& history() { return *f->form().UndoStack; }

    // Takes pattern coordinates from 1 and allows for the present scroll position. The cell has to
    // be in view, or the click lands elsewhere.
    void leftClick(int column, int row)
    {
        QTest::mouseClick(&f->client(), Qt::LeftButton, {},
                          FormFixture::centreOf(column, row, form().ScrollBar1->value()));
    }
    void recordCell(int column, int row)
    {
        QTest::mousePress(&f->client(), Qt::RightButton, {},
                          FormFixture::centreOf(column, row, form().ScrollBar1->value()));
        // Catches a cell out of view here rather than in the insert that relies on it. A failure
        // leaves only this helper, though the test is marked as failed.
        QCOMPARE(Click, (RecordedCell{column, row}));
    }
    // One key press moves the width by 8, so three Up keys take 32 to 56.
    void stepWidth(Qt::Key key, int times)
    {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(form().SpinEdit1, key);
    }
    // Reads pattern bytes over the present pattern as the read command does.
    bool read(const std::string& bytes)
    {
        // The bytes are read into a copy, so a text that is no pattern file leaves DotData as it
        // was.
        auto loaded = std::make_unique<DotGrid>(DotData);
        const PatternReadResult result = ReadPatternBytes(bytes, *loaded);
        if (result.status != PatternReadStatus::Loaded)
            return false;
        form().ApplyReadPattern(*loaded, result.width);
        return true;
    }
    // A file in a folder of the test's own with the given bytes.
    QString writeFile(const std::string& bytes)
    {
        const QString path = folder.filePath(QStringLiteral("pattern.led"));
        FileBytes::write(FileCommands::LocalPath(path), bytes);
        return path;
    }
    // Writes past the history: no entry is made, and older entries would no longer fit the grid.
    // Callers go on to startAt(), which clears them.
    void fillRandomly(unsigned seed) { DotData = GridText::random(seed, 3); }
    // Sets up the width and scroll position and forgets how they came to be.
    void startAt(int width, int scroll = 0)
    {
        // The width comes first because it sets the scroll bar's maximum. With the width still at
        // 32, a scroll position of 280 would be cut down to 32.
        form().SpinEdit1->setValue(width);
        form().ScrollBar1->setValue(scroll);
        // The width change above may have made an entry; the tests count from zero.
        history().clear();
    }

    // What an edit needs before it runs and is not part of it: the recorded
    // cell, or a width that leaves the recorded cell beyond it.
    void prepare(Edit edit)
    {
        switch (edit) {
        case Edit::InsertAbove:
        case Edit::InsertBelow:
            recordCell(3, 9);
            return;
        case Edit::InsertColumn:
        case Edit::InsertEight:
            recordCell(6, 2);
            return;
        case Edit::InsertColumnBeyondWidth:
            // Column 30 can be clicked while the width is 32. Narrowing to 24 afterwards leaves
            // the recorded cell six columns beyond the pattern.
            recordCell(30, 2);
            startAt(24);
            return;
        case Edit::InsertEightBeyondWidth:
            recordCell(30, 16);
            startAt(16);
            return;
        case Edit::InsertEightAtMaximumWidth:
            // Column 2044 is out of view at scroll position 0, so the cell is recorded without a
            // mouse press. Fewer than eight columns lie to the right of it at width 2048.
            Click.record(2044, 7);
            return;
        case Edit::WidthClampedOnFocusLoss:
            form().SpinEdit1->setFocus();
            QTRY_VERIFY(form().SpinEdit1->hasFocus());
            // Puts the cursor before the first digit without selecting anything, so that the
            // Delete key in act() removes just the 3 of 32.
            form().SpinEdit1->lineEdit()->home(false);
            return;
        default:
            return;
        }
    }

    void act(Edit edit)
    {
        // There is no default branch, so the compiler can warn when a new kind of edit is not
        // handled.
        switch (edit) {
        case Edit::Toggle:
            leftClick(5, 4);
            return;
        case Edit::InsertAbove:
            form().N2->trigger();
            return;
        case Edit::InsertBelow:
            form().N3->trigger();
            return;
        case Edit::InsertColumn:
        case Edit::InsertColumnBeyondWidth:
            form().N4->trigger();
            return;
        case Edit::InsertEight:
        case Edit::InsertEightBeyondWidth:
        case Edit::InsertEightAtMaximumWidth:
            form().N81->trigger();
            return;
        case Edit::New:
            form().N1->trigger();
            return;
        case Edit::Read: {
            // A fixed seed gives the same dots in each run. The longest line has 250 dots, fewer
            // than the scroll position of 280 that the table starts this edit with.
            std::mt19937 random(7);
            QVERIFY(read(patternBytes(random, {100, 3, 250, 0, 40})));
            return;
        }
        case Edit::ReadFile: {
            std::mt19937 random(8);
            QVERIFY(form().OpenPatternFile(writeFile(patternBytes(random, {64, 64, 9}))));
            return;
        }
        case Edit::WidthSteps:
            stepWidth(Qt::Key_Up, 3);
            return;
        case Edit::NarrowBelowScrollPosition:
            // Goes from 64 to 48, which is below the scroll position of 60 set in the table.
            stepWidth(Qt::Key_Down, 2);
            return;
        case Edit::WidthClampedOnFocusLoss:
            // "32" loses its 3 and reads 2 until the focus leaves.
            QTest::keyClick(form().SpinEdit1, Qt::Key_Delete);
            // The spinner takes on the 2 at once, and leaving it raises that to 8. The caller
            // expects a single entry for all this, whose undo leads back to 32.
            QCOMPARE(form().SpinEdit1->value(), 2);
            form().ScrollBar1->setFocus();
            QTRY_COMPARE(form().SpinEdit1->lineEdit()->text(), QStringLiteral("8"));
            return;
        }
    }

private slots:
    void init()
    {
        f = std::make_unique<FormFixture>();
        QVERIFY(f->exposed());
        // A window shortcut fires only in the active window, so the tests that press Ctrl+Z depend
        // on this wait.
        form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form()));
        // Keeps the focus off the width spinner, so that a test which needs it there moves it on
        // purpose.
        form().ScrollBar1->setFocus();
        QVERIFY(history().count() == 0);
    }
    void cleanup() { f.reset(); }

    // Each row names the edit, the starting width and the starting scroll position. Some positions
    // are chosen so that the edit makes the width smaller than them.
    void eachEditUndoneAloneRestoresItsBeforeState_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("scroll");
        QTest::newRow("toggle") << Edit::Toggle << 32 << 0;
        QTest::newRow("insert above") << Edit::InsertAbove << 32 << 0;
        QTest::newRow("insert below") << Edit::InsertBelow << 32 << 0;
        QTest::newRow("insert a column") << Edit::InsertColumn << 32 << 0;
        QTest::newRow("insert a column beyond the width")
            << Edit::InsertColumnBeyondWidth << 32 << 0;
        QTest::newRow("insert eight columns") << Edit::InsertEight << 32 << 0;
        QTest::newRow("insert eight columns beyond the width")
            << Edit::InsertEightBeyondWidth << 32 << 0;
        QTest::newRow("insert eight columns at 2048")
            << Edit::InsertEightAtMaximumWidth << 2048 << 0;
        QTest::newRow("new") << Edit::New << 296 << 100;
        QTest::newRow("read") << Edit::Read << 296 << 280;
        QTest::newRow("read a file") << Edit::ReadFile << 32 << 0;
        QTest::newRow("width steps") << Edit::WidthSteps << 32 << 20;
        QTest::newRow("narrowing below the scroll position")
            << Edit::NarrowBelowScrollPosition << 64 << 60;
        QTest::newRow("width clamped when the focus leaves")
            << Edit::WidthClampedOnFocusLoss << 32 << 30;
    }

    void eachEditUndoneAloneRestoresItsBeforeState()
    {
        QFETCH(Edit, edit);
        QFETCH(int, width);
        QFETCH(int, scroll);
        fillRandomly(11);
        startAt(width, scroll);
        prepare(edit);
        // Taken after prepare(), which may itself narrow the width. Taken earlier, the state would
        // hold 32 where the undo rightly restores 24.
        const State before = stateOf(form());

        act(edit);
        const State after = stateOf(form());
        // An edit without effect would pass all the comparisons below and prove nothing.
        QVERIFY2(!(after == before), "the edit changed nothing");
        QCOMPARE(history().count(), 1);

        history().undo();
        COMPARE_STATE(stateOf(form()), before);
        VERIFY_SCROLL_VALID(form());
        history().redo();
        COMPARE_STATE(stateOf(form()), after);
        VERIFY_SCROLL_VALID(form());
        // The second undo shows that the redo has left the entry able to restore the state again.
        history().undo();
        COMPARE_STATE(stateOf(form()), before);
    }

    // 500 edits of every kind through the window's own handlers, with the
    // recorded cell sometimes left beyond a narrowed width. The history
    // (limit 1,000) holds them all; undoing by Ctrl+Z passes back through
    // every state the edits went through, and redoing by Ctrl+Y and
    // Ctrl+Shift+Z forward again.
    void randomEditsUndoAndRedoThroughEveryState()
    {
        std::mt19937 random(20240501);
        // Both bounds are included.
        const auto pick = [&](int low, int high) {
            return std::uniform_int_distribution<int>(low, high)(random);
        };
        fillRandomly(3);
        startAt(64);
        // Maps a position in the history to the state the window had there; position 0 is the
        // state before any edit.
        std::map<int, State> states{{0, stateOf(form())}};
        std::map<Edit, int> counts;

        for (int done = 0; done < 500;) {
            const int width = form().SpinEdit1->value();
            // About one turn in ten only scrolls. That is no edit, so it is not counted and no
            // state is stored.
            if (pick(0, 9) == 0) {
                form().ScrollBar1->setValue(pick(0, width));
                continue;
            }
            const int scroll = form().ScrollBar1->value();
            // At most 34 columns can be clicked, fewer near the right end: width 64 at scroll
            // position 40 leaves 24, columns 41 to 64. Scrolled to the very end, none are left.
            const int shown = std::min(width - scroll, 34);
            const int roll = pick(0, 99);
            Edit edit = Edit::Toggle;
            // With no column in view, a roll below 40 falls through to the inserts, which can work
            // on a cell recorded earlier.
            if (roll < 40 && shown > 0) {
                leftClick(scroll + pick(1, shown), pick(1, 16));
            } else if (roll < 70) {
                // An insert acts on the cell recorded last, sometimes long
                // before and at a larger width.
                if (shown > 0 && (pick(0, 2) != 0 || Click.isNone()))
                    recordCell(scroll + pick(1, shown), pick(1, 16));
                edit = std::array{Edit::InsertAbove, Edit::InsertBelow, Edit::InsertColumn,
                                  Edit::InsertEight}[std::size_t(pick(0, 3))];
                act(edit);
            } else if (roll < 85) {
                edit = Edit::WidthSteps;
                stepWidth(pick(0, 1) ? Qt::Key_Up : Qt::Key_Down, pick(1, 4));
            } else if (roll < 90) {
                edit = Edit::New;
                form().N1->trigger();
            } else {
                edit = Edit::Read;
                // Up to 17 lines is one more than the grid has rows, and lengths up to 2100 go
                // beyond the maximum width of 2048, so the reader also meets input that does not
                // fit.
                std::vector<int> lengths(std::size_t(pick(0, 17)));
                for (int& length : lengths)
                    length = pick(0, 5) == 0 ? pick(0, 2100) : pick(0, 80);
                // In about one read out of ten the first line ends in a blank. That is no pattern
                // file, and the read must refuse it and change nothing.
                const bool patternFile = pick(0, 9) != 0;
                QCOMPARE(read(patternBytes(random, lengths, patternFile ? "Tavix" : "Tavix ")),
                         patternFile);
            }
            ++done;
            ++counts[edit];
            // Overwrites on purpose. Width steps in a row merge and keep the position, so its
            // state has to become the latest one; steps that cancel out move the position back by
            // one, and the next entry replaces the old state.
            states[history().index()] = stateOf(form());
            QVERIFY(history().index() == history().count());
        }
        // Guards against a random sequence that hardly tries one of the kinds.
        for (const Edit edit : {Edit::Toggle, Edit::InsertAbove, Edit::InsertBelow,
                                Edit::InsertColumn, Edit::InsertEight, Edit::WidthSteps,
                                Edit::New, Edit::Read})
            QVERIFY(counts[edit] > 5);
        const int entries = history().count();
        // Merged width steps, refused reads and inserts without a cell add no entry, so there are
        // fewer entries than the 500 edits.
        QVERIFY(entries > 300);
        const State end = stateOf(form());

        while (history().canUndo()) {
            QTest::keyClick(&form(), Qt::Key_Z, Qt::ControlModifier);
            // The position grows by one at most with an edit, so a state is stored for each
            // position on the way back.
            COMPARE_STATE(stateOf(form()), states.at(history().index()));
            VERIFY_SCROLL_VALID(form());
        }
        QCOMPARE(history().index(), 0);
        COMPARE_STATE(stateOf(form()), states.at(0));

        while (history().canRedo()) {
            // Alternates the two redo shortcuts: even positions use Ctrl+Shift+Z, odd ones Ctrl+Y.
            if (history().index() % 2)
                QTest::keyClick(&form(), Qt::Key_Y, Qt::ControlModifier);
            else
                QTest::keyClick(&form(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            COMPARE_STATE(stateOf(form()), states.at(history().index()));
        }
        QCOMPARE(history().index(), entries);
        COMPARE_STATE(stateOf(form()), end);
    }

    void shortcutsWalkTheHistory_data()
    {
        QTest::addColumn<QKeyCombination>("keys");
        QTest::addColumn<bool>("undoes");
        QTest::newRow("Ctrl+Z undoes") << (Qt::ControlModifier | Qt::Key_Z) << true;
        QTest::newRow("Ctrl+Shift+Z redoes")
            << (Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z) << false;
        QTest::newRow("Ctrl+Y redoes") << (Qt::ControlModifier | Qt::Key_Y) << false;
    }

    void shortcutsWalkTheHistory()
    {
        QFETCH(QKeyCombination, keys);
        QFETCH(bool, undoes);
        // Two dots make two entries, so the check on the first dot at the end shows that one key
        // press moves one step only.
        leftClick(2, 2);
        leftClick(3, 3);
        QVERIFY(DotData.cell(3, 3));
        // A redo needs something undone; the rows for undo start from both dots switched on.
        if (!undoes) {
            history().undo();
            QVERIFY(!DotData.cell(3, 3));
        }
        QTest::keyClick(&form(), keys.key(), keys.keyboardModifiers());
        QCOMPARE(DotData.cell(3, 3), !undoes);
        QVERIFY(DotData.cell(2, 2));
    }

    void shortcutsBelongToTheWindowAndToNoMenu()
    {
        // A shortcut works only if its action is attached to a widget. With no menu holding these
        // two, the window itself has to.
        QVERIFY(form().actions().contains(form().Undo1));
        QVERIFY(form().actions().contains(form().Redo1));
        for (QAction* action : {form().Undo1, form().Redo1}) {
            QCOMPARE(action->shortcutContext(), Qt::WindowShortcut);
            QVERIFY(!form().File1->actions().contains(action));
            QVERIFY(!form().PopupMenu1->actions().contains(action));
            QVERIFY(!form().menuBar()->actions().contains(action));
        }
        // Undo is compared with the platform's whole list. The platform's redo keys differ between
        // systems, so the two wanted ones are looked for by name.
        QCOMPARE(form().Undo1->shortcuts(), QKeySequence::keyBindings(QKeySequence::Undo));
        QVERIFY(form().Redo1->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));
        QVERIFY(form().Redo1->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Y)));
        QCOMPARE(history().undoLimit(), 1000);
    }

    // A line edit has its own undo on the same keys and would normally take them while it has the
    // focus; the window's history has to win here.
    void undoShortcutReachesTheHistoryFromTheWidthSpinner()
    {
        leftClick(2, 2);
        stepWidth(Qt::Key_Up, 2);
        form().SpinEdit1->setFocus();
        QTRY_VERIFY(form().SpinEdit1->hasFocus());
        QTest::keyClick(form().SpinEdit1, Qt::Key_Z, Qt::ControlModifier);
        // Both width steps are one entry, so the first key press goes from 48 straight to 32 and
        // the second one reaches the dot.
        QCOMPARE(form().SpinEdit1->value(), 32);
        QTest::keyClick(form().SpinEdit1, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!DotData.cell(2, 2));
        QTest::keyClick(form().SpinEdit1, Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(DotData.cell(2, 2));
    }

    void shortcutDoesNotFireWhileAModalBoxIsOpen()
    {
        leftClick(2, 2);
        bool boxShown = false;
        bool cellDuringBox = false;
        // ShowErrorBox() does not return while its box is open, so the key press is queued
        // beforehand and runs in the box's own event loop.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            // A failed QVERIFY in here leaves only the lambda, so the test checks this flag
            // afterwards.
            boxShown = true;
            QTest::keyClick(&form(), Qt::Key_Z, Qt::ControlModifier);
            // Noted before the box closes; the dot still being on means the key did not undo it.
            cellDuringBox = DotData.cell(2, 2);
            box->accept();
        });
        form().ShowErrorBox("I/O エラー");
        QVERIFY(boxShown);
        QVERIFY(cellDuringBox);
        // The same key reaches the history once the window is active again.
        form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form()));
        QTest::keyClick(&form(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!DotData.cell(2, 2));
    }

    void readThatFindsNoPatternFileMakesNoEntry()
    {
        leftClick(2, 2);
        const State before = stateOf(form());
        bool boxShown = false;
        // Closes the error box from inside its event loop; OpenPatternFile() would otherwise wait
        // for a user.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            boxShown = true;
            box->accept();
        });
        QVERIFY(!form().OpenPatternFile(writeFile("LED\r\n1111\r\n")));
        QVERIFY(boxShown);
        COMPARE_STATE(stateOf(form()), before);
        // The one entry is the click at the start.
        QCOMPARE(history().count(), 1);
        QVERIFY(!history().canRedo());
    }

    void successiveSpinnerStepsMakeOneEntry()
    {
        stepWidth(Qt::Key_Up, 3);
        QCOMPARE(history().count(), 1);
        stepWidth(Qt::Key_Down, 1);
        QCOMPARE(history().count(), 1);
        history().undo();
        QCOMPARE(form().SpinEdit1->value(), 32);
        history().redo();
        // 32 + 3 * 8 - 8 = 48: the redo goes to the end of the merged entry and does not visit 56.
        QCOMPARE(form().SpinEdit1->value(), 48);

        // Another edit in between starts a new entry.
        leftClick(1, 1);
        stepWidth(Qt::Key_Up, 1);
        // Width, dot, width: the dot in between keeps the last step from merging with the first
        // entry, so the undo goes from 56 to 48.
        QCOMPARE(history().count(), 3);
        history().undo();
        QCOMPARE(form().SpinEdit1->value(), 48);
    }

    void stepsBackToTheStartLeaveNoEntry()
    {
        leftClick(1, 1);
        stepWidth(Qt::Key_Up, 2);
        stepWidth(Qt::Key_Down, 2);
        // The two steps up and the two down meet at 32 again and cancel out; the dot's entry is
        // the one left.
        QCOMPARE(history().count(), 1);
        history().undo();
        QVERIFY(!DotData.cell(1, 1));
    }

    // The spinner changes whenever an edit, an undo or a redo sets the width. If that were taken
    // for a user's step, it would add an entry and drop the ones to be redone.
    void widthSetByAnEditOrTheHistoryMakesNoEntryOfItsOwn()
    {
        recordCell(4, 4);
        form().N81->trigger();
        QCOMPARE(form().SpinEdit1->value(), 40);
        QCOMPARE(history().count(), 1);
        history().undo();
        QCOMPARE(form().SpinEdit1->value(), 32);
        history().redo();
        QCOMPARE(history().count(), 1);

        std::mt19937 random(1);
        QVERIFY(read(patternBytes(random, {200})));
        // The width follows the longest data line, here 200 dots.
        QCOMPARE(form().SpinEdit1->value(), 200);
        QCOMPARE(history().count(), 2);
        history().undo();
        QCOMPARE(form().SpinEdit1->value(), 40);
        // The undone read still counts, since it can be redone.
        QCOMPARE(history().count(), 2);
    }

    void editThatChangesNothingKeepsTheRedoEntries()
    {
        leftClick(2, 2);
        history().undo();
        // At 24 pixels a column, width 32 ends at x = 768. A press at 800 hits no cell and clears
        // the recorded one, so the four inserts have nothing to work on.
        QTest::mousePress(&f->client(), Qt::RightButton, {}, {800, 200});
        QVERIFY(Click.isNone());
        for (QAction* insert : {form().N2, form().N3, form().N4, form().N81})
            insert->trigger();
        QCOMPARE(form().SpinEdit1->value(), 32);
        QVERIFY(history().canRedo());
        history().redo();
        QVERIFY(DotData.cell(2, 2));
    }

    void editAfterAnUndoDropsTheUndoneEntries()
    {
        leftClick(2, 2);
        history().undo();
        // The new click takes the place of the undone one, which leaves one entry and not two.
        leftClick(3, 3);
        QVERIFY(!history().canRedo());
        QCOMPARE(history().count(), 1);
    }

    void historyKeepsTheLatestThousandEntries()
    {
        // Three dots switched on first, then one dot switched 1,000 times:
        // the three fall out of the history.
        for (const int column : {2, 3, 4})
            leftClick(column, 1);
        // Calls the handler directly at the middle of column 1, row 2: x = 12, and y = 110 for the
        // top of the band, 24 for the first row and 12 for half a dot.
        for (int i = 0; i < 1000; ++i)
            form().FormMouseDown(Qt::LeftButton, 12, 110 + 12 + 24);
        // 1,003 entries were made, and the limit of 1,000 pushes out the oldest three.
        QCOMPARE(history().count(), 1000);
        while (history().canUndo())
            history().undo();
        // The three dots stay on because no entry is left to undo them, while the switched dot is
        // back where it began.
        QVERIFY(DotData.cell(2, 1) && DotData.cell(3, 1) && DotData.cell(4, 1));
        QVERIFY(!DotData.cell(1, 2));
    }

    void undoRepaintsWhatTheEditRepaints_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::newRow("toggle") << Edit::Toggle;
        QTest::newRow("insert above") << Edit::InsertAbove;
        QTest::newRow("insert a column") << Edit::InsertColumn;
        QTest::newRow("insert eight columns") << Edit::InsertEight;
        QTest::newRow("new") << Edit::New;
        QTest::newRow("read") << Edit::Read;
        QTest::newRow("width") << Edit::WidthSteps;
    }

    // A toggle and its undo repaint the one dot, every other edit and its
    // undo the band.
    void undoRepaintsWhatTheEditRepaints()
    {
        QFETCH(Edit, edit);
        // Column 5, row 4, the cell that act() toggles: x = 4 * 24 = 96 and y = 110 + 3 * 24 =
        // 182.
        const QRect dot(96, 182, 24, 24);
        const QRect band(0, 110, 833, 392);
        const auto repaintsOf = [&](const std::function<void()>& step) {
            // Paints still waiting from earlier steps are dealt with first, or the spy would count
            // them as part of this one.
            QCoreApplication::processEvents();
            PaintSpy spy(f->client());
            step();
            // Qt puts off the repaint to the event loop, so it has to run before the rectangles
            // are read.
            QTest::qWait(0);
            QCoreApplication::processEvents();
            return spy.rects;
        };
        // Done outside the spied step, so that a repaint caused by recording the cell is not
        // counted.
        prepare(edit);
        const QList<QRect> byEdit = repaintsOf([&] { act(edit); });
        const QList<QRect> byUndo =
            repaintsOf([&] { QTest::keyClick(&form(), Qt::Key_Z, Qt::ControlModifier); });
        const QList<QRect> byRedo =
            repaintsOf([&] { QTest::keyClick(&form(), Qt::Key_Y, Qt::ControlModifier); });
        // The lists must agree in number and order of rectangles, not just in the area they cover.
        QCOMPARE(byUndo, byEdit);
        QCOMPARE(byRedo, byEdit);
        if (edit == Edit::Toggle)
            QCOMPARE(byEdit, QList<QRect>{dot});
        else
            QVERIFY(byEdit.contains(band));
    }

    void undoneToggleRepaintsItsDotWhereItIsShownNow()
    {
        startAt(64, 30);
        leftClick(40, 4);
        // The dot moves from the tenth visible column, 40 - 30, to the fifth, 40 - 35. A rectangle
        // remembered from the time of the click would now be wrong.
        form().ScrollBar1->setValue(35);
        QCOMPARE(f->colourAt(FormFixture::centreOf(40, 4, 35).x(),
                             FormFixture::centreOf(40, 4, 35).y()),
                 Red);
        // Lets the repaint caused by scrolling pass before the spy starts.
        QCoreApplication::processEvents();
        PaintSpy spy(f->client());
        history().undo();
        QTRY_VERIFY(!spy.rects.isEmpty());
        // The fifth visible column begins at 4 * 24 = 96, and row 4 at 110 + 3 * 24 = 182.
        QCOMPARE(spy.rects, QList<QRect>{QRect(4 * 24, 182, 24, 24)});
        QCOMPARE(f->colourAt(FormFixture::centreOf(40, 4, 35).x(),
                             FormFixture::centreOf(40, 4, 35).y()),
                 Grey);
    }
};

// Real windows with focus and shortcuts need the full widget application.
QTEST_MAIN(UndoHistoryTest)
#include "UndoHistoryTest.moc"
