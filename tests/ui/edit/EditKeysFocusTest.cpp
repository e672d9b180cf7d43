/*
 * Drives a form with synthetic mouse and key events and reads the outcome from DotData and the
 * clipboard. The main test runs once per pairing of a panel control and an edit key: useControl()
 * moves the focus to the control, a known pattern is written, a drag selects columns 2 to 4, and
 * the key goes to whichever widget then has the focus. Separate tests cover a drawing stroke, the
 * toggle tool and the width spinner. The clipboard and the stored settings are shared between
 * runs, so init() empties both before it builds a new form.
 */
#include "FormFixture.h"
#include "TemporarySettings.h"

#include "support/GridText.h"
#include "ui/edit/ColumnClipboard.h"
#include "ui/edit/EditingTools.h"
#include "ui/window/RadioGroup.h"
#include "ui/common/TSpinEdit.h"

#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

using GridText::column;

namespace {

// Columns 2..5 of the pattern each key starts from, row 1 first; columns
// 2..4 are selected, column 5 lies beside the selection.
const char* const Start[] = {"XX..............", "...............X", ".......X........", "....X..........."};
const char* const Empty = "................";
// The one column the clipboard holds before Ctrl+V.
const char* const Pasted = "X..............X";

// Overwrites the whole column, dark cells included, so nothing set there earlier survives. The
// string must have at least DotGrid::Rows characters; cells[0] is row 1, since grid rows count
// from 1.
void setColumn(DotGrid& grid, int c, const char* cells)
{
    for (int r = 1; r <= DotGrid::Rows; ++r)
        grid.setCell(c, r, cells[r - 1] == 'X');
}

} // namespace

// The edit keys after each control of the panel was used: a press on the
// band with "列を選択" makes the band the keys' target, whatever had the
// focus before.
class EditKeysFocusTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FormFixture> f;
    TemporarySettings storedSettings;

    TMainForm& form() { return f->form(); }

    // Uses the panel control as a user would, with the mouse; the control
    // then has the focus.
    void useControl(const QString& name)
    {
        QWidget* control = nullptr;
        // Left null by the branches that want the control's centre; the fallback below fills it
        // in.
        QPoint at;
        if (name == QLatin1String("SpinEdit1")) {
            control = form().SpinEdit1;
            // The up arrow, at the spinner's right end, top half.
            at = QPoint(control->width() - 4, 4);
        } else if (name == QLatin1String("Edit1")) {
            control = form().Edit1;
        } else if (name == QLatin1String("binary") || name == QLatin1String("hex")) {
            control = form().RadioGroup1->item(name == QLatin1String("hex") ? 1 : 0);
            at = QPoint(6, control->height() / 2);
        } else if (name == QLatin1String("SpinEdit3")) {
            form().RadioGroup1->item(1)->click();
            control = form().SpinEdit3;
            at = QPoint(8, control->height() / 2);
        } else if (name == QLatin1String("Button2")) {
            control = form().Button2;
        } else if (name == QLatin1String("ScrollBar1")) {
            control = form().ScrollBar1;
            at = QPoint(control->width() - 4, control->height() / 2);
        }
        // A name that matches no branch leaves control null and is reported here, before the
        // pointer is used.
        QVERIFY(control);
        if (at.isNull())
            at = control->rect().center();
        QTest::mouseClick(control, Qt::LeftButton, {}, at);
        // The focus may sit in a child, such as the line edit inside a spinner, so a descendant
        // counts as well.
        QVERIFY2(control->hasFocus() || control->isAncestorOf(QApplication::focusWidget()), qPrintable(name));
    }

    // Reads one column past the four that are written, because a paste of one column pushes the
    // old column 5 to column 6.
    QStringList columns2to6() const
    {
        QStringList shown;
        for (int c = 2; c <= 6; ++c)
            shown << QString::fromStdString(column(DotData, c));
        return shown;
    }

    static QStringList list(std::initializer_list<const char*> cells)
    {
        QStringList out;
        for (const char* c : cells)
            out << QLatin1String(c);
        return out;
    }

