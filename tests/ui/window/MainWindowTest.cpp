/*
 * Checks the main window as it stands right after start: caption, geometry, control states, menus,
 * dialogs, tab order and fonts, and then how runCommand turns exceptions into message boxes. Each
 * test gets a window of its own from init and loses it in cleanup, so it may switch modes or close
 * the window without touching the next test. The layout test is table driven, with object names as
 * row tags that the test looks up in the form. A test that expects a message box must queue its
 * check before it runs the command, because the command returns only after the box has closed.
 */
#include "FormFixture.h"

#include "output/ErrorText.h"
#include "ui/common/FileDialog.h"
#include "output/InOutError.h"
#include "ui/window/RadioGroup.h"
#include "ui/common/TSpinEdit.h"

#include <QAbstractButton>
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>

#include <functional>

namespace {

// The casts are tried in turn and the first that fits decides which property counts as the visible
// text. Both the layout table and the glyph check rely on this.
QString textOf(QWidget* widget)
{
    // The text comes from the editor and not from value(), so the table can state it as shown,
    // such as "32".
    if (auto* spinner = qobject_cast<TSpinEdit*>(widget))
        return spinner->lineEdit()->text();
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->text();
    if (auto* group = qobject_cast<QGroupBox*>(widget))
        return group->title();
    // Panels, scroll bars and the status bar match no cast. Their null string compares equal to
    // the empty text in their table rows.
    return {};
}

QStringList textsOf(const QList<QAction*>& actions)
{
    QStringList texts;
    for (const QAction* action : actions)
        texts << action->text();
    return texts;
}

// Runs check on the modal box that the next action opens, then closes it,
// so that the test never waits on it.
void onNextModalBox(std::function<void(QMessageBox&)> check)
{
    // The zero timer fires once an event loop runs, which is the loop of the box itself. Queue it
    // right before the action, or another event loop could fire it too early. The check is copied
    // into the timer, but locals that it captures by reference must live until the box closes.
    QTimer::singleShot(0, [check] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A failed QVERIFY leaves only this lambda, not the test. Callers therefore keep a flag of
        // their own that tells whether the check ran.
        QVERIFY(box);
        check(*box);
        // A failing comparison inside check returns from check alone, so this line still runs and
        // the box closes after a failure too.
        box->accept();
    });
}

} // namespace

// QtTest runs each private slot as a test, apart from init, cleanup and the slots ending in _data,
// which fill the table for the test of the same name.
class MainWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FormFixture> f;

