/*
 * Drives the dot band inside the real main form and checks what the user would see and what the
 * program would store. Tests send mouse events to the client widget or operate the form's menu
 * actions, spinner and scroll bar, then look at the shared grid DotData, the recorded cell Click
 * and the rendered pixels. A press records the cell that the insert commands later work on, so
 * those tests press or record first and trigger afterwards. Each test gets a new form, and the
 * numbers in the tests assume its starting state: the design size, 32 columns and no scrolling.
 */
#include "FormFixture.h"
#include "PaintSpy.h"

#include "model/ToggleRecord.h"
#include "model/WidthRecord.h"
#include "ui/document/PatternDocument.h"
#include "ui/common/TSpinEdit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScrollBar>
#include <QSignalSpy>

namespace {

// Sets the cells named by a column picture, row 1 first: 'X' on, '.' off.
void setColumn(int column, const char* rows)
{
    // Reads 16 characters whatever the string's length, so a picture must name all 16 rows.
    for (int r = 1; r <= 16; ++r)
        DotData.setCell(column, r, rows[r - 1] == 'X');
}

// The reverse of setColumn, so that a failed comparison prints both columns as pictures.
QString columnText(int column)
{
    QString text;
    for (int r = 1; r <= 16; ++r)
        text += DotData.cell(column, r) ? 'X' : '.';
    return text;
}

} // namespace

class GridViewTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FormFixture> f;

    TMainForm& form() { return f->form(); }
    void press(Qt::MouseButton button, QPoint at) { QTest::mousePress(&f->client(), button, {}, at); }
    void release(Qt::MouseButton button, QPoint at)
    {
        QTest::mouseRelease(&f->client(), button, {}, at);
    }
    // Moves the pointer with no button held. sendEvent delivers the event before it returns, so
    // the status text can be read straight afterwards.
    void moveTo(QPoint at)
    {
        QMouseEvent move(QEvent::MouseMove, at, f->client().mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&f->client(), &move);
    }