private slots:
    // A failure here makes Qt Test skip the test functions, so none of them runs without valid
    // temporary settings.
    void initTestCase()
    {
        QVERIFY(storedSettings.isValid());
    }

    // Runs before each data row, not just each function. The window must be active before a test
    // starts: without that, hasFocus() is false and focusWidget() gives no target for the keys.
    void init()
    {
        TemporarySettings::clear();
        QGuiApplication::clipboard()->clear();
        f = std::make_unique<FormFixture>();
        QVERIFY(f->exposed());
        form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form()));
    }

    void cleanup() { f.reset(); }

    // Makes 63 rows, seven controls by nine keys. The expected lists are columns 2 to 6 after the
    // key.
    void eachKeyActsOnTheSelectionAfterEachPanelControl_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("copied");

        const int ctrl = int(Qt::ControlModifier);
        const int ctrlShift = int(Qt::ControlModifier | Qt::ShiftModifier);
        // Worked from Start: a cut closes the gap, so column 5 lands in column 2; a paste goes in
        // at column 2 and moves the rest right by one. The shifts rotate inside the selection, so
        // Ctrl+Left wraps Start[0] round to column 4. Ctrl+Shift+M sends row r to row 17 - r,
        // which takes the dot of Start[2] from row 8 to row 9. Column 5 keeps its cells in the
        // edits that leave the width alone.
        const struct {
            const char* name;
            Qt::Key key;
            int modifiers;
            QStringList expected;
            int copied; // columns on the clipboard afterwards; 0 when not checked
        } keys[] = {
            {"Ctrl+C", Qt::Key_C, ctrl, list({Start[0], Start[1], Start[2], Start[3], Empty}), 3},
            {"Ctrl+X", Qt::Key_X, ctrl, list({Start[3], Empty, Empty, Empty, Empty}), 3},
            {"Ctrl+V", Qt::Key_V, ctrl, list({Pasted, Start[0], Start[1], Start[2], Start[3]}), 0},
            {"Delete", Qt::Key_Delete, 0, list({Empty, Empty, Empty, Start[3], Empty}), 0},
            {"Ctrl+M", Qt::Key_M, ctrl, list({Start[2], Start[1], Start[0], Start[3], Empty}), 0},
            {"Ctrl+Shift+M", Qt::Key_M, ctrlShift,
             list({"..............XX", "X...............", "........X.......", Start[3], Empty}), 0},
            {"Ctrl+I", Qt::Key_I, ctrl,
             list({"..XXXXXXXXXXXXXX", "XXXXXXXXXXXXXXX.", "XXXXXXX.XXXXXXXX", Start[3], Empty}), 0},
            {"Ctrl+Left", Qt::Key_Left, ctrl, list({Start[1], Start[2], Start[0], Start[3], Empty}), 0},
            {"Ctrl+Right", Qt::Key_Right, ctrl, list({Start[2], Start[0], Start[1], Start[3], Empty}), 0},
        };
        for (const char* control : {"SpinEdit1", "Edit1", "binary", "hex", "SpinEdit3", "Button2", "ScrollBar1"})
            for (const auto& k : keys)
                QTest::addRow("%s, %s", control, k.name)
                    << QString::fromLatin1(control) << int(k.key) << k.modifiers << k.expected << k.copied;
    }

    void eachKeyActsOnTheSelectionAfterEachPanelControl()
    {
        QFETCH(QString, control);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QStringList, expected);
        QFETCH(int, copied);

        useControl(control);
        // After the control: the clipboard export would replace it.
        ColumnBlock pasted(1);
        for (int r = 1; r <= DotGrid::Rows; ++r)
            pasted.setCell(1, r, Pasted[r - 1] == 'X');
        ColumnClipboard().put(pasted, "2026/12/17");
        // The ScrollBar1 rows have just clicked near the bar's right end; the band goes back to
        // its start so that the drag below meets columns 2 to 4.
        form().ScrollBar1->setValue(0);
        for (int c = 0; c < 4; ++c)
            setColumn(DotData, c + 2, Start[c]);
        // The cells were written straight into DotData, so the band is asked to repaint.
        f->client().update();

        f->action("ToolSelectColumns")->trigger();
        // The drag ends seven rows lower than it starts, yet the selection is a range of columns,
        // both ends included.
        f->drag(FormFixture::centreOf(2, 2), {FormFixture::centreOf(4, 9)});
        QCOMPARE(f->tools().selection(), (ColumnRange{2, 4}));

        // Sent to the current focus widget rather than to the band by name: had the press left the
        // focus on the panel control, the key would go there and the comparison would show it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(columns2to6(), expected);
        if (copied) {
            const auto block = ColumnClipboard::take();
            QVERIFY(block);
            QCOMPARE(block->columns(), copied);
        }
    }

    void aStrokeTooMakesTheBandTheKeysTarget()
    {
        form().Edit1->setFocus();
        f->action("ToolDraw")->trigger();
        QTest::mouseClick(&f->client(), Qt::LeftButton, {}, FormFixture::centreOf(1, 1));
        QVERIFY(DotData.cell(1, 1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::ControlModifier);
        QVERIFY(!DotData.cell(1, 1));
        QVERIFY(DotData.cell(2, 1));
        QCOMPARE(form().Edit1->text(), QStringLiteral(".DB"));
    }

    // The counterpart of the stroke test: here the click changes a cell but takes no focus, so the
    // Up key still steps the spinner, from 32 to 40.
    void theToggleToolLeavesTheFocusWhereItWas()
    {
        f->action("ToolToggleDot")->trigger();
        form().SpinEdit1->setFocus();
        QTest::mouseClick(&f->client(), Qt::LeftButton, {}, FormFixture::centreOf(3, 3));
        QVERIFY(DotData.cell(3, 3));
        QVERIFY(form().SpinEdit1->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(form().SpinEdit1->value(), 40);
    }

    // The steps build on each other. Inverting a pattern whose one lit cell is (1, 1) leaves that
    // cell as the one dark one, and mirroring 32 columns moves it to column 32, where the later
    // checks look. The cut empties that column, and the paste of 32 columns brings it back and
    // doubles the width to 64.
    void theWidthSpinnerLeavesTheCommandKeysButKeepsDelete()
    {
        DotData.setCell(1, 1, true);
        TSpinEdit* spin = form().SpinEdit1;
        spin->setFocus();
        QVERIFY(spin->hasFocus());

        QTest::keyClick(spin, Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(column(DotData, 1), std::string(".XXXXXXXXXXXXXXX"));
        QTest::keyClick(spin, Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(column(DotData, 32), std::string(".XXXXXXXXXXXXXXX"));
        QTest::keyClick(spin, Qt::Key_C, Qt::ControlModifier);
        const auto block = ColumnClipboard::take();
        QVERIFY(block);
        QCOMPARE(block->columns(), 32);
        QTest::keyClick(spin, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(column(DotData, 32), std::string(16, '.'));
        QTest::keyClick(spin, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(column(DotData, 32), std::string(".XXXXXXXXXXXXXXX"));
        // The 32 columns went in at column 1.
        QCOMPARE(spin->value(), 64);

        // Delete still shortens the spinner's text and leaves the pattern.
        const DotGrid before = DotData;
        // With the cursor before the first digit, Delete turns "64" into "4".
        spin->lineEdit()->setCursorPosition(0);
        QTest::keyClick(spin, Qt::Key_Delete);
        QCOMPARE(spin->lineEdit()->text(), QStringLiteral("4"));
        QVERIFY(DotData == before);
    }
};

QTEST_MAIN(EditKeysFocusTest)
#include "EditKeysFocusTest.moc"
