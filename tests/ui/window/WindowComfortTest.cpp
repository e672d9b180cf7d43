/*
 * Runs the main form as a user would and checks what can be seen from outside: sizes, pixel
 * colours, action texts, scroll positions and where windows open. Settings and clipboard outlive a
 * form, so init empties both before it builds one. The tests of remembered places build a second
 * form halfway without that clearing, which stands for the next run of the program. Where a modal
 * dialog is expected, its ModalScript step is registered before the action is triggered, as the
 * trigger does not return until the dialog closes; finished() then tells whether the dialog came.
 */
#include "FormFixture.h"
#include "ModalScript.h"
#include "TemporarySettings.h"

#include "ui/edit/ColumnClipboard.h"
#include "ui/export/ExportCommands.h"
#include "ui/edit/EditingTools.h"
#include "ui/common/TSpinEdit.h"

#include <QAction>
#include <QClipboard>
#include <QFrame>
#include <QMenu>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QWheelEvent>
#include <QWindow>

#include <memory>

// The window's comforts around the specified behaviour: its smallest size,
// the undo entries of "編集", the wheel over the band, and what New and a
// refused paste leave behind.
class WindowComfortTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FormFixture> f;
    // One store serves all tests of the class; it is emptied for each test, not made anew.
    TemporarySettings storedSettings;

    TMainForm& form() { return f->form(); }

    // Turns the wheel over the client point, delivered as the platform
    // delivers it: to the topmost widget there.
    static void turnWheel(QWidget& area, QPoint at, QPoint angle, Qt::KeyboardModifiers modifiers)
    {
        // childAt gives null where no child lies, and the event then goes to the area itself. The
        // point is mapped into the target's coordinates, since a wheel event carries a local
        // position. The pixel delta stays empty, so only the angle counts, where 120 is one notch.
        QWidget* under = area.childAt(at);
        QWidget* target = under ? under : &area;
        const QPointF local = target->mapFrom(&area, QPointF(at));
        QWheelEvent wheel(local, target->mapToGlobal(local), QPoint(), angle, Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &wheel);
    }

