/*
 * Drives the editing tools through a real form: mouse events, key presses and triggered actions go
 * in, and the shared DotData grid, the undo history, the clipboard, the recorded cell Click and
 * painted pixels are checked. init() builds a new FormFixture for a test and cleanup() destroys
 * it, while the settings store lives as long as the test object and is emptied in between.
 * Coordinates assume 24-pixel squares with row 1 starting at y = 110, and a pattern that starts 32
 * columns wide. Range commands act on the selection, or on the whole pattern when there is none.
 */
#include "FormFixture.h"
#include "ModalScript.h"
#include "PaintSpy.h"
#include "TemporarySettings.h"

#include "output/ClipboardColumns.h"
#include "output/PatternFile.h"
#include "support/GridText.h"
#include "ui/edit/ColumnClipboard.h"
#include "ui/edit/EditingTools.h"
#include "ui/window/RadioGroup.h"
#include "ui/common/TSpinEdit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QUndoStack>

#include <memory>
#include <string>
#include <vector>

using GridText::column;

namespace {

const unsigned FrameEdge = 0x40A0FFu;

// One text line per row, columns 1 to the given count. Dots further right are left out, so a test
// that must rule out stray dots also compares the whole grid.
std::string rowsOf(const DotGrid& grid, int columns, int rows = 16)
{
    std::string text;
    for (int r = 1; r <= rows; ++r)
        text += GridText::row(grid, r, 1, columns) + "\n";
    return text;
}

} // namespace

class EditToolsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FormFixture> f;
    // A member of the test object and not of the fixture, so that stored settings can outlive a
    // form that is destroyed and rebuilt within one test.
    TemporarySettings storedSettings;

    // Looked up through f on each call, because a test may replace the fixture; a reference kept
    // across that would dangle.
    TMainForm& form() { return f->form(); }
    QUndoStack& history() { return *form().UndoStack; }

    void choose(const char* tool) { f->action(tool)->trigger(); }

    unsigned pixel(int x, int y) { return f->colourAt(x, y); }

