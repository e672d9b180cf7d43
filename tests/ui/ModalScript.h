#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>

// Answers the modal windows that a command opens, one scripted step per
// window in the order they appear. Each step must close its window. A
// window that appears when no step is left, or that a step left open (a
// failed check inside it), is recorded and rejected, so a test never
// waits on a modal window.
class ModalScript : public QObject {
public:
    using Step = std::function<void(QWidget&)>;

    ModalScript()
    {
        connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
        timer_.start(5);
    }

    ModalScript& then(Step step)
    {
        steps_.push_back(std::move(step));
        return *this;
    }

    // Every step ran and no window came unexpected.
    bool finished() const { return steps_.empty() && unexpected_.isEmpty(); }
    QString report() const
    {
        return QStringLiteral("%1 step(s) left; unexpected: %2")
            .arg(steps_.size())
            .arg(unexpected_.join(QStringLiteral(" | ")));
    }

private:
    void poll()
    {
        // A step that waits (for a folder listing) runs the event loop,
        // which brings this timer back while the step is still at work.
        if (inStep_)
            return;
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        inStep_ = true;
        if (steps_.empty()) {
            unexpected_ << describe(*modal);
        } else {
            const Step step = std::move(steps_.front());
            steps_.pop_front();
            step(*modal);
            if (modal && modal->isVisible())
                unexpected_ << QStringLiteral("left open: ") + describe(*modal);
        }
        if (modal && modal->isVisible())
            close(*modal);
        inStep_ = false;
    }

    static QString describe(QWidget& window)
    {
        const auto* box = qobject_cast<QMessageBox*>(&window);
        return window.windowTitle() + QStringLiteral(": ") + (box ? box->text() : QString());
    }

    static void close(QWidget& window)
    {
        if (auto* dialog = qobject_cast<QDialog*>(&window))
            dialog->reject();
        else
            window.close();
    }

    QTimer timer_;
    std::deque<Step> steps_;
    QStringList unexpected_;
    bool inStep_ = false;
};

namespace Modal {

inline QLineEdit* nameBox(QFileDialog& dialog)
{
    return dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

inline void focus(QLineEdit& box)
{
    QApplication::setActiveWindow(box.window());
    box.setFocus();
    QTRY_VERIFY(box.hasFocus());
}

// Shows folder in the file dialog.
inline void openFolder(QWidget& window, const QString& folder)
{
    auto* dialog = qobject_cast<QFileDialog*>(&window);
    QVERIFY(dialog);
    dialog->setDirectory(folder);
}

// Presses a button of the message box.
inline void press(QWidget& window, QMessageBox::StandardButton which)
{
    auto* box = qobject_cast<QMessageBox*>(&window);
    QVERIFY(box);
    box->button(which)->click();
}

// Presses the dialog's Open or Save button.
inline void confirm(QFileDialog& dialog)
{
    auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QVERIFY(buttons);
    for (QAbstractButton* button : buttons->buttons()) {
        if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole) {
            QVERIFY(button->isEnabled());
            button->click();
            return;
        }
    }
    QFAIL("the dialog has no button to confirm with");
}

// Types name into the file dialog's name box and confirms it. A check
// may look at the dialog as it opened first.
inline ModalScript::Step choose(const QString& name,
                                std::function<void(QFileDialog&)> check = {})
{
    return [name, check](QWidget& window) {
        auto* dialog = qobject_cast<QFileDialog*>(&window);
        QVERIFY(dialog);
        if (check)
            check(*dialog);
        QLineEdit* box = nameBox(*dialog);
        QVERIFY(box);
        // The dialog rewrites an unfocused name box whenever its list
        // selection changes, so the name is typed with the focus in it, as
        // a user would type it.
        focus(*box);
        box->clear();
        QTest::keyClicks(box, name);
        confirm(*dialog);
    };
}

// Optionally types a name, then cancels the file dialog.
inline ModalScript::Step cancel(const QString& typed = {},
                                std::function<void(QFileDialog&)> check = {})
{
    return [typed, check](QWidget& window) {
        auto* dialog = qobject_cast<QFileDialog*>(&window);
        QVERIFY(dialog);
        if (check)
            check(*dialog);
        if (!typed.isEmpty()) {
            focus(*nameBox(*dialog));
            QTest::keyClicks(nameBox(*dialog), typed);
        }
        dialog->reject();
    };
}

// Checks a message box's text, caption, icon and buttons, then presses OK.
inline ModalScript::Step acknowledge(const QString& text, const QString& caption,
                                     QMessageBox::Icon icon)
{
    return [=](QWidget& window) {
        auto* box = qobject_cast<QMessageBox*>(&window);
        QVERIFY(box);
        QCOMPARE(box->text(), text);
        if (!caption.isNull())
            QCOMPARE(box->windowTitle(), caption);
        QCOMPARE(box->icon(), icon);
        QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
        box->button(QMessageBox::Ok)->click();
    };
}

} // namespace Modal
