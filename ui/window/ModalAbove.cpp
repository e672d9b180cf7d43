#include "ui/window/ModalAbove.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

ModalAbove::ModalAbove(QObject* parent) : QObject(parent)
{
    qApp->installEventFilter(this);
}

bool ModalAbove::eventFilter(QObject* watched, QEvent* event)
{
    // The show event comes before the window is mapped, when the window
    // manager reads whom it belongs to.
    if (event->type() != QEvent::Show)
        return false;
    const auto* widget = qobject_cast<const QWidget*>(watched);
    // A window-modal one blocks through whom it belongs to, so it keeps that.
    if (!widget || !widget->isWindow() || widget->windowModality() != Qt::ApplicationModal)
        return false;
    // Without a window to belong to, Qt names the program's group leader.
    if (QWindow* handle = widget->windowHandle())
        handle->setTransientParent(nullptr);
    return false;
}
