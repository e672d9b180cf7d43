#pragma once

#include <QProxyStyle>

// The application's style, drawing as the platform's own does, except
// that the menu bar's overflow button gets its icon only when it is first
// shown: the menu bar asks for it as the window is built, and reading it
// then would load every image format plugin before the window appears.
// The button shows only when the menus do not fit in the window's width.
class DeferredIconStyle : public QProxyStyle {
    Q_OBJECT

public:
    // Wraps a new instance of the style the application uses now.
    DeferredIconStyle();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
