/*
 * Drives a PatternDocument over a small grid and checks the grid, the width, the undo stack and
 * the signals after each step. Edits go in as record objects through push(), which carries them
 * out at once; undo() and redo() on the history then replay them. Slots connected in init() write
 * the detailed signals to one list of texts, so that their order can be compared, and count the
 * general changed signal apart from them.
 */
#include "model/ColumnInsertRecord.h"
#include "model/RowInsertRecord.h"
#include "model/ToggleRecord.h"
#include "model/WholeGridRecord.h"
#include "model/WidthRecord.h"
#include "support/GridText.h"
#include "ui/document/PatternDocument.h"

#include <QStringList>
#include <QTest>
#include <QUndoStack>

#include <memory>

// The document without a window: what each push and each walk through the
// history does to the pattern and which signals it sends, in order.
class PatternDocumentTest : public QObject {
    Q_OBJECT

    std::unique_ptr<DotGrid> grid;
    // Works on the grid above and changes it in place, so the grid has to outlive it.
    std::unique_ptr<PatternDocument> document;
    QStringList signalsSent;
    // Counted apart from signalsSent, so the lists compared below do not contain the general
    // signal.
    int changesSent = 0;

    QUndoStack& history() { return *document->history(); }

private slots:
    void init()
    {
        // Dots at column 1, row 1 and at column 2, row 2; columns and rows count from 1.
        grid = std::make_unique<DotGrid>(GridText::fromRows({"X...", ".X.."}));
        document = std::make_unique<PatternDocument>(*grid, 32);
        signalsSent.clear();
        changesSent = 0;
        PatternDocument* d = document.get();
        connect(d, &PatternDocument::changed, this, [this] { ++changesSent; });
        connect(d, &PatternDocument::widthChanged, this,
                [this](int w) { signalsSent << QStringLiteral("width %1").arg(w); });
        connect(d, &PatternDocument::cellChanged, this, [this](int c, int r) {
            signalsSent << QStringLiteral("cell %1,%2").arg(c).arg(r);
        });
        connect(d, &PatternDocument::columnsChanged, this, [this](int first, int last) {
            signalsSent << QStringLiteral("columns %1..%2").arg(first).arg(last);
        });
        connect(d, &PatternDocument::gridChanged, this,
                [this] { signalsSent << QStringLiteral("grid"); });
    }
    void cleanup()
    {
        // The document goes first because it was built on the grid.
        document.reset();
        grid.reset();
    }

    void toggleSwitchesOneCellBothWays()
    {
        document->push(std::make_unique<ToggleRecord>(3, 2));
        QVERIFY(grid->cell(3, 2));
        QCOMPARE(history().count(), 1);
        history().undo();
        QVERIFY(!grid->cell(3, 2));
        history().redo();
        QVERIFY(grid->cell(3, 2));
        // One signal each for the push, the undo and the redo.
        QCOMPARE(signalsSent, QStringList({"cell 3,2", "cell 3,2", "cell 3,2"}));
    }

    void rowInsertAnnouncesItsColumn()
    {
        document->push(std::make_unique<RowInsertRecord>(document->grid(),
                                                         RowInsertRecord::Direction::Above, 2, 2));
        // Inserting above row 2 moves the dot there up to row 1; the rows below it stay.
        QCOMPARE(GridText::column(*grid, 2), std::string("X..............."));
        history().undo();
        QCOMPARE(GridText::column(*grid, 2), std::string(".X.............."));
        QCOMPARE(signalsSent, QStringList({"columns 2..2", "columns 2..2"}));
    }

    // The eight-column insert widens the pattern: the width is announced
    // first, so that a view fits itself to it before it repaints the cells.
    void widthComesBeforeTheCellsOfTheSameEdit()
    {
        document->push(std::make_unique<ColumnInsertRecord>(
            ColumnInsertRecord::eight(document->grid(), 1, 1, document->width())));
        QCOMPARE(document->width(), 40);
        // Both dots move by eight columns, from 1 to 9 and from 2 to 10, although only row 1 was
        // recorded.
        QCOMPARE(GridText::row(*grid, 1, 1, 10), std::string("........X."));
        QCOMPARE(GridText::row(*grid, 2, 1, 10), std::string(".........X"));
        history().undo();
        QCOMPARE(document->width(), 32);
        QVERIFY(grid->cell(1, 1) && grid->cell(2, 2));
        // The undo announces columns up to 40 again, not just to the restored 32, as the columns
        // beyond have changed as well.
        QCOMPARE(signalsSent,
                 QStringList({"width 40", "columns 1..40", "width 32", "columns 1..40"}));
    }

