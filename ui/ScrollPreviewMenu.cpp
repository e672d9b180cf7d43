/*
 * Adds the preview's menu item and hands the pattern on: the window is built on the first open(),
 * and changes reported before that are dropped, because open() fetches the current pattern itself
 * before it shows the window.
 */
#include "ui/ScrollPreviewMenu.h"

#include "ui/ScrollPreview.h"

#include <QAction>
#include <QMenu>

ScrollPreviewMenu::ScrollPreviewMenu(QMenu* menu, QWidget* window, Source source)
    : QObject(window), window_(window), source_(std::move(source))
{
    OpenAction = menu->addAction(QStringLiteral("流れる表示..."));
    OpenAction->setObjectName(QStringLiteral("ScrollPreviewAction"));
    connect(OpenAction, &QAction::triggered, this, &ScrollPreviewMenu::open);
}

void ScrollPreviewMenu::open()
{
    if (!preview_)
        preview_ = new ScrollPreview(window_);
    patternChanged();
    preview_->open();
}

void ScrollPreviewMenu::patternChanged()
{
    if (!preview_)
        return;
    const Pattern pattern = source_();
    preview_->setPattern(*pattern.grid, pattern.width);
}
