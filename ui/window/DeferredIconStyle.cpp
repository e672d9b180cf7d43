#include "ui/window/DeferredIconStyle.h"

#include "ui/window/DeferredIconEngine.h"

#include <QApplication>
#include <QPointer>
#include <QStyleFactory>
#include <QWidget>

DeferredIconStyle::DeferredIconStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

QIcon DeferredIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                      const QWidget* widget) const
{
    if (standardIcon != SP_ToolBarHorizontalExtensionButton && standardIcon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    // The icon depends only on the widget's layout direction; the widget
    // itself may be gone by the time the icon is made.
    const Qt::LayoutDirection direction = widget ? widget->layoutDirection() : QApplication::layoutDirection();
    const QPointer<QStyle> base(baseStyle());
    return QIcon(new DeferredIconEngine([base, standardIcon, direction] {
        if (!base)
            return QIcon();
        QWidget stand;
        stand.setLayoutDirection(direction);
        return base->standardIcon(standardIcon, nullptr, &stand);
    }));
}
