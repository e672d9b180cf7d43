/*
 * Restores a window's stored geometry or finds it a spot, driven by an event filter on that
 * window. The first Show runs place(), which falls back to moveBesideAnchor() when nothing stored
 * can be restored; later shows move nothing.
 */
#include "ui/common/PlacedWindow.h"

#include "ui/common/StoredSettings.h"
#include "ui/common/WindowSpot.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <utility>

namespace {

WindowSpot::Box boxOf(const QRect& rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

} // namespace

PlacedWindow::PlacedWindow(QWidget& window, QWidget& anchor, QString key, std::function<QRect()> spared)
    : QObject(&window), window_(window), anchor_(&anchor), key_(std::move(key)), spared_(std::move(spared))
{
    window_.installEventFilter(this);
}

bool PlacedWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &window_)
        return false;
    // Before the window is mapped, so that it appears in its place at once.
    if (event->type() == QEvent::Show && !placed_) {
        placed_ = true;
        place();
    } else if (event->type() == QEvent::Hide && placed_) {
        // A Hide before the first Show stores nothing, so the geometry of a window not yet placed
        // cannot replace the remembered one.
        storedSettings().setValue(key_, window_.saveGeometry());
    }
    return false;
}

void PlacedWindow::place()
{
    const QByteArray stored = storedSettings().value(key_).toByteArray();
    if (!stored.isEmpty() && window_.restoreGeometry(stored))
        return;
    moveBesideAnchor();
}

void PlacedWindow::moveBesideAnchor()
{
    // The pointer turns null when the anchor is destroyed; the window then stays where it is.
    if (!anchor_ || !anchor_->isVisible())
        return;
    const QScreen* screen = anchor_->screen();
    if (!screen)
        return;
    // The window has no frame yet; the anchor's tells how thick it will be.
    const QRect anchorFrame = anchor_->frameGeometry();
    // An anchor of 800x600 inside a frame of 810x640 gives 10x40, so a 300x200 window is placed as
    // 310x240.
    const QSize frame = anchorFrame.size() - anchor_->geometry().size();
    const QSize outer = window_.size() + frame;
    const WindowSpot::Box spot = WindowSpot::spot(boxOf(anchorFrame), boxOf(spared_()), outer.width(), outer.height(),
                                                  boxOf(screen->availableGeometry()));
    // For a top-level window move() positions the frame's corner, matching the outer size the spot
    // was computed for.
    window_.move(spot.x, spot.y);
}