private slots:
    void initTestCase()
    {
        QVERIFY(storedSettings.isValid());
    }

    // Settings are emptied before the form is built, since a tool stored by an earlier test would
    // otherwise come up chosen. Emptying the clipboard keeps columns copied by one test from being
    // pasted in another. Later checks against an empty DotGrid count on the new fixture starting
    // with no dot lit.
    void init()
    {
        TemporarySettings::clear();
        QGuiApplication::clipboard()->clear();
        f = std::make_unique<FormFixture>();
        QVERIFY(f->exposed());
    }

    void cleanup() { f.reset(); }

    void theEditMenuFollowsTheFileMenuWithTheToggleToolChosen()
    {
        const QList<QAction*> menus = form().menuBar()->actions();
        // Guards the indexing below: QVERIFY leaves the test function when it fails.
        QVERIFY(menus.size() >= 2);
        QCOMPARE(menus[0]->text(), QStringLiteral("ﾌｧｲﾙ"));
        QCOMPARE(menus[1]->text(), QStringLiteral("編集"));
        QCOMPARE(menus[1]->menu()->objectName(), QStringLiteral("EditMenu"));
        QVERIFY(f->action("ToolToggleDot")->isChecked());
        QVERIFY(!f->action("ToolDraw")->isChecked());

        choose("ToolDraw");
        // The old form is destroyed before the new one is made; assigning directly would have both
        // alive for a moment. The second form can then know of the draw tool only through the
        // settings.
        f.reset();
        f = std::make_unique<FormFixture>();
        QVERIFY(f->action("ToolDraw")->isChecked());
    }

    void aFastDiagonalDragLeavesNoGapsAndIsOneEntry()
    {
        choose("ToolDraw");
        const int entries = history().count();
        // Three points stand for the whole drag, so the cells between them must be filled in by
        // the tool. The first leg runs down from 1,1 to 12,12 and the second up to 20,4.
        f->drag(FormFixture::centreOf(1, 1), {FormFixture::centreOf(12, 12), FormFixture::centreOf(20, 4)});

        DotGrid expected;
        for (int k = 1; k <= 12; ++k)
            expected.setCell(k, k, true);
        // The second leg loses a row per column from 12,12, so column plus row stays 24: column 13
        // is row 11 and column 20 is row 4.
        for (int k = 13; k <= 20; ++k)
            expected.setCell(k, 24 - k, true);
        QCOMPARE(rowsOf(DotData, 24), rowsOf(expected, 24));
        // The text above covers 24 columns; this rules out dots anywhere else in the grid.
        QVERIFY(DotData == expected);
        // Both legs belong to one button press, so a single undo has to take back the whole
        // stroke.
        QCOMPARE(history().count(), entries + 1);
        const QPoint dot = FormFixture::centreOf(7, 7);
        QCOMPARE(pixel(dot.x(), dot.y()), Red);

        history().undo();
        QVERIFY(DotData == DotGrid{});
        QCOMPARE(pixel(dot.x(), dot.y()), Grey);
        history().redo();
        QVERIFY(DotData == expected);
    }

    void aStrokeFromALitDotErasesAndEachStrokeIsItsOwnEntry()
    {
        choose("ToolDraw");
        f->drag(FormFixture::centreOf(1, 3), {FormFixture::centreOf(6, 3)});
        // The first dot decides for the whole stroke: column 3 was lit by the stroke before, so
        // columns 3 and 4 go dark instead of being toggled one by one.
        f->drag(FormFixture::centreOf(3, 3), {FormFixture::centreOf(4, 3)});
        QCOMPARE(GridText::row(DotData, 3, 1, 8), std::string("XX..XX.."));
        history().undo();
        QCOMPARE(GridText::row(DotData, 3, 1, 8), std::string("XXXXXX.."));
        history().undo();
        QCOMPARE(GridText::row(DotData, 3, 1, 8), std::string("........"));
    }

    void selectingAndCopyingPutsAPatternFileOnTheClipboard()
    {
        GridText::setColumn(DotData, 3, "XX.. .... .... ...X");
        GridText::setColumn(DotData, 5, "..X. .... .... ....");
        // Fully lit and right next to the selection, so that copying one column too many shows up
        // as dots in column 4 of the result.
        GridText::setColumn(DotData, 6, "XXXX XXXX XXXX XXXX");
        const DotGrid before = DotData;
        const int entries = history().count();
        f->selectColumns(3, 5);
        QCOMPARE(f->tools().selection(), (ColumnRange{3, 5}));
        QVERIFY(DotData == before);
        QCOMPARE(history().count(), entries);

        f->action("CopyColumns")->trigger();
        const QString text = QGuiApplication::clipboard()->text();
        DotGrid read;
        const PatternReadResult result = ReadPatternBytes(text.toStdString(), read);
        QCOMPARE(result.status, PatternReadStatus::Loaded);
        // The text form is a pattern file, where the three copied columns are filled up to 8 with
        // dark ones; the loop below checks that filling.
        QCOMPARE(result.width, 8);
        QCOMPARE(column(read, 1), std::string("XX.............X"));
        QCOMPARE(column(read, 2), std::string("................"));
        QCOMPARE(column(read, 3), std::string("..X............."));
        for (int c = 4; c <= 8; ++c)
            QCOMPARE(column(read, c), std::string(16, '.'));
        // The program's own format keeps the exact width of 3, which the text form loses. Its 16
        // lines are the rows: 1, 2 and 16 have the first column lit, row 3 the last, and the
        // twelve between are dark.
        const QByteArray own = QGuiApplication::clipboard()->mimeData()->data(
            QString::fromLatin1(ClipboardColumns::MimeType.data()));
        QCOMPARE(own, QByteArray("100\n100\n001\n") + QByteArray("000\n").repeated(12) + "100\n");
        QVERIFY(DotData == before);
    }

    void theFrameFollowsTheScrollAndAClickClearsIt()
    {
        f->selectColumns(3, 5);
        // Row 1's squares have black corners; the frame's edge covers the
        // first and last two pixels of its columns.
        const int y = 110 + 5;
        // Columns 3 to 5 span x = 48 up to but not including 120, so 48 and 119 are the frame's
        // outermost pixels and 47 and 120 lie just outside.
        QCOMPARE(pixel(48, y), FrameEdge);
        QCOMPARE(pixel(119, y), FrameEdge);
        QCOMPARE(pixel(47, y), Black);
        QCOMPARE(pixel(120, y), Black);

        // Two columns scrolled away move the frame left by 48 pixels, to 0 up to 72.
        form().ScrollBar1->setValue(2);
        QCOMPARE(pixel(0, y), FrameEdge);
        QCOMPARE(pixel(71, y), FrameEdge);
        QCOMPARE(pixel(72, y), Black);

        // Press and release at one spot stay below the drag distance, so this counts as a click.
        // It drops the selection and records the cell, but unlike the toggle tool it lights no
        // dot. The last argument of centreOf allows for the scroll.
        QTest::mouseClick(&f->client(), Qt::LeftButton, {}, FormFixture::centreOf(10, 3, 2));
        QVERIFY(f->tools().selection().empty());
        QCOMPARE(Click, (RecordedCell{10, 3}));
        QCOMPARE(pixel(0, y), Black);
        QVERIFY(DotData == DotGrid{});
    }

    // A first column of 0 means that no selection is made. Shifting wraps within the range:
    // columns 1 to 4 of ".X.X" moved right give "X.X.", the last dot coming back in front. Cutting
    // closes the gap and fills up with dark columns at the right, while clearing leaves the other
    // columns in place.
    void rangeCommandsActOnTheSelectionOrTheWholePattern_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("row1");
        QTest::addColumn<QString>("row2");
        // The pattern is 8 wide; its rows 1 and 2 read "XX..X..." and
        // ".X.XX..X"; the other rows stay off except where inverted.
        QTest::newRow("mirror 1..3") << "MirrorColumns" << 1 << 3 << ".XX.X..." << ".X.XX..X";
        QTest::newRow("shift 1..4 right") << "ShiftColumnsRight" << 1 << 4 << ".XX.X..." << "X.X.X..X";
        QTest::newRow("shift 1..4 left") << "ShiftColumnsLeft" << 1 << 4 << "X..XX..." << "X.X.X..X";
        QTest::newRow("clear 4..5") << "ClearColumns" << 4 << 5 << "XX......" << ".X.....X";
        QTest::newRow("cut 2..3") << "CutColumns" << 2 << 3 << "X.X....." << ".XX..X..";
        QTest::newRow("mirror all") << "MirrorColumns" << 0 << 0 << "...X..XX" << "X..XX.X.";
        QTest::newRow("invert all") << "InvertColumns" << 0 << 0 << "..XX.XXX" << "X.X..XX.";
    }

    void rangeCommandsActOnTheSelectionOrTheWholePattern()
    {
        QFETCH(QString, command);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QString, row1);
        QFETCH(QString, row2);
        form().SpinEdit1->setValue(8);
        GridText::setRow(DotData, 1, "XX..X...");
        GridText::setRow(DotData, 2, ".X.XX..X");
        const DotGrid before = DotData;
        if (first > 0)
            f->selectColumns(first, last);
        // Counted after the width and the selection are set up, so that the difference below
        // belongs to the command alone.
        const int entries = history().count();

        f->action(command.toLatin1().constData())->trigger();
        QCOMPARE(QString::fromStdString(GridText::row(DotData, 1, 1, 8)), row1);
        QCOMPARE(QString::fromStdString(GridText::row(DotData, 2, 1, 8)), row2);
        const bool inverted = command == QStringLiteral("InvertColumns");
        // Row 3 starts dark, so only inverting lights it. Column 9 is read as well, to show that
        // inverting stops at the pattern's width of 8.
        QCOMPARE(QString::fromStdString(GridText::row(DotData, 3, 1, 9)),
                 inverted ? QStringLiteral("XXXXXXXX.") : QStringLiteral("........."));
        QCOMPARE(form().SpinEdit1->value(), 8);
        QCOMPARE(history().count(), entries + 1);
        history().undo();
        QVERIFY(DotData == before);
    }

    void aSelectionTheWidthWasNarrowedPastCountsAsNone()
    {
        f->selectColumns(30, 32);
        form().SpinEdit1->setValue(24);
        // Columns 30 to 32 all lie past the new width, so the next command must fall back to the
        // whole pattern instead of doing nothing.
        QVERIFY(f->tools().selection().empty());
        f->action("InvertColumns")->trigger();
        // Inverting an empty pattern lights columns 1 to 24; the nine columns read after them must
        // stay dark.
        QCOMPARE(GridText::row(DotData, 16, 1, 33), std::string(24, 'X') + std::string(9, '.'));
    }

    void pasteInsertsAtTheRecordedCellAndWidens()
    {
        ColumnBlock block(3);
        block.setCell(1, 1, true);
        block.setCell(3, 16, true);
        ColumnClipboard().put(block, "2024/05/06");
        GridText::setColumn(DotData, 10, "XXXX............");
        GridText::setColumn(DotData, 32, "X...............");
        const DotGrid before = DotData;
        // The right button only records where to insert here. The row is recorded too, but pasting
        // goes by the column.
        QTest::mousePress(&f->client(), Qt::RightButton, {}, FormFixture::centreOf(10, 5));
        QCOMPARE(Click, (RecordedCell{10, 5}));
        const int entries = history().count();

        f->action("PasteColumns")->trigger();
        QCOMPARE(column(DotData, 10), std::string("X..............."));
        QCOMPARE(column(DotData, 11), std::string(16, '.'));
        QCOMPARE(column(DotData, 12), std::string("...............X"));
        QCOMPARE(column(DotData, 13), std::string("XXXX............"));
        // Inserting three columns at 10 pushes everything from there on by three: 10 goes to 13
        // and 32 to 35.
        QCOMPARE(column(DotData, 35), std::string("X..............."));
        QCOMPARE(column(DotData, 32), std::string(16, '.'));
        // 35 columns are needed, and the width goes up to the next multiple of 8, which is 40.
        QCOMPARE(form().SpinEdit1->value(), 40);
        QCOMPARE(history().count(), entries + 1);
        const QPoint lit = FormFixture::centreOf(13, 2);
        QCOMPARE(pixel(lit.x(), lit.y()), Red);

        history().undo();
        QVERIFY(DotData == before);
        // The width belongs to the same entry as the dots, so one undo restores both.
        QCOMPARE(form().SpinEdit1->value(), 32);

        // With no cell recorded the block goes in at column 1, and the old column 10 still ends up
        // at 13.
        Click.recordNone();
        f->action("PasteColumns")->trigger();
        QCOMPARE(column(DotData, 1), std::string("X..............."));
        QCOMPARE(column(DotData, 13), std::string("XXXX............"));
    }

    void pastePastTheLastColumnIsRefusedWithTheRoomLeft()
    {
        // 2040 + 10 = 2050 columns would pass the limit of 2048, so 2048 - 2040 = 8 is the room
        // the message has to name.
        ColumnClipboard().put(ColumnBlock(10), "2024/05/06");
        form().SpinEdit1->setValue(2040);
        DotData.setCell(100, 1, true);
        const DotGrid before = DotData;
        Click.record(100, 1);
        const int entries = history().count();

        ModalScript script;
        QString shown;
        // Queued before the command is triggered: the message box holds up trigger() until it is
        // closed, so nothing after that line could answer it. The text is kept in a local and
        // compared once the box is gone.
        script.then([&](QWidget& window) {
            auto* box = qobject_cast<QMessageBox*>(&window);
            QVERIFY(box);
            shown = box->windowTitle() + QStringLiteral("|") + box->text();
            box->accept();
        });
        f->action("PasteColumns")->trigger();
        QVERIFY2(script.finished(), qPrintable(script.report()));
        QCOMPARE(shown, QStringLiteral(
                            "貼り付け|2048 列を超えるので置けません。この位置に入るのは 8 列までです"));
        QVERIFY(DotData == before);
        QCOMPARE(form().SpinEdit1->value(), 2040);
        QCOMPARE(history().count(), entries);
    }

    void aClipboardWithoutAPatternLeavesEverythingAndSaysSo()
    {
        // Plain text is on the clipboard, but it does not read as a pattern. That is reported in
        // the status bar and not in a box, so no script is needed.
        QGuiApplication::clipboard()->setText(QStringLiteral("hello"));
        DotData.setCell(2, 2, true);
        const DotGrid before = DotData;
        const int entries = history().count();
        f->action("PasteColumns")->trigger();
        QCOMPARE(form().StatusBar1->currentMessage(), QStringLiteral("クリップボードにパターンがありません"));
        QVERIFY(DotData == before);
        QCOMPARE(form().SpinEdit1->value(), 32);
        QCOMPARE(history().count(), entries);
    }

    void theRightButtonRecordsAndInsertsUnderEveryTool_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::newRow("toggle") << "ToolToggleDot";
        QTest::newRow("draw") << "ToolDraw";
        QTest::newRow("select") << "ToolSelectColumns";
    }

    void theRightButtonRecordsAndInsertsUnderEveryTool()
    {
        QFETCH(QString, tool);
        // The tool changes what the left button does; the right button's recording, menu and
        // insert have to come out the same under all three.
        choose(tool.toLatin1().constData());
        GridText::setColumn(DotData, 5, "..X.............");
        const QPoint at = FormFixture::centreOf(5, 3);
        QTest::mousePress(&f->client(), Qt::RightButton, {}, at);
        QCOMPARE(Click, (RecordedCell{5, 3}));
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, f->client().mapToGlobal(at));
        // The menu request is an event of its own, sent after the press so that the cell is
        // already recorded. The check that follows can run only because the menu opens without
        // blocking sendEvent().
        QApplication::sendEvent(&f->client(), &menuEvent);
        QVERIFY(form().PopupMenu1->isVisible());
        form().PopupMenu1->hide();
        QTest::mouseRelease(&f->client(), Qt::RightButton, {}, at);
        QCOMPARE(column(DotData, 5), std::string("..X............."));

        // A dark column goes in at the recorded column 5, so the dot there moves on to column 6.
        form().N4->trigger();
        QCOMPARE(column(DotData, 5), std::string(16, '.'));
        QCOMPARE(column(DotData, 6), std::string("..X............."));
    }

    void commandKeysLeaveTheDirectiveFieldItsOwn()
    {
        form().activateWindow();
        // Keyboard focus and shortcuts need an active window, so the keys must wait for it.
        QVERIFY(QTest::qWaitForWindowActive(&form()));
        DotData.setCell(1, 1, true);
        form().Edit1->setFocus();
        form().Edit1->setCursorPosition(0);
        QTest::keyClick(form().Edit1, Qt::Key_Delete);
        QCOMPARE(form().Edit1->text(), QStringLiteral("DB"));
        // Had the key reached the invert command, cell 1,1 would have gone dark and 2,1 lit; both
        // are checked because either alone could have another cause.
        QTest::keyClick(form().Edit1, Qt::Key_I, Qt::ControlModifier);
        QVERIFY(DotData.cell(1, 1));
        QVERIFY(!DotData.cell(2, 1));

        // With the focus on a button that has no use for these keys, the same two presses do reach
        // the pattern: the first inverts it and the second clears it.
        form().Button1->setFocus();
        QTest::keyClick(&form(), Qt::Key_I, Qt::ControlModifier);
        QVERIFY(!DotData.cell(1, 1));
        QVERIFY(DotData.cell(2, 1));
        QTest::keyClick(&form(), Qt::Key_Delete);
        QVERIFY(DotData == DotGrid{});
    }

    void aDragRepaintsOnlyTheColumnsItsFrameLeavesOrTakes()
    {
        auto* overlay = f->client().findChild<QWidget*>(QStringLiteral("SelectionOverlay"));
        QVERIFY(overlay);
        choose("ToolSelectColumns");
        QTest::mousePress(&f->client(), Qt::LeftButton, {}, FormFixture::centreOf(3, 2));
        // The region repainted after the drag reaches the column; empty when none was.
        const auto moveTo = [&](int column) -> QRegion {
            // The spy lives for one move, so paints from earlier moves do not count toward this
            // region.
            PaintSpy spy(*overlay);
            const QPoint at = FormFixture::centreOf(column, 9);
            // Built by hand to look like a move within a drag: no button caused it, yet the left
            // one is held.
            QMouseEvent move(QEvent::MouseMove, at, f->client().mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(&f->client(), &move);
            // Painting is deferred, so events are processed until a paint arrives. On a timeout
            // the region comes back empty, which the callers check for.
            if (!QTest::qWaitFor([&] { return !spy.rects.isEmpty(); }))
                return QRegion();
            QRegion painted;
            for (const QRect& rect : spy.rects)
                painted += rect;
            return painted;
        };
        const auto x = [](int column) { return FormFixture::centreOf(column, 1).x(); };
        // Column 20 must lie within the overlay, or the checks that it was not repainted would
        // pass for no reason.
        QVERIFY(overlay->rect().contains(QPoint(x(20), 4)));
        // The first move turns the press into a drag and paints columns 3 to 5; its region is
        // dropped, as it is just the starting point for the next two moves.
        moveTo(5);
        QCOMPARE(f->tools().selection(), (ColumnRange{3, 5}));

        // Growing by a column repaints that column, not the far end of the band.
        const QRegion grown = moveTo(6);
        QVERIFY(!grown.isEmpty());
        QVERIFY(grown.contains(QPoint(x(6), 4)));
        QVERIFY(!grown.contains(QPoint(x(20), 4)));
        // Shrinking repaints the columns the frame leaves, so that it is erased there.
        const QRegion shrunk = moveTo(4);
        QVERIFY(!shrunk.isEmpty());
        // Going from 3 to 6 back to 3 to 4 frees columns 5 and 6, and both need repainting to lose
        // the old frame.
        QVERIFY(shrunk.contains(QPoint(x(5), 4)) && shrunk.contains(QPoint(x(6), 4)));
        QVERIFY(!shrunk.contains(QPoint(x(20), 4)));
        QTest::mouseRelease(&f->client(), Qt::LeftButton, {}, FormFixture::centreOf(4, 9));
        QCOMPARE(f->tools().selection(), (ColumnRange{3, 4}));
    }

    void commandKeysLeaveTheRadioButtonsAndSpinnersTheirKeys()
    {
        form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form()));
        DotData.setCell(1, 1, true);
        const DotGrid before = DotData;

        // A radio button keeps the arrows whatever the modifier: the pattern
        // stays where it is, and Ctrl+Down still moves the check to the
        // mode below.
        QRadioButton* binary = form().RadioGroup1->item(0);
        form().RadioGroup1->setItemIndex(0);
        binary->setFocus();
        for (Qt::Key key : {Qt::Key_Right, Qt::Key_Left}) {
            QTest::keyClick(binary, key, Qt::ControlModifier);
            // Checked after each key and not after the loop: a shift right followed by a shift
            // left would cancel out and go unnoticed.
            QVERIFY(DotData == before);
            QVERIFY(binary->hasFocus());
        }
        QTest::keyClick(binary, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(form().RadioGroup1->itemIndex(), 1);
        QVERIFY(form().RadioGroup1->item(1)->hasFocus());

        // In a spinner Ctrl+Right jumps over the number and Delete at its
        // end removes nothing; neither shifts nor clears the pattern.
        for (TSpinEdit* spin : {form().SpinEdit1, form().SpinEdit3}) {
            spin->setFocus();
            QLineEdit* line = spin->lineEdit();
            const QString text = line->text();
            line->setCursorPosition(0);
            QTest::keyClick(spin, Qt::Key_Right, Qt::ControlModifier);
            // The cursor at the end proves that the spinner itself handled the key, and sets up
            // the Delete below, which then finds nothing to remove.
            QCOMPARE(line->cursorPosition(), text.size());
            QTest::keyClick(spin, Qt::Key_Delete);
            QCOMPARE(line->text(), text);
            QVERIFY2(DotData == before, qPrintable(spin->objectName()));
        }
    }
};

QTEST_MAIN(EditToolsTest)
#include "EditToolsTest.moc"
