/*
 * Drives the spinners of a real main form by keys, mouse clicks, clipboard and direct calls, and
 * compares the text shown, the value read and the number of OnChange signals. Each test gets a new
 * form whose width starts at 32, and most expected numbers are counted from there. The width steps
 * by 8 between 8 and 2048 and refuses typed characters, while the bytes per line can be typed and
 * end up between 1 and 16. Text and value may be out of range during editing; losing the focus
 * brings them back.
 */
#include "FormFixture.h"

#include "ui/window/RadioGroup.h"
#include "ui/common/TSpinEdit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>

class SpinEditTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FormFixture> f;

    TSpinEdit& width() { return *f->form().SpinEdit1; }
    TSpinEdit& bytesPerLine() { return *f->form().SpinEdit3; }
    QString text(TSpinEdit& spinner) { return spinner.lineEdit()->text(); }

    // Moves the keyboard focus into the spinner and out again.
    void focusInAndOut(TSpinEdit& spinner)
    {
        // Keyboard focus is only given in an active window, so the activation is waited for before
        // setFocus. Edit1 then takes the focus over, which is what makes the spinner correct its
        // text.
        f->form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f->form()));
        spinner.setFocus();
        QTRY_VERIFY(spinner.hasFocus());
        f->form().Edit1->setFocus();
        QTRY_VERIFY(!spinner.hasFocus());
    }

