#pragma once

#include <QList>
#include <QObject>

class QAction;
class QKeyEvent;
class QWidget;

// Leaves the keys of the pattern commands to the window's text fields:
// while a line edit, a spinner or a text box of the window has the
// keyboard focus, a key that is the shortcut of one of the actions goes to
// that field as a key press, and the action does not run. A spinner that
// takes no typing has no use for Ctrl with a letter (copy, cut, paste,
// mirror, invert): those stay the window's. A focused scroll
// bar likewise keeps the arrow and paging keys it has always moved by, and
// a focused radio button the arrows that move between its group's buttons,
// with any modifier. Elsewhere the shortcuts work as usual.
class TextFieldKeys : public QObject {
public:
    // Watches the application's events for the window, whose lifetime it
    // shares as a child.
    TextFieldKeys(QWidget& window, QList<QAction*> actions);

    static bool isTextField(const QWidget* widget) noexcept;
    // True when the focused widget handles the key itself.
    static bool keepsKey(const QWidget* widget, int key, Qt::KeyboardModifiers modifiers) noexcept;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isShortcut(const QKeyEvent& key) const;

    QWidget& window_;
    QList<QAction*> actions_;
};