    void wholeGridKeepsQuietAboutAnUnchangedWidth()
    {
        // This record carries the width the document already has, so only the grid is announced
        // for it.
        document->push(std::make_unique<WholeGridRecord>(DotGrid{}, 32));
        QVERIFY(*grid == DotGrid{});
        document->push(std::make_unique<WholeGridRecord>(GridText::fromRows({"XX"}), 200));
        QCOMPARE(document->width(), 200);
        QCOMPARE(history().count(), 2);
        QCOMPARE(signalsSent, QStringList({"grid", "width 200", "grid"}));
    }

    // QUndoStack carries a command out before it tries to merge it, so both widths are announced
    // although one entry results. The merged entry runs from 32 to 48, and its undo does not stop
    // at 40.
    void successiveWidthChangesMakeOneEntry()
    {
        document->push(std::make_unique<WidthRecord>(32, 40));
        document->push(std::make_unique<WidthRecord>(40, 48));
        QCOMPARE(history().count(), 1);
        history().undo();
        QCOMPARE(document->width(), 32);
        history().redo();
        QCOMPARE(document->width(), 48);
        QCOMPARE(signalsSent, QStringList({"width 40", "width 48", "width 32", "width 48"}));

        // A change in between starts a new entry; steps back to where an
        // entry began take it out of the history.
        document->push(std::make_unique<ToggleRecord>(1, 1));
        document->push(std::make_unique<WidthRecord>(48, 56));
        document->push(std::make_unique<WidthRecord>(56, 48));
        // The two entries are the merged width change and the toggle. The way from 48 to 56 and
        // back has cancelled itself.
        QCOMPARE(history().count(), 2);
        QCOMPARE(document->width(), 48);
    }

    // QUndoStack throws away the undone entries on a push, even if the command does nothing. A
    // record without effect must therefore be held back before it reaches the stack.
    void recordThatChangesNothingLeavesTheRedoEntries()
    {
        document->push(std::make_unique<ToggleRecord>(4, 4));
        history().undo();
        signalsSent.clear();
        // Column 0 and row 0 stand for no recorded cell.
        document->push(std::make_unique<RowInsertRecord>(document->grid(),
                                                         RowInsertRecord::Direction::Below, 0, 0));
        document->push(std::make_unique<ColumnInsertRecord>(
            ColumnInsertRecord::eight(document->grid(), 0, 0, document->width())));
        QVERIFY(history().canRedo());
        QCOMPARE(history().count(), 1);
        QVERIFY(signalsSent.isEmpty());
    }

    // Views that take the whole pattern again hear of each edit once, a
    // widening insert too, and of nothing when nothing changed.
    void eachChangeIsAnnouncedOnceAsAWhole()
    {
        document->push(std::make_unique<ColumnInsertRecord>(
            ColumnInsertRecord::eight(document->grid(), 1, 1, document->width())));
        QCOMPARE(changesSent, 1);
        document->push(std::make_unique<ToggleRecord>(3, 2));
        QCOMPARE(changesSent, 2);
        // An insert with no recorded cell changes nothing.
        document->push(std::make_unique<RowInsertRecord>(document->grid(),
                                                         RowInsertRecord::Direction::Below, 0, 0));
        QCOMPARE(changesSent, 2);
        history().undo();
        history().undo();
        // Two undos, one for the toggle and one for the insert, add two to the count; the insert
        // changes width and cells but counts once.
        QCOMPARE(changesSent, 4);
        document->adoptShownWidth(8);
        QCOMPARE(changesSent, 5);
    }

    // The second call finds the width already at 8 and sends nothing.
    void shownWidthIsTakenWithoutAnEntry()
    {
        document->adoptShownWidth(8);
        document->adoptShownWidth(8);
        QCOMPARE(document->width(), 8);
        QCOMPARE(history().count(), 0);
        QCOMPARE(signalsSent, QStringList({"width 8"}));
    }
};

// No widget takes part, so a core application without a display is enough.
QTEST_GUILESS_MAIN(PatternDocumentTest)
#include "PatternDocumentTest.moc"