private slots:
    void init()
    {
        f = std::make_unique<FormFixture>();
        QVERIFY(f->exposed());
    }
    // The form is destroyed here, before the next init builds another, so no two tests share a
    // spinner's state.
    void cleanup() { f.reset(); }

    void widthRefusesTyping_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("character");
        QTest::newRow("letter") << Qt::Key_A << "a";
        QTest::newRow("digit") << Qt::Key_5 << "5";
        QTest::newRow("minus") << Qt::Key_Minus << "-";
        QTest::newRow("space") << Qt::Key_Space << " ";
        QTest::newRow("backspace") << Qt::Key_Backspace << "\b";
        QTest::newRow("enter") << Qt::Key_Return << "\r";
    }

    void widthRefusesTyping()
    {
        QFETCH(Qt::Key, key);
        QFETCH(QString, character);
        QSignalSpy changes(&width(), &TSpinEdit::OnChange);
        // With the caret at the end, a key that got through would show: 5 would give 325 and
        // Backspace would leave 3.
        width().lineEdit()->end(false);
        QTest::keyClick(&width(), key);
        QCOMPARE(text(width()), QStringLiteral("32"));
        QCOMPARE(changes.count(), 0);
    }

    void widthIgnoresCutAndPaste()
    {
        // With the whole text selected, a paste that worked would replace 32 by 999. The same 999
        // serves afterwards to show that Shift+Delete put nothing on the clipboard.
        QGuiApplication::clipboard()->setText(QStringLiteral("999"));
        width().lineEdit()->selectAll();
        QTest::keyClick(&width(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(text(width()), QStringLiteral("32"));
        QTest::keyClick(&width(), Qt::Key_Delete, Qt::ShiftModifier); // cut on X11
        QCOMPARE(text(width()), QStringLiteral("32"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("999"));
        // Ctrl+X is the window's cut of the pattern's columns, not the
        // spinner's: its text stays, and what reaches the clipboard is the
        // pattern.
        QTest::keyClick(&width(), Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(text(width()), QStringLiteral("32"));
        QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Tavix\r\n")));
    }

    // These calls go straight to the line edit and pass no key event, so filtering keys in the
    // spinner would not be enough to pass. The refusal has to hold for the text box itself.
    void widthRefusesTextFromOutsideTheKeyboard()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("999"));
        QSignalSpy changes(&width(), &TSpinEdit::OnChange);
        width().lineEdit()->selectAll();
        width().lineEdit()->paste(); // what the menu, the middle button and drops come to
        QCOMPARE(text(width()), QStringLiteral("32"));
        width().lineEdit()->insert(QStringLiteral("5"));
        QCOMPARE(text(width()), QStringLiteral("32"));
        width().lineEdit()->selectAll();
        width().lineEdit()->cut();
        QCOMPARE(text(width()), QStringLiteral("32"));
        QCOMPARE(changes.count(), 0);

        // The text box still takes Delete and the arrows afterwards.
        QTest::keyClick(&width(), Qt::Key_Up);
        // One step up makes 32 into 40. Delete at the start then takes the 4 away and leaves 0,
        // which is under the minimum but stays, as the focus has not moved.
        QCOMPARE(text(width()), QStringLiteral("40"));
        width().lineEdit()->home(false);
        QTest::keyClick(&width(), Qt::Key_Delete);
        QCOMPARE(text(width()), QStringLiteral("0"));
        width().lineEdit()->paste();
        QCOMPARE(text(width()), QStringLiteral("0"));
    }

    void widthContextMenuLeavesTextAndClipboardAlone()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("999"));
        width().lineEdit()->selectAll();
        QContextMenuEvent event(QContextMenuEvent::Mouse, {5, 5}, width().mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&width(), &event);
        // The menu is looked for among the visible top-level widgets once sendEvent has returned,
        // so it must be shown without blocking, as popup() does and exec() does not.
        QMenu* menu = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible())
                menu = m;
        QVERIFY(menu);
        const QList<QAction*> items = menu->actions();
        QVERIFY(!items.isEmpty());
        for (QAction* item : items) {
            if (!item->isEnabled())
                continue;
            // The clipboard is filled again for each entry, so an earlier entry cannot hide what
            // this one does. Copying may leave 32 there; pasting, cutting or deleting would show
            // in the spinner's text.
            QGuiApplication::clipboard()->setText(QStringLiteral("999"));
            item->trigger();
            QCOMPARE(text(width()), QStringLiteral("32"));
            const QString clip = QGuiApplication::clipboard()->text();
            QVERIFY2(clip == QStringLiteral("999") || clip == QStringLiteral("32"), qPrintable(clip));
        }
        menu->close();
    }

    // The counterpart of the refused paste: the same call on the bytes per line is taken, and 12
    // lies within its range.
    void typingSpinnerTakesPastedText()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("12"));
        bytesPerLine().lineEdit()->selectAll();
        bytesPerLine().lineEdit()->paste();
        QCOMPARE(bytesPerLine().value(), 12);
    }

    void deleteShortensTheWidthUntilFocusLeaves()
    {
        QSignalSpy changes(&width(), &TSpinEdit::OnChange);
        // Delete at the start turns 32 into 2. The value follows at once although it is under the
        // minimum of 8, and so does the scroll bar's maximum; only the loss of focus raises it to
        // 8.
        width().lineEdit()->home(false);
        QTest::keyClick(&width(), Qt::Key_Delete);
        QCOMPARE(text(width()), QStringLiteral("2"));
        QCOMPARE(width().value(), 2);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(f->form().ScrollBar1->maximum(), 2);

        focusInAndOut(width());
        QCOMPARE(text(width()), QStringLiteral("8"));
        QCOMPARE(width().value(), 8);
    }

    // Two Deletes remove both digits. An empty text has no number to read, so value() gives the
    // minimum of 8 while the text stays empty; a short number such as 2 is read as it stands.
    void emptiedWidthReadsAsItsMinimum()
    {
        width().lineEdit()->home(false);
        QTest::keyClick(&width(), Qt::Key_Delete);
        QTest::keyClick(&width(), Qt::Key_Delete);
        QCOMPARE(text(width()), QString());
        QCOMPARE(width().value(), 8);
    }

    void arrowKeysStepByTheIncrementWithinRange()
    {
        QTest::keyClick(&width(), Qt::Key_Up);
        QCOMPARE(width().value(), 40);
        QTest::keyClick(&width(), Qt::Key_Down);
        QTest::keyClick(&width(), Qt::Key_Down);
        // From 40, two steps down of 8 give 24.
        QCOMPARE(width().value(), 24);

        // A step that would leave the range does nothing: 2048 does not go to 2056, nor 8 to 0.
        width().setValue(2048);
        QTest::keyClick(&width(), Qt::Key_Up);
        QCOMPARE(width().value(), 2048);
        width().setValue(8);
        QTest::keyClick(&width(), Qt::Key_Down);
        QCOMPARE(width().value(), 8);
        // Qt's spin boxes take Page Up as ten steps, which would make 8 into 88; this spinner must
        // ignore the key.
        QTest::keyClick(&width(), Qt::Key_PageUp);
        QCOMPARE(width().value(), 8);
    }

    void arrowButtonsStepTheWidth()
    {
        TSpinEdit& spinner = width();
        // The two arrows sit one above the other at the right edge, so a point near the top hits
        // the upper one and a point near the bottom the lower one.
        const int right = spinner.width() - 5;
        QTest::mouseClick(&spinner, Qt::LeftButton, {}, {right, 4});
        QCOMPARE(spinner.value(), 40);
        QTest::mouseClick(&spinner, Qt::LeftButton, {}, {right, spinner.height() - 4});
        QTest::mouseClick(&spinner, Qt::LeftButton, {}, {right, spinner.height() - 4});
        QCOMPARE(spinner.value(), 24);
    }

    void settingClampsAndSignalsOnlyChanges()
    {
        QSignalSpy changes(&width(), &TSpinEdit::OnChange);
        // Setting the value it already has sends no signal. After that each call changes the value
        // and sends exactly one, also where the number is clamped: 5000 becomes 2048 and 3 becomes
        // 8.
        width().setValue(32);
        QCOMPARE(changes.count(), 0);
        width().setValue(5000);
        QCOMPARE(width().value(), 2048);
        QCOMPARE(changes.count(), 1);
        width().setValue(3);
        QCOMPARE(width().value(), 8);
        QCOMPARE(changes.count(), 2);
        // 13 is kept although it is no multiple of 8: the increment binds the steps, not setValue.
        width().setValue(13);
        QCOMPARE(text(width()), QStringLiteral("13"));
        QCOMPARE(changes.count(), 3);
    }

    void widthChangeFitsTheScrollRange()
    {
        QTest::keyClick(&width(), Qt::Key_Up);
        QCOMPARE(f->form().ScrollBar1->maximum(), 40);
    }

    void heightSpinnerIsFixedAtSixteen()
    {
        TSpinEdit& height = *f->form().SpinEdit2;
        QVERIFY(!height.isEnabled());
        QCOMPARE(height.value(), 16);
    }

    void bytesPerLineTakesDigitsAndRefusesLetters()
    {
        // Item 1 is chosen and the form's click handler is then called directly, before any key is
        // sent to the spinner.
        f->form().RadioGroup1->setItemIndex(1);
        f->form().RadioGroup1Click();
        TSpinEdit& spinner = bytesPerLine();
        spinner.lineEdit()->selectAll();
        // The x is dropped and the digits around it join to 12.
        QTest::keyClicks(&spinner, QStringLiteral("1x2"));
        QCOMPARE(text(spinner), QStringLiteral("12"));
        QCOMPARE(spinner.value(), 12);
        QTest::keyClick(&spinner, Qt::Key_Backspace);
        QCOMPARE(text(spinner), QStringLiteral("1"));
        // Signs are let through into the text, unlike letters, but they do not disturb the value,
        // which stays 1.
        QTest::keyClicks(&spinner, QStringLiteral("+-"));
        QCOMPARE(text(spinner), QStringLiteral("1+-"));
        QCOMPARE(spinner.value(), 1);
    }

    void bytesPerLineIsBroughtIntoRangeOnFocusLoss()
    {
        f->form().RadioGroup1->setItemIndex(1);
        f->form().RadioGroup1Click();
        TSpinEdit& spinner = bytesPerLine();
        spinner.lineEdit()->selectAll();
        QTest::keyClicks(&spinner, QStringLiteral("99"));
        // The value is not limited while typing: 99 is read as 99 and becomes 16 only when the
        // focus leaves. In the same way 0 is raised to 1 below.
        QCOMPARE(spinner.value(), 99);
        focusInAndOut(spinner);
        QCOMPARE(text(spinner), QStringLiteral("16"));

        spinner.lineEdit()->selectAll();
        QTest::keyClicks(&spinner, QStringLiteral("0"));
        focusInAndOut(spinner);
        QCOMPARE(text(spinner), QStringLiteral("1"));
    }
};

QTEST_MAIN(SpinEditTest)
#include "SpinEditTest.moc"