private slots:
    // QtTest calls this before every test and again before every row of a table, so each row of
    // controlsAtStart sees a fresh window.
    void init()
    {
        f = std::make_unique<FormFixture>();
        // Stops the test here if the window never got onto the screen, before checks of visibility
        // or clicks fail for a less obvious reason.
        QVERIFY(f->exposed());
    }
    void cleanup() { f.reset(); }

    void windowHasItsCaptionClientSizeAndPlace()
    {
        TMainForm& form = f->form();
        QCOMPARE(form.windowTitle(), QStringLiteral("LEDドットマトリクスデータ作成ソフト～Tavix～"));
        // The client area begins right below the menu bar, so its 538 pixels of height do not
        // include the menu.
        QCOMPARE(form.clientArea()->geometry().topLeft(), QPoint(0, form.menuBar()->height()));
        QCOMPARE(form.clientArea()->size(), QSize(833, 538));
        QCOMPARE(form.ClientWidth(), 833);
        QCOMPARE(form.ClientHeight(), 538);
        // The window is centred before it has a frame; the offscreen
        // platform then adds a narrow one around it.
        const QPoint offCentre =
            form.frameGeometry().center() - form.screen()->availableGeometry().center();
        // Two pixels of slack in each direction cover the frame and the integer rounding of the
        // two centres.
        QVERIFY(qAbs(offCentre.x()) <= 2 && qAbs(offCentre.y()) <= 2);
    }

    // The row tag is the object name of the control and the geometry is relative to its parent.
    // Renaming an object in the form therefore needs the same change here.
    void controlsAtStart_data()
    {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");

        // An empty parent name stands for the client area, which the test fetches from the form
        // and not by name.
        const QString client = QString();
        QTest::newRow("Panel1") << client << QRect(0, 0, 833, 110) << QString() << true;
        QTest::newRow("Label1") << "Panel1" << QRect(13, 6, 68, 12) << "X方向ドット数" << true;
        QTest::newRow("SpinEdit1") << "Panel1" << QRect(18, 22, 120, 21) << "32" << true;
        QTest::newRow("Label2") << "Panel1" << QRect(13, 45, 68, 12) << "Y方向ドット数" << true;
        QTest::newRow("SpinEdit2") << "Panel1" << QRect(18, 61, 120, 21) << "16" << false;
        QTest::newRow("RadioGroup1") << "Panel1" << QRect(152, 6, 105, 83) << "出力モード" << true;
        QTest::newRow("Label3") << "Panel1" << QRect(264, 26, 72, 12) << "ﾃﾞｰﾀ列の命令" << true;
        QTest::newRow("Edit1") << "Panel1" << QRect(340, 22, 69, 20) << ".DB" << true;
        // Label4 and SpinEdit3 apply to hexadecimal output only, and the window starts in binary
        // mode, so both begin disabled.
        QTest::newRow("Label4") << "Panel1" << QRect(264, 56, 143, 12)
                                << "1行辺りのﾃﾞｰﾀ数(16進数用)" << false;
        QTest::newRow("SpinEdit3") << "Panel1" << QRect(296, 72, 81, 21) << "1" << false;
        QTest::newRow("Button2") << "Panel1" << QRect(453, 24, 108, 25) << "ｸﾘｯﾌﾟﾎﾞｰﾄﾞに張付"
                                 << true;
        QTest::newRow("Button1") << "Panel1" << QRect(453, 64, 108, 25) << "ﾃｷｽﾄﾌｧｲﾙに作成"
                                 << true;
        // The two strips close the window at the bottom without a gap: 502 + 17 = 519, where the
        // status bar starts, and 519 + 19 = 538, the client height.
        QTest::newRow("ScrollBar1") << client << QRect(0, 502, 833, 17) << QString() << true;
        QTest::newRow("StatusBar1") << client << QRect(0, 519, 833, 19) << QString() << true;
    }

    void controlsAtStart()
    {
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(bool, enabled);

        // The search covers all levels below the form, so a control is found under Panel1 as well.
        // The parent is compared separately.
        auto* control = f->form().findChild<QWidget*>(QTest::currentDataTag());
        QVERIFY(control);
        QWidget* expectedParent = parent.isEmpty() ? f->form().clientArea()
                                                   : f->form().findChild<QWidget*>(parent);
        QCOMPARE(control->parentWidget(), expectedParent);
        if (qobject_cast<QLabel*>(control)) {
            // Labels grow to their caption but never shrink below the layout.
            QCOMPARE(control->pos(), geometry.topLeft());
            QCOMPARE(control->height(), geometry.height());
            QVERIFY(control->width() >= geometry.width());
            // The width in the table is only a lower bound. A font that needs more room could meet
            // it and still clip the caption, which the size hint reveals.
            QVERIFY2(control->width() >= control->sizeHint().width(), "the caption is cut off");
        } else {
            QCOMPARE(control->geometry(), geometry);
        }
        QCOMPARE(textOf(control), text);
        QCOMPARE(control->isEnabled(), enabled);
        QVERIFY(control->isVisible());
    }

    // Compares the limits that bound what a user can enter. For SpinEdit1 the start 32, the step 8
    // and the ends 8 and 2048 are all multiples of 8, so stepping stays on such widths.
    void spinnersHaveTheirRangesAndSteps()
    {
        TMainForm& form = f->form();
        QCOMPARE(form.SpinEdit1->value(), 32);
        QCOMPARE(form.SpinEdit1->minValue(), 8);
        QCOMPARE(form.SpinEdit1->maxValue(), 2048);
        QCOMPARE(form.SpinEdit1->increment(), 8);
        QVERIFY(!form.SpinEdit1->editorEnabled());
        QCOMPARE(form.SpinEdit2->value(), 16);
        QCOMPARE(form.SpinEdit3->value(), 1);
        QCOMPARE(form.SpinEdit3->minValue(), 1);
        QCOMPARE(form.SpinEdit3->maxValue(), 16);
        QCOMPARE(form.SpinEdit3->increment(), 1);
        QVERIFY(form.SpinEdit3->editorEnabled());
        QCOMPARE(form.ScrollBar1->minimum(), 0);
        QCOMPARE(form.ScrollBar1->maximum(), 32);
        QCOMPARE(form.ScrollBar1->value(), 0);
        QCOMPARE(form.ScrollBar1->singleStep(), 1);
        QCOMPARE(form.ScrollBar1->pageStep(), 1);
        QCOMPARE(form.ScrollBar1->orientation(), Qt::Horizontal);
    }

    // Fixes which index means which mode: 0 is binary and 1 is hexadecimal. The mode switching
    // test below clicks the items by these indexes.
    void outputModeStartsBinary()
    {
        QCOMPARE(f->form().RadioGroup1->itemIndex(), 0);
        QCOMPARE(f->form().RadioGroup1->item(0)->text(), QStringLiteral("2進数"));
        QCOMPARE(f->form().RadioGroup1->item(1)->text(), QStringLiteral("16進数"));
    }

    // Goes to hexadecimal, back to binary and to hexadecimal again. The mode may only enable or
    // disable the bytes per line and must not reset the number.
    void hexModeEnablesBytesPerLineAndBinaryKeepsItsValue()
    {
        TMainForm& form = f->form();
        QTest::mouseClick(form.RadioGroup1->item(1), Qt::LeftButton);
        QCOMPARE(form.RadioGroup1->itemIndex(), 1);
        QVERIFY(form.Label4->isEnabled());
        QVERIFY(form.SpinEdit3->isEnabled());

        // Any value other than the starting 1 will do, since a reset to 1 would otherwise go
        // unnoticed.
        form.SpinEdit3->setValue(5);
        QTest::mouseClick(form.RadioGroup1->item(0), Qt::LeftButton);
        QCOMPARE(form.RadioGroup1->itemIndex(), 0);
        QVERIFY(!form.Label4->isEnabled());
        QVERIFY(!form.SpinEdit3->isEnabled());
        QCOMPARE(form.SpinEdit3->value(), 5);

        QTest::mouseClick(form.RadioGroup1->item(1), Qt::LeftButton);
        QVERIFY(form.SpinEdit3->isEnabled());
        QCOMPARE(form.SpinEdit3->value(), 5);
    }

    void statusBarHasOneSpanningPanelAndASizeGrip()
    {
        TMainForm& form = f->form();
        QVERIFY(form.StatusBar1->isSizeGripEnabled());
        QCOMPARE(form.StatusPanel->parentWidget(), form.StatusBar1);
        QVERIFY(form.StatusPanel->text().isEmpty());
        // The panel has to fill nearly the whole 833 pixels of the bar. The bound leaves room for
        // the size grip and margins.
        QVERIFY(form.StatusPanel->width() > 700);
    }

    void fileMenuHoldsItsFourItemsWithoutShortcuts()
    {
        TMainForm& form = f->form();
        // The File menu comes first; the menus after it show only once they
        // hold something.
        const QList<QAction*> top = form.menuBar()->actions();
        // Actions are compared by identity, so a second menu with the same caption in this place
        // would not pass.
        QCOMPARE(top.front()->menu(), form.File1);
        QCOMPARE(top[1]->menu(), form.EditMenu);
        QCOMPARE(top[2]->menu(), form.ExportMenu);
        QCOMPARE(top[3]->menu(), form.ViewMenu);
        // A menu's entry in the bar must be visible exactly when the menu has items, whichever
        // menus are filled at the moment.
        for (const QAction* menu : top)
            QCOMPARE(menu->isVisible(), !menu->menu()->isEmpty());
        QCOMPARE(form.File1->title(), QStringLiteral("ﾌｧｲﾙ"));
        const QList<QAction*> items = form.File1->actions();
        QCOMPARE(items, (QList<QAction*>{form.N1, form.Read1, form.Save1, form.Exit1}));
        QCOMPARE(textsOf(items), (QStringList{"新規作成", "読み出し", "保存", "終了"}));
        for (const QAction* item : items)
            QVERIFY(item->shortcut().isEmpty());
    }

    void menuBarShowsTheMenusThatHoldItemsInTheirOrder()
    {
        TMainForm& form = f->form();
        const QList<QMenu*> menus = {form.File1, form.EditMenu, form.ExportMenu, form.ViewMenu};
        QList<QAction*> expected;
        for (QMenu* menu : menus)
            expected << menu->menuAction();
        // Comparing the whole list also catches an additional menu at the end, which checks by
        // index would miss.
        QCOMPARE(form.menuBar()->actions(), expected);
        QCOMPARE(textsOf(expected), (QStringList{"ﾌｧｲﾙ", "編集", "書き出し", "表示"}));
        for (QMenu* menu : menus) {
            QCOMPARE(menu->menuAction()->isVisible(), !menu->isEmpty());
            // A menu is a popup window, and Qt does not by default hand a parent's font down to
            // child windows, so each menu is checked by itself.
            QCOMPARE(menu->font(), form.font());
        }
        QVERIFY(form.ViewMenu->menuAction()->isVisible());
    }

    void contextMenuHoldsTheFourInsertsInOrder()
    {
        TMainForm& form = f->form();
        // Identity and captions are checked separately, so two actions with swapped captions fail
        // although their order is right.
        QCOMPARE(form.PopupMenu1->actions(), (QList<QAction*>{form.N2, form.N3, form.N4, form.N81}));
        QCOMPARE(textsOf(form.PopupMenu1->actions()),
                 (QStringList{"縦・上に挿入", "縦・下に挿入", "1つ横に挿入", "8つ横に挿入"}));
    }

    // Closing must hide the window without deleting it, because the form is read again right after
    // the trigger.
    void exitClosesTheWindow()
    {
        f->form().Exit1->trigger();
        QVERIFY(!f->form().isVisible());
    }

    void fileDialogsAreReadyForTheCommands()
    {
        TMainForm& form = f->form();
        QCOMPARE(form.SaveDialog1->acceptMode(), QFileDialog::AcceptSave);
        // The file dialog itself does not ask before an existing file is chosen for writing.
        QVERIFY(form.SaveDialog1->testOption(QFileDialog::DontConfirmOverwrite));
        QCOMPARE(form.OpenDialog1->acceptMode(), QFileDialog::AcceptOpen);
        QCOMPARE(form.OpenDialog1->nameFilters(), QStringList{"Tavix-chanファイル(*.led)"});
        for (const FileDialog* dialog : {form.SaveDialog1, form.OpenDialog1}) {
            QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
            QVERIFY(dialog->defaultSuffix().isEmpty());
            // This mode also accepts the name of a file that does not exist, so the open dialog
            // can return a missing file and leave the error to the read.
            QCOMPARE(dialog->fileMode(), QFileDialog::AnyFile);
            QVERIFY(dialog->fileName().isEmpty());
        }
        // The other commands make their file dialogs when first used.
        const QList<FileDialog*> made = form.findChildren<FileDialog*>();
        QCOMPARE(made.size(), 2);
        QVERIFY(made.contains(form.SaveDialog1) && made.contains(form.OpenDialog1));
    }

    // Walks the focus chain, which is a ring, once around from Button1. Widgets outside the
    // expected list are skipped, so inner editors and other helpers in the chain do not matter.
    void tabOrderFollowsTheLayout()
    {
        TMainForm& form = f->form();
        const QList<QWidget*> expected = {form.Button1, form.RadioGroup1->item(0),
                                          form.RadioGroup1->item(1), form.SpinEdit1,
                                          form.SpinEdit2, form.Edit1, form.SpinEdit3,
                                          form.Button2, form.ScrollBar1};
        QList<QWidget*> chain;
        QWidget* w = form.Button1;
        // The loop tests at the end because it starts on the very widget that ends it.
        do {
            if (expected.contains(w) && !chain.contains(w))
                chain << w;
            w = w->nextInFocusChain();
        } while (w != form.Button1);
        QCOMPARE(chain, expected);
    }

    void captionsUseTheJapaneseFontAndItHasEveryGlyph()
    {
        TMainForm& form = f->form();
        QCOMPARE(form.font().families().value(0), QStringLiteral("ＭＳ Ｐゴシック"));
        QVERIFY(form.font().families().contains(QStringLiteral("IPAPGothic")));
        // The size is set in pixels, so the fixed geometry of the layout does not depend on the
        // screen's resolution.
        QCOMPARE(form.font().pixelSize(), 12);

        QStringList captions = {form.windowTitle(), form.File1->title()};
        for (QWidget* w : form.findChildren<QWidget*>())
            captions << textOf(w);
        // Action texts belong to no widget that textOf can read, so the menus add theirs
        // separately.
        captions << textsOf(form.File1->actions()) << textsOf(form.PopupMenu1->actions());
        for (const QMenu* menu : {form.EditMenu, form.ExportMenu})
            captions << menu->title() << textsOf(menu->actions());
        captions << form.RadioGroup1->item(0)->text() << form.RadioGroup1->item(1)->text();

        const QFontMetrics metrics(form.Label3->font());
        // The first family in the list need not be installed. This line requires that the font
        // really used here is IPAPGothic, so the glyph check below speaks about that font.
        QCOMPARE(QFontInfo(form.Label3->font()).family(), QStringLiteral("IPAPGothic"));
        QCOMPARE(form.PopupMenu1->font(), form.font());
        QCOMPARE(form.File1->font(), form.font());
        QCOMPARE(form.EditMenu->font(), form.font());
        QCOMPARE(form.ExportMenu->font(), form.font());
        // Goes by whole code points, so a character stored as a surrogate pair is looked up once
        // and not as two halves. A failure prints the caption that holds the missing glyph.
        for (const QString& caption : captions)
            for (const char32_t ch : caption.toUcs4())
                QVERIFY2(metrics.inFontUcs4(ch), qPrintable(caption));
    }

    // An exception thrown in a command must end that command, appear in a critical box with just
    // an OK button, and not leave runCommand.
    void errorBoxShowsIoErrorUnderTheProgramsTitle()
    {
        const QString title = QString::fromStdString(
            ErrorText::applicationTitle(QCoreApplication::applicationFilePath().toStdString()));
        bool shown = false;
        onNextModalBox([&](QMessageBox& box) {
            shown = true;
            QCOMPARE(box.text(), QStringLiteral("ファイルが見つかりません."));
            QCOMPARE(box.windowTitle(), title);
            QCOMPARE(box.icon(), QMessageBox::Critical);
            QCOMPARE(box.standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
        });
        const auto failingStep = [] { throw EInOutError(InOut::FileNotFound); };
        // Stays false only if the exception skips the rest of the command.
        bool ranOn = false;
        f->form().runCommand([&] {
            failingStep();
            ranOn = true;
        });
        QVERIFY(shown);
        QVERIFY(!ranOn);
        // Pins the title to a literal, since the comparison in the box uses the same function that
        // computes it. The text follows the name of the test's executable, so renaming that
        // program changes it.
        QCOMPARE(title, QStringLiteral("Mainwindowtest"));
    }

    // The other error texts here end in a full stop. One that ends in a parenthesis, as for the
    // code 1234, must get none.
    void errorBoxLeavesAClosingParenthesisAlone()
    {
        bool shown = false;
        onNextModalBox([&](QMessageBox& box) {
            shown = true;
            QCOMPARE(box.text(), QStringLiteral("I/O エラー (1234)"));
        });
        f->form().runCommand([] { throw EInOutError(1234); });
        QVERIFY(shown);
    }

    // A different exception type has to take the same route through runCommand into a box.
    void errorBoxShowsTheClipboardError()
    {
        bool shown = false;
        onNextModalBox([&](QMessageBox& box) {
            shown = true;
            QCOMPARE(box.text(), QStringLiteral("クリップボードを開くことができません."));
        });
        f->form().runCommand([] { throw EClipboardError(); });
        QVERIFY(shown);
    }

    void commandThatSucceedsShowsNoBox()
    {
        // A counter and not a flag, so that a command run twice would fail as well.
        int runs = 0;
        f->form().runCommand([&] { ++runs; });
        QCOMPARE(runs, 1);
        QVERIFY(!QApplication::activeModalWidget());
    }
};

// Supplies main with a QApplication. The moc output has to be included below because the Q_OBJECT
// class is declared in a .cpp file.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