private slots:
    void initTestCase()
    {
        // When initTestCase fails, Qt Test runs none of the tests, so none of them works without
        // the temporary store.
        QVERIFY(storedSettings.isValid());
    }

    void init()
    {
        // Cleared before the form is built, so that it cannot pick up a window place stored by the
        // test before.
        TemporarySettings::clear();
        QGuiApplication::clipboard()->clear();
        f = std::make_unique<FormFixture>();
        QVERIFY(f->exposed());
    }

    void cleanup() { f.reset(); }

    void theSmallestWindowKeepsThePanelAndARowOfDots_data()
    {
        QTest::addColumn<QSize>("asked");
        QTest::newRow("400 x 300") << QSize(400, 300);
        QTest::newRow("100 x 100") << QSize(100, 100);
        QTest::newRow("1 x 1") << QSize(1, 1);
    }

    void theSmallestWindowKeepsThePanelAndARowOfDots()
    {
        QFETCH(QSize, asked);
        form().resize(asked);
        QTRY_VERIFY(form().width() < 833);
        // The larger of the asked size and the minimum is expected on each axis by itself, so 1 x
        // 1 must give the minimum size exactly. Resizing may take effect later, hence the waiting.
        QTRY_COMPARE(form().size(), asked.expandedTo(form().minimumSize()));
        const QRect client = f->client().rect();
        // Only the panel's own children are measured, not the parts inside them. The lower bound
        // on their number keeps the loop from passing on an empty list.
        const QList<QWidget*> controls = form().Panel1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        QVERIFY(controls.size() >= 11);
        for (QWidget* control : controls) {
            // A control's position is relative to its parent, so it is mapped to the client area
            // before the comparison.
            const QRect shown(control->mapTo(&f->client(), QPoint(0, 0)), control->size());
            QVERIFY2(client.contains(shown), qPrintable(control->objectName()));
        }
        // The rightmost control, the two buttons, end at x = 561.
        QVERIFY(client.width() >= 561);
        // The dots are still dots: grey inside a black outline.
        const int dot = f->client().bandGeometry().dotSize;
        // The sample at half a dot must miss the outline at offset 0, which takes a dot of at
        // least 2 pixels. The last sample is column 32, row 16: with a dot of 10 it lies at x =
        // 315, y = 265.
        QVERIFY(dot >= 2);
        QCOMPARE(f->colourAt(0, 110), Black);
        QCOMPARE(f->colourAt(dot / 2, 110 + dot / 2), Grey);
        QCOMPARE(f->colourAt(dot * 31 + dot / 2, 110 + dot * 15 + dot / 2), Grey);
    }

    void editBeginsWithUndoAndRedoNamingTheStep()
    {
        const QList<QAction*> items = form().EditMenu->actions();
        QVERIFY(items.size() > 3);
        QCOMPARE(items[0], form().Undo1);
        QCOMPARE(items[1], form().Redo1);
        QVERIFY(items[2]->isSeparator());
        QVERIFY(!items[3]->isSeparator());
        // shortcut() gives the first of an action's keys, so Ctrl+Y must come before Ctrl+Shift+Z
        // in the list of Redo.
        QCOMPARE(form().Undo1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(form().Redo1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Y));
        QVERIFY(form().Redo1->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));

        QVERIFY(!form().Undo1->isEnabled());
        QVERIFY(!form().Redo1->isEnabled());
        QCOMPARE(form().Undo1->text(), QStringLiteral("元に戻す"));
        QCOMPARE(form().Redo1->text(), QStringLiteral("やり直し"));

        QTest::mouseClick(&f->client(), Qt::LeftButton, {}, FormFixture::centreOf(2, 2));
        QVERIFY(DotData.cell(2, 2));
        QVERIFY(form().Undo1->isEnabled());
        QVERIFY(!form().Redo1->isEnabled());
        QCOMPARE(form().Undo1->text(), QStringLiteral("元に戻す 点の切り替え"));

        // New is a step on the undo stack and does not empty it: undoing it brings the dot back,
        // and the click before it can still be undone.
        form().N1->trigger();
        QCOMPARE(form().Undo1->text(), QStringLiteral("元に戻す 新規作成"));

        form().Undo1->trigger();
        QVERIFY(DotData.cell(2, 2));
        QCOMPARE(form().Undo1->text(), QStringLiteral("元に戻す 点の切り替え"));
        QCOMPARE(form().Redo1->text(), QStringLiteral("やり直し 新規作成"));
        QVERIFY(form().Redo1->isEnabled());

        // Now both steps are undone, and a single redo repeats only the first of them, the click,
        // so the dot is set again.
        form().Undo1->trigger();
        QVERIFY(!DotData.cell(2, 2));
        QVERIFY(!form().Undo1->isEnabled());
        form().Redo1->trigger();
        QVERIFY(DotData.cell(2, 2));

        // Each command of the menu names its own step.
        f->selectColumns(1, 3);
        f->action("MirrorColumns")->trigger();
        QCOMPARE(form().Undo1->text(), QStringLiteral("元に戻す 左右反転"));
        form().SpinEdit1->stepBy(1);
        QCOMPARE(form().Undo1->text(), QStringLiteral("元に戻す X方向ドット数"));
    }

    void theWheelOverTheBandMovesTheScrollBarAsOverIt_data()
    {
        QTest::addColumn<QPoint>("angle");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("wheel down") << QPoint(0, -120) << int(Qt::NoModifier);
        QTest::newRow("wheel up") << QPoint(0, 120) << int(Qt::NoModifier);
        QTest::newRow("Shift+wheel down") << QPoint(0, -120) << int(Qt::ShiftModifier);
        QTest::newRow("swipe left") << QPoint(-120, 0) << int(Qt::NoModifier);
        QTest::newRow("swipe right") << QPoint(120, 0) << int(Qt::NoModifier);
        QTest::newRow("half a notch") << QPoint(0, -60) << int(Qt::NoModifier);
    }

    // The expected value is not a fixed number but what the scroll bar itself does with the same
    // events, so the test holds for any step size the platform or style uses.
    void theWheelOverTheBandMovesTheScrollBarAsOverIt()
    {
        QFETCH(QPoint, angle);
        QFETCH(int, modifiers);
        // 400 columns leave room on both sides of the start at 100, so neither direction is cut
        // short by an end of the bar.
        form().SpinEdit1->setValue(400);
        QScrollBar* bar = form().ScrollBar1;
        const int start = 100;

        bar->setValue(start);
        const QPoint overBar = bar->mapTo(&f->client(), bar->rect().center());
        // Turned twice, so that the row with half a notch adds up to one: two times -60 make -120.
        // A band that dropped the remainder would fall behind the bar.
        turnWheel(f->client(), overBar, angle, Qt::KeyboardModifiers(modifiers));
        turnWheel(f->client(), overBar, angle, Qt::KeyboardModifiers(modifiers));
        const int byBar = bar->value();

        // Back to the same start, or the second pair of turns would add to the first.
        bar->setValue(start);
        const QPoint overBand = FormFixture::centreOf(5, 7);
        turnWheel(f->client(), overBand, angle, Qt::KeyboardModifiers(modifiers));
        turnWheel(f->client(), overBand, angle, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(bar->value(), byBar);
        QCOMPARE(f->client().scrollPosition(), byBar);
        // Without this, a bar and a band that both ignored the wheel would agree and pass. The row
        // with half a notch has a length of 60 and is left out.
        if (angle.manhattanLength() >= 120)
            QVERIFY(byBar != start);
    }

    void theWheelDownOverTheBandGoesRightAndNowhereElseScrolls()
    {
        QScrollBar* bar = form().ScrollBar1;
        turnWheel(f->client(), FormFixture::centreOf(3, 3), QPoint(0, -120), Qt::NoModifier);
        QVERIFY(bar->value() > 0);

        // At 0 only a turn downwards could move the bar, so that is the direction tried at the
        // other places.
        bar->setValue(0);
        // Over the panel and the status bar.
        for (const QPoint at : {QPoint(600, 50), QPoint(700, 20), form().StatusBar1->geometry().center()}) {
            turnWheel(f->client(), at, QPoint(0, -120), Qt::NoModifier);
            QCOMPARE(bar->value(), 0);
        }
    }

    void newForgetsTheColumnSelection()
    {
        f->selectColumns(3, 5);
        QCOMPARE(f->tools().selection(), (ColumnRange{3, 5}));
        form().N1->trigger();
        QVERIFY(f->tools().selection().empty());
        // A command then acts on the whole pattern again.
        DotData.setCell(32, 1, true);
        // Columns 32 and 1 both lie outside the old selection of 3 to 5. Had it survived, the dot
        // set in column 32 would stay and column 1 would stay empty.
        f->action("InvertColumns")->trigger();
        QVERIFY(!DotData.cell(32, 1));
        QVERIFY(DotData.cell(1, 1));
    }

    void thePreviewOpensBesideTheWindowAndWhereItWasLeft()
    {
        // The smallest window in the corner of the screen leaves the preview room beside it, so
        // that the two frames need not overlap.
        form().resize(1, 1);
        form().move(0, 0);
        QTRY_COMPARE(form().frameGeometry().topLeft(), QPoint(0, 0));
        f->action("ScrollPreviewAction")->trigger();
        auto* preview = form().findChild<QWidget*>(QStringLiteral("ScrollPreview"));
        QVERIFY(preview && preview->isVisible());
        QVERIFY(preview->isWindow());
        QVERIFY(!preview->frameGeometry().intersects(form().frameGeometry()));

        // Where the user leaves it, it opens in the next run.
        const QPoint left(0, 330);
        preview->move(left);
        QTRY_COMPARE(preview->pos(), left);
        preview->close();
        // The new form is built before the assignment destroys the old one, so both exist for a
        // moment. init does not run in between, and the stored place is still there.
        f = std::make_unique<FormFixture>();
        f->action("ScrollPreviewAction")->trigger();
        // Looked up again, because the earlier pointer belonged to the old form.
        preview = form().findChild<QWidget*>(QStringLiteral("ScrollPreview"));
        QVERIFY(preview && preview->isVisible());
        QCOMPARE(preview->pos(), left);
    }

    void theExportWindowOpensWhereItWasLeft()
    {
        form().exportCommands()->ExportSettings1->trigger();
        QWidget* dialog = form().exportCommands()->dialog();
        QVERIFY(dialog && dialog->isVisible());
        const QPoint left(10, 20);
        dialog->move(left);
        QTRY_COMPARE(dialog->pos(), left);
        dialog->close();
        f = std::make_unique<FormFixture>();
        form().exportCommands()->ExportSettings1->trigger();
        // The dialog is asked for again after the trigger, as the one moved above went with the
        // old form.
        dialog = form().exportCommands()->dialog();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->pos(), left);
    }

    void aModalDialogBelongsToTheWholeProgram()
    {
        // With the export window open, a file dialog of the main window
        // must not belong to the main window alone: the window manager
        // would let the export window be raised over it.
        form().exportCommands()->ExportSettings1->trigger();
        // The export window does have a transient parent. The file dialog must have none, which
        // makes it modal to the program and not to one window.
        QVERIFY(form().exportCommands()->dialog()->windowHandle()->transientParent());
        ModalScript script;
        script.then([](QWidget& window) {
            QVERIFY(window.windowHandle());
            QVERIFY(!window.windowHandle()->transientParent());
            // Rejecting the dialog lets the trigger of Read1 return.
            qobject_cast<QDialog*>(&window)->reject();
        });
        form().Read1->trigger();
        QVERIFY2(script.finished(), qPrintable(script.report()));
    }

    void aPasteWhereNothingFitsSaysSo()
    {
        // At the greatest width a block of a single column is already too much, as 2049 would be
        // needed.
        form().SpinEdit1->setValue(2048);
        ColumnBlock block(1);
        block.setCell(1, 1, true);
        ColumnClipboard().put(block, "2026/12/17");
        ModalScript script;
        script.then(Modal::acknowledge(QStringLiteral("2048 列を超えるので置けません。この位置には 1 列も入りません"),
                                       QStringLiteral("貼り付け"), QMessageBox::Warning));
        f->action("PasteColumns")->trigger();
        QVERIFY2(script.finished(), qPrintable(script.report()));
        // The refusal must leave the pattern's width as it was.
        QCOMPARE(form().SpinEdit1->value(), 2048);
    }
};

QTEST_MAIN(WindowComfortTest)
#include "WindowComfortTest.moc"