private slots:
    void init()
    {
        f = std::make_unique<FormFixture>();
        QVERIFY(f->exposed());
    }
    // Also runs after a failed test, so the next one does not meet the old form.
    void cleanup() { f.reset(); }

    void geometryAtTheDesignSize()
    {
        // The height is 538 less the panel's 110, the scroll bar's 17 and the status bar's 19. 392
        // / 16 gives dots of 24 pixels, and 8 pixels are left over below them.
        QCOMPARE(f->client().bandGeometry(), (Grid::Geometry{110, 392, 24}));
    }

    void bandShowsLitRedUnlitGreyAndBlackAroundThePattern()
    {
        DotData.setCell(1, 1, true);
        DotData.setCell(32, 16, true);
        const QImage band = f->picture();
        // Masks off the alpha byte, so that the pixel compares equal to a plain RGB value.
        const auto at = [&](QPoint p) { return band.pixel(p) & 0xFFFFFFu; };
        QCOMPARE(at(FormFixture::centreOf(1, 1)), Red);
        QCOMPARE(at(FormFixture::centreOf(32, 16)), Red);
        QCOMPARE(at(FormFixture::centreOf(2, 1)), Grey);
        QCOMPARE(at(FormFixture::centreOf(5, 4)), Grey);
        // The square's corner lies outside the circle; its edge carries the
        // black outline.
        QCOMPARE(at({0, 110}), Black);
        // The dot of column 2, row 1 fills x 24 to 47 and y 110 to 133. Along its middle line the
        // outline takes the first and last pixel, and the fill begins one pixel further in.
        QCOMPARE(at({24, 110 + 12}), Black);
        QCOMPARE(at({25, 110 + 12}), Grey);
        QCOMPARE(at({47, 110 + 12}), Black);
        QCOMPARE(at({46, 110 + 12}), Grey);
        QCOMPARE(at({36, 110}), Black);
        QCOMPARE(at({36, 111}), Grey);
        // The strip under row 16 runs from 110 + 16 * 24 = 494 to the band's last line, 501.
        for (int y = 110 + 384; y < 502; ++y)
            for (int x = 0; x < 833; x += 7)
                QCOMPARE(at({x, y}), Black);
        // 32 columns of 24 pixels end at x 767; the rest of the client area has no dots.
        for (int x = 768; x < 833; ++x)
            for (int y = 110; y < 502; y += 5)
                QCOMPARE(at({x, y}), Black);
    }

    void leftClickTogglesTheCellAndItsDot()
    {
        // Column 100 / 24 + 1 = 5, row (200 - 110) / 24 + 1 = 4, with whole-number division.
        const QPoint at(100, 200);
        QTest::mouseClick(&f->client(), Qt::LeftButton, {}, at);
        QVERIFY(DotData.cell(5, 4));
        QCOMPARE(Click, (RecordedCell{5, 4}));
        QCOMPARE(f->colourAt(FormFixture::centreOf(5, 4).x(), FormFixture::centreOf(5, 4).y()),
                 Red);

        QTest::mouseClick(&f->client(), Qt::LeftButton, {}, at);
        QVERIFY(!DotData.cell(5, 4));
        QCOMPARE(f->colourAt(FormFixture::centreOf(5, 4).x(), FormFixture::centreOf(5, 4).y()),
                 Grey);
    }

    void leftPressRepaintsOnlyItsDot()
    {
        // Lets paints still pending from the form's opening finish first, so that the spy sees
        // only what the press causes.
        QCoreApplication::processEvents();
        PaintSpy spy(f->client());
        press(Qt::LeftButton, {100, 200});
        // The repaint arrives through the event loop, not during the press, hence the wait.
        QTRY_VERIFY(!spy.rects.isEmpty());
        // The square of column 5, row 4: x 4 * 24 = 96 and y 110 + 3 * 24 = 182.
        QCOMPARE(spy.rects, QList<QRect>{QRect(96, 182, 24, 24)});
    }

    void gridCommandsRepaintTheWholeBand()
    {
        QCoreApplication::processEvents();
        PaintSpy spy(f->client());
        form().N1->trigger();
        QTRY_VERIFY(!spy.rects.isEmpty());
        // The full client width and the band's height, without the panel above it.
        QCOMPARE(spy.rects, QList<QRect>{QRect(0, 110, 833, 392)});
    }

    void clickWithModifiersTogglesAlike()
    {
        QTest::mouseClick(&f->client(), Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier,
                          {100, 200});
        QVERIFY(DotData.cell(5, 4));
    }

    void doubleClickLeavesTheDot()
    {
        const QPoint at(100, 200);
        press(Qt::LeftButton, at);
        release(Qt::LeftButton, at);
        // A double click arrives as press, release, double-click event, release. The second event
        // has to toggle like a press: were it ignored, the cell would stay lit from the first one.
        QMouseEvent second(QEvent::MouseButtonDblClick, at, f->client().mapToGlobal(at),
                           Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&f->client(), &second);
        release(Qt::LeftButton, at);
        QVERIFY(!DotData.cell(5, 4));
        QCOMPARE(Click, (RecordedCell{5, 4}));
    }

    void otherButtonsRecordWithoutToggling_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }

    void otherButtonsRecordWithoutToggling()
    {
        QFETCH(Qt::MouseButton, button);
        // A copy of the whole grid, so that a change to any cell is noticed, not just to the one
        // pressed.
        const DotGrid before = DotData;
        press(button, {100, 200});
        QCOMPARE(Click, (RecordedCell{5, 4}));
        QVERIFY(DotData == before);
        QCOMPARE(f->colourAt(FormFixture::centreOf(5, 4).x(), FormFixture::centreOf(5, 4).y()),
                 Grey);
    }

    void pressOffThePatternRecordsNoCell_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("right of column W") << QPoint(800, 200) << Qt::LeftButton;
        QTest::newRow("strip under row 16") << QPoint(100, 498) << Qt::LeftButton;
        QTest::newRow("left of the band, held") << QPoint(-10, 200) << Qt::RightButton;
        QTest::newRow("above the band, held") << QPoint(100, 60) << Qt::RightButton;
    }

    void pressOffThePatternRecordsNoCell()
    {
        QFETCH(QPoint, at);
        QFETCH(Qt::MouseButton, button);
        // A cell is recorded beforehand, so that finding none afterwards proves the press cleared
        // it.
        Click.record(3, 3);
        const DotGrid before = DotData;
        press(button, at);
        QVERIFY(Click.isNone());
        QVERIFY(DotData == before);
    }

    // What the view announces for a press: the cell and the button, or a
    // press off the pattern, counting the columns scrolled off.
    void pressIsAnnouncedWithItsCellAndButton_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("scroll");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<int>("column"); // 0: off the pattern
        QTest::addColumn<int>("row");
        QTest::newRow("left on 5, 4") << QPoint(100, 200) << 0 << Qt::LeftButton << 5 << 4;
        QTest::newRow("right on 5, 4") << QPoint(100, 200) << 0 << Qt::RightButton << 5 << 4;
        // With seven columns scrolled off, the dot at the left edge is column 8.
        QTest::newRow("middle, scrolled by 7") << QPoint(0, 110) << 7 << Qt::MiddleButton << 8 << 1;
        QTest::newRow("last dot's corner") << QPoint(767, 493) << 0 << Qt::LeftButton << 32 << 16;
        // One pixel right of the case before it, which was still on the last dot.
        QTest::newRow("right of column 32") << QPoint(768, 200) << 0 << Qt::LeftButton << 0 << 0;
        QTest::newRow("under row 16") << QPoint(100, 494) << 0 << Qt::RightButton << 0 << 0;
    }

    void pressIsAnnouncedWithItsCellAndButton()
    {
        QFETCH(QPoint, at);
        QFETCH(int, scroll);
        QFETCH(Qt::MouseButton, button);
        QFETCH(int, column);
        QFETCH(int, row);
        form().ScrollBar1->setValue(scroll);
        QSignalSpy onCell(&f->client(), &GridView::cellPressed);
        QSignalSpy offPattern(&f->client(), &GridView::pressedOffPattern);
        press(button, at);
        // A press must give exactly one of the two signals, so the other one's count is checked to
        // be zero as well.
        if (column == 0) {
            QCOMPARE(onCell.count(), 0);
            QCOMPARE(offPattern.count(), 1);
            QCOMPARE(offPattern.at(0).at(0).value<Qt::MouseButton>(), button);
            return;
        }
        QCOMPARE(offPattern.count(), 0);
        QCOMPARE(onCell.count(), 1);
        QCOMPARE(onCell.at(0).at(0).value<Qt::MouseButton>(), button);
        QCOMPARE(onCell.at(0).at(1).toInt(), column);
        QCOMPARE(onCell.at(0).at(2).toInt(), row);
    }

    // The band and the spinner follow the document, whoever pushes onto it.
    void viewsFollowRecordsPushedOnTheDocument()
    {
        PatternDocument& document = *form().document();
        // Pushing the record also applies it: the dot turns red with no click and no call to the
        // view.
        document.push(std::make_unique<ToggleRecord>(3, 2));
        QCOMPARE(f->colourAt(FormFixture::centreOf(3, 2).x(), FormFixture::centreOf(3, 2).y()),
                 Red);
        // This record brings the width to 8, so column 9 is the first one hidden and turns black.
        document.push(std::make_unique<WidthRecord>(32, 2));
        QCOMPARE(form().SpinEdit1->lineEdit()->text(), QStringLiteral("8"));
        QCOMPARE(document.width(), 8);
        QCOMPARE(form().ScrollBar1->maximum(), 8);
        QCOMPARE(f->colourAt(FormFixture::centreOf(9, 1).x(), FormFixture::centreOf(9, 1).y()),
                 Black);
        form().UndoStack->undo();
        QCOMPARE(form().SpinEdit1->lineEdit()->text(), QStringLiteral("32"));
        QCOMPARE(form().ScrollBar1->maximum(), 32);
        // Undo steps back over the width record but keeps it on the stack for a redo, so both
        // records still count.
        QCOMPARE(form().UndoStack->count(), 2);
    }

    void readoutShowsTheDotUnderThePointer()
    {
        moveTo({100, 200});
        // The readout counts from 0 while cells count from 1, so cell (5, 4) reads as 4 and 3.
        QCOMPARE(form().StatusPanel->text(), QStringLiteral("X : 4  Y : 3"));
    }

    void readoutKeepsItsTextOffThePattern()
    {
        moveTo({100, 200});
        moveTo({800, 200});
        QCOMPARE(form().StatusPanel->text(), QStringLiteral("X : 4  Y : 3"));
        // y 499 lies in the strip under row 16. Neither this move nor the one to the right of the
        // pattern clears the last readout.
        moveTo({100, 499});
        QCOMPARE(form().StatusPanel->text(), QStringLiteral("X : 4  Y : 3"));
    }

    void readoutCountsScrolledColumns()
    {
        form().ScrollBar1->setValue(7);
        moveTo({0, 110});
        QCOMPARE(form().StatusPanel->text(), QStringLiteral("X : 7  Y : 0"));
    }

    void scrollingShowsLaterColumnsFromTheLeftEdge()
    {
        DotData.setCell(32, 1, true);
        // Brings column 32, the last one, to the left edge; its centre is at x 12, and x 36 is
        // already past the pattern.
        form().ScrollBar1->setValue(31);
        QCOMPARE(f->colourAt(12, 110 + 12), Red);
        QCOMPARE(f->colourAt(36, 110 + 12), Black);
        // The click must count the scroll too: it hits column 32, lit above, and turns it off.
        QTest::mouseClick(&f->client(), Qt::LeftButton, {}, {12, 110 + 12});
        QVERIFY(!DotData.cell(32, 1));

        // The scroll bar goes up to the width itself, where no column is left to show.
        form().ScrollBar1->setValue(32);
        const QImage band = f->picture();
        for (int x = 0; x < 833; x += 3)
            QCOMPARE(band.pixel(x, 110 + 12) & 0xFFFFFFu, Black);
    }

    void narrowingBelowTheScrollPositionMovesItToTheWidth()
    {
        form().SpinEdit1->setValue(64);
        QCOMPARE(form().ScrollBar1->maximum(), 64);
        form().ScrollBar1->setValue(60);
        // The maximum falls to 48, which pulls the position down from 60. Position and width are
        // then equal, so the band holds no dots.
        form().SpinEdit1->setValue(48);
        QCOMPARE(form().ScrollBar1->maximum(), 48);
        QCOMPARE(form().ScrollBar1->value(), 48);
        const QImage band = f->picture();
        for (int x = 0; x < 833; x += 5)
            QCOMPARE(band.pixel(x, 200) & 0xFFFFFFu, Black);
    }

    void narrowingHidesColumnsWideningShowsThemAgain()
    {
        DotData.setCell(20, 2, true);
        form().SpinEdit1->setValue(8);
        QCOMPARE(f->colourAt(FormFixture::centreOf(20, 2).x(), FormFixture::centreOf(20, 2).y()),
                 Black);
        // Nothing sets the cell again, so its red dot shows that narrowing only hid the column and
        // kept its data.
        form().SpinEdit1->setValue(32);
        QCOMPARE(f->colourAt(FormFixture::centreOf(20, 2).x(), FormFixture::centreOf(20, 2).y()),
                 Red);
    }

    void insertAboveShiftsTheRecordedColumnUp()
    {
        setColumn(3, "X.XX.XX........X");
        press(Qt::RightButton, FormFixture::centreOf(3, 6));
        form().N2->trigger();
        // Rows 2 to 6 moved up by one, the old row 1 dropped out and the recorded row 6 became
        // empty. Rows 7 to 16 stayed.
        QCOMPARE(columnText(3), QStringLiteral(".XX.X.X........X"));
        QCOMPARE(form().SpinEdit1->value(), 32);
        QCOMPARE(f->colourAt(FormFixture::centreOf(3, 2).x(), FormFixture::centreOf(3, 2).y()),
                 Red);
    }

    void insertBelowShiftsTheRecordedColumnDown()
    {
        setColumn(3, "X.XX.XX........X");
        press(Qt::RightButton, FormFixture::centreOf(3, 6));
        form().N3->trigger();
        // Rows 6 to 15 moved down by one, which leaves row 6 empty and pushes the lit row 16 out.
        QCOMPARE(columnText(3), QStringLiteral("X.XX..XX........"));
    }

    void insertColumnShiftsRightWithinTheWidth()
    {
        setColumn(4, "XXXXXXXXXXXXXXXX");
        setColumn(32, "X...............");
        press(Qt::RightButton, FormFixture::centreOf(4, 1));
        form().N4->trigger();
        QCOMPARE(columnText(4), QStringLiteral("................"));
        QCOMPARE(columnText(5), QStringLiteral("XXXXXXXXXXXXXXXX"));
        // The lit dot of column 32 is dropped at the pattern's edge and does not move on to the
        // hidden column 33.
        QCOMPARE(columnText(33), QStringLiteral("................"));
        QCOMPARE(form().SpinEdit1->value(), 32);
    }

    void insertEightColumnsWidensAndShifts()
    {
        setColumn(4, "XXXXXXXXXXXXXXXX");
        setColumn(32, "X..............X");
        press(Qt::RightButton, FormFixture::centreOf(4, 1));
        form().N81->trigger();
        // Unlike the single column, this command widens the pattern by the eight columns, so
        // column 32 arrives at 40 with its dots intact.
        QCOMPARE(form().SpinEdit1->value(), 40);
        QCOMPARE(form().ScrollBar1->maximum(), 40);
        for (int c = 4; c <= 11; ++c)
            QCOMPARE(columnText(c), QStringLiteral("................"));
        QCOMPARE(columnText(12), QStringLiteral("XXXXXXXXXXXXXXXX"));
        QCOMPARE(columnText(40), QStringLiteral("X..............X"));
        QCOMPARE(Click, (RecordedCell{4, 1}));

        // The recorded cell is still column 4, so the second insert goes in at the same place and
        // moves the full column from 12 on to 20.
        form().N81->trigger();
        QCOMPARE(form().SpinEdit1->value(), 48);
        QCOMPARE(columnText(20), QStringLiteral("XXXXXXXXXXXXXXXX"));
    }

    void insertEightColumnsAtTheMaximumWidthStaysThere()
    {
        form().SpinEdit1->setValue(2048);
        setColumn(2048, "XXXXXXXXXXXXXXXX");
        // Recorded directly, since column 2040 is out of view without scrolling.
        Click.record(2040, 1);
        form().N81->trigger();
        QCOMPARE(form().SpinEdit1->value(), 2048);
        // The width cannot grow past 2048, so the old last column is pushed out and the empty
        // column 2040 takes its place.
        QCOMPARE(columnText(2048), QStringLiteral("................"));
    }

    void insertsWithoutARecordedCellChangeNothing()
    {
        setColumn(1, "XXXXXXXXXXXXXXXX");
        const DotGrid before = DotData;
        press(Qt::RightButton, {800, 200});
        QVERIFY(Click.isNone());
        // Triggers the actions without opening the menu; with no recorded cell each of them must
        // leave grid and width alone.
        for (QAction* item : form().PopupMenu1->actions())
            item->trigger();
        QVERIFY(DotData == before);
        QCOMPARE(form().SpinEdit1->value(), 32);
    }

    void rightClickOpensTheContextMenuAtThePointer()
    {
        const QPoint at = FormFixture::centreOf(5, 4);
        press(Qt::RightButton, at);
        // The event carries the point in both the view's and the screen's coordinates; the menu
        // has to open at the screen one.
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, f->client().mapToGlobal(at));
        QApplication::sendEvent(&f->client(), &menuEvent);
        QVERIFY(form().PopupMenu1->isVisible());
        QCOMPARE(form().PopupMenu1->pos(), f->client().mapToGlobal(at));
        form().PopupMenu1->hide();
        // Opening the menu must keep the recorded cell, because the insert commands in it act on
        // that cell.
        QCOMPARE(Click, (RecordedCell{5, 4}));
    }

    void newClearsTheWholeGridAndKeepsTheWidth()
    {
        form().SpinEdit1->setValue(296);
        setColumn(1, "XXXXXXXXXXXXXXXX");
        // Column 290 lies far outside the window, which shows about 35 columns, so clearing just
        // the visible part would not pass.
        setColumn(290, "XXXXXXXXXXXXXXXX");
        Click.record(2, 2);
        form().N1->trigger();
        QVERIFY(DotData == DotGrid{});
        QCOMPARE(form().SpinEdit1->value(), 296);
        QCOMPARE(Click, (RecordedCell{2, 2}));
        QCOMPARE(f->colourAt(FormFixture::centreOf(1, 1).x(), FormFixture::centreOf(1, 1).y()),
                 Grey);
    }

    void lowBandShowsNoDotsAndPressesRecordNothing()
    {
        // Leaves the band 10 pixels, less than one per row, so 10 / 16 gives a dot size of 0.
        const int lowClient = 110 + 17 + 19 + 10;
        // The window's smallest size keeps the dots; the view itself must
        // still cope with a band this low, so its floor is lifted here.
        f->client().setMinimumSize(0, 0);
        form().setMinimumSize(0, 0);
        // The form's height shrinks by the same 382 pixels as the client area (538 - 156), so
        // whatever else the form's height includes is left as it was.
        form().resize(833, form().height() - (538 - lowClient));
        QTRY_COMPARE(form().ClientHeight(), lowClient);
        QCOMPARE(f->client().bandGeometry().dotSize, 0);
        Click.record(1, 1);
        const DotGrid before = DotData;
        // The point is inside the band, which now spans y 110 to 119, but there is no dot to hit.
        press(Qt::LeftButton, {5, 115});
        QVERIFY(Click.isNone());
        QVERIFY(DotData == before);
        moveTo({5, 115});
        // Nothing was read out earlier in this test, so the text is still empty.
        QVERIFY(form().StatusPanel->text().isEmpty());
        QCOMPARE(f->colourAt(5, 115), Black);
    }
};

QTEST_MAIN(GridViewTest)
#include "GridViewTest.moc"
