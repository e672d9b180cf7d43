/*
 * Adds a menu item that opens the scrolling preview and supplies that preview with the document's
 * pattern. The window is built on the first open and then kept, so a null preview_ means none was
 * opened yet. Document changes are passed on while it is visible, and open hands over the current
 * pattern first, which makes up for edits made while it was closed. firmwareStart reads the
 * settings a firmware begins with from the same preview.
 */
#include "ui/preview/ScrollPreviewMenu.h"

#include "ui/document/PatternDocument.h"
#include "ui/preview/ScrollPreview.h"
#include "ui/band/GridView.h"
#include "ui/common/PlacedWindow.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

ScrollPreviewMenu::ScrollPreviewMenu(QMenu* menu, const PatternDocument& document,
                                     QWidget* window)
    : QObject(window), document_(document), window_(window)
{
    OpenAction = menu->addAction(QStringLiteral("流れる表示..."));
    OpenAction->setObjectName(QStringLiteral("ScrollPreviewAction"));
    connect(OpenAction, &QAction::triggered, this, &ScrollPreviewMenu::open);
    // Any change at all takes the whole pattern again: its column masks
    // cost microseconds, far less than the frame that shows them.
    connect(&document, &PatternDocument::changed, this, &ScrollPreviewMenu::patternChanged);
}

void ScrollPreviewMenu::open()
{
    if (!preview_) {
        preview_ = new ScrollPreview(window_);
        new PlacedWindow(*preview_, *window_, QStringLiteral("windows/preview"), GridView::bandOnScreenOf(*window_));
    }
    preview_->setPattern(document_.grid(), document_.width());
    preview_->open();
}

void ScrollPreviewMenu::patternChanged()
{
    // A closed preview takes the pattern when it opens again.
    if (preview_ && preview_->isVisible())
        preview_->setPattern(document_.grid(), document_.width());
}

FirmwareSettings ScrollPreviewMenu::firmwareStart() const
{
    const ScrollSettings scroll = preview_ ? preview_->settings() : ScrollPreview::storedSettings();
    const auto types = Boards::boardTypes();
    const auto first = std::find_if(types.begin(), types.end(), [](const auto& type) { return type.firmware; });
    FirmwareSettings settings;
    const auto fitted = preview_ ? preview_->fittedBoard() : std::nullopt;
    // Whole units only: with 16 columns to a unit, 40 visible columns give 40 / 16 = 2 units, and
    // 10 give 0, which the clamp raises to 1.
    settings.board = fitted ? *fitted
                            : Boards::Board{&*first, std::clamp(scroll.visible / first->unitColumns, 1, first->maxUnits)};
    settings.speed = scroll.speed;
    settings.gap = scroll.gap;
    return settings;
}
