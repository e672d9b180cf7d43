#include "ui/edit/TextFieldKeys.h"

#include "ui/common/TSpinEdit.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

TextFieldKeys::TextFieldKeys(QWidget& window, QList<QAction*> actions)
    : QObject(&window), window_(window), actions_(std::move(actions))
{
    // The override question goes to whichever widget has the focus, so the
    // filter sits on the application rather than on today's fields.
    qApp->installEventFilter(this);
}

bool TextFieldKeys::isTextField(const QWidget* widget) noexcept
{
    // The focus may rest on a part of a field (a text box's viewport, a
    // spinner's line edit): the field is found among its parents.
    for (; widget && !widget->isWindow(); widget = widget->parentWidget())
        if (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
            qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget))
            return true;
    return false;
}

namespace {

bool isArrow(int key) noexcept
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

bool isUntypedSpinner(const QWidget* widget) noexcept
{
    for (; widget && !widget->isWindow(); widget = widget->parentWidget())
        if (const auto* spinner = qobject_cast<const TSpinEdit*>(widget))
            return !spinner->editorEnabled();
    return false;
}

bool isPaging(int key) noexcept
{
    return key == Qt::Key_PageUp || key == Qt::Key_PageDown || key == Qt::Key_Home || key == Qt::Key_End;
}

} // namespace

bool TextFieldKeys::keepsKey(const QWidget* widget, int key, Qt::KeyboardModifiers modifiers) noexcept
{
    if (isUntypedSpinner(widget))
        return !(modifiers & Qt::ControlModifier) || key < Qt::Key_A || key > Qt::Key_Z;
    if (isTextField(widget))
        return true;
    if (qobject_cast<const QAbstractSlider*>(widget))
        return isArrow(key) || isPaging(key);
    // The arrows move the check between a group's radio buttons.
    if (qobject_cast<const QRadioButton*>(widget))
        return isArrow(key);
    return false;
}

bool TextFieldKeys::isShortcut(const QKeyEvent& key) const
{
    const QKeySequence pressed(
        QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key())));
    for (const QAction* action : actions_)
        for (const QKeySequence& shortcut : action->shortcuts())
            if (shortcut == pressed)
                return true;
    return false;
}

bool TextFieldKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (!widget || widget->window() != &window_)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (!keepsKey(widget, key.key(), key.modifiers()) || !isShortcut(key))
        return false;
    // An accepted override makes Qt hand the key to the field.
    event->accept();
    return true;
}
