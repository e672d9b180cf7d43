/*
 * Turns left-button gestures on the band and the menu's commands into edit records on the
 * document. An event filter on the view sees the mouse first: under the drawing and selecting
 * tools a press sets drawing_ or selecting_, moves extend the stroke or the selection while that
 * flag is set, and release clears both. Commands work on target(), so a selection made by a
 * gesture decides which columns they change. Menu commands and stroke pushes run through guard_.
 */
#include "ui/edit/EditingTools.h"

#include "model/RangeEdits.h"
#include "model/RecordedCell.h"
#include "model/StrokeRecord.h"
#include "ui/edit/EditActions.h"
#include "ui/common/FileCommands.h"
#include "ui/band/GridView.h"
#include "ui/document/PatternDocument.h"
#include "ui/edit/PlaceColumns.h"
#include "ui/band/PointerCell.h"
#include "ui/band/SelectionOverlay.h"
#include "ui/edit/TextFieldKeys.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QStatusBar>

#include <memory>
#include <utility>

namespace {

// How long a status message stays before the readout comes back, in ms.
constexpr int MessageTime = 5000;

} // namespace

const QString EditingTools::NoPatternMessage =
    QStringLiteral("クリップボードにパターンがありません");
const QString EditingTools::PasteRefusedCaption = QStringLiteral("貼り付け");

EditingTools::EditingTools(QWidget& window, QMenu& menu, PatternDocument& document,
                           GridView& view, QStatusBar& statusBar, CommandRunner guard)
    : QObject(&window), window_(window), document_(document), view_(view), statusBar_(statusBar),
      guard_(std::move(guard)), actions_(new EditActions(menu)),
      overlay_(new SelectionOverlay(view_, [this] { return selection(); }))
{
    new TextFieldKeys(window_, actions_->commands());
    bindCommands();
    view_.installEventFilter(this);
    connect(&view_, &GridView::resized, overlay_, &SelectionOverlay::fitToBand);
    connect(&view_, &GridView::focusChanged, overlay_, &SelectionOverlay::repaintFrame);
}

void EditingTools::bindCommands()
{
    const auto bind = [this](QAction* action, auto command) {
        // Each trigger goes through guard_, so that a failure such as EClipboardError from copy is
        // handled there rather than passing through Qt's signal delivery.
        connect(action, &QAction::triggered, this, [this, command] { guard_(command); });
    };
    bind(actions_->copy, [this] { copy(); });
    bind(actions_->cut, [this] { cut(); });
    bind(actions_->paste, [this] { paste(); });
    bind(actions_->clear, [this] { apply(RangeRecord::Kind::Clear, actions_->clear->text()); });
    bind(actions_->mirror, [this] { apply(RangeRecord::Kind::Mirror, actions_->mirror->text()); });
    bind(actions_->flip, [this] { apply(RangeRecord::Kind::Flip, actions_->flip->text()); });
    bind(actions_->invert, [this] { apply(RangeRecord::Kind::Invert, actions_->invert->text()); });
    bind(actions_->shiftLeft, [this] { apply(RangeRecord::Kind::RotateLeft, actions_->shiftLeft->text()); });
    bind(actions_->shiftRight, [this] { apply(RangeRecord::Kind::RotateRight, actions_->shiftRight->text()); });
}

ColumnRange EditingTools::selection() const
{
    return selection_.range(document_.width());
}

void EditingTools::clearSelection()
{
    if (selection_.clear())
        overlay_->repaintFrame();
}

ColumnRange EditingTools::target() const
{
    // A selection that the pattern was narrowed past frames nothing, so it
    // counts as none.
    const ColumnRange selected = selection();
    return selected.empty() ? ColumnRange::whole(document_.width()) : selected;
}

bool EditingTools::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &view_)
        return false;
    switch (event->type()) {
    // Qt sends a double click in place of the second press, so it has to start a gesture as well.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return press(static_cast<const QMouseEvent&>(*event));
    case QEvent::MouseMove:
        move(static_cast<const QMouseEvent&>(*event));
        return false;
    case QEvent::MouseButtonRelease:
        if (static_cast<const QMouseEvent&>(*event).button() == Qt::LeftButton)
            release();
        return false;
    default:
        return false;
    }
}

// Gives a cell for every pointer position, where the view's cellAt may give none, so a drag can go
// on after the pointer leaves the cells.
CellPosition EditingTools::pointerCell(const QMouseEvent& event) const
{
    const QPoint p = event.position().toPoint();
    return PointerCell::at(p.x(), p.y(), view_.bandGeometry(), view_.scrollPosition());
}

bool EditingTools::press(const QMouseEvent& event)
{
    const EditTool tool = actions_->tool();
    if (event.button() != Qt::LeftButton || tool == EditTool::ToggleDot)
        return false;
    // A release that never came (the window lost the mouse) ends the
    // gesture before it.
    release();
    // The edit keys act on what the tool works on, whichever control of the
    // panel had the focus before.
    view_.setFocus(Qt::MouseFocusReason);
    const QPoint p = event.position().toPoint();
    const auto cell = view_.cellAt(p.x(), p.y());
    // Click is what PlaceColumns::target reads, so a press under these tools also sets where the
    // next paste goes.
    if (cell)
        Click.record(cell->column, cell->row);
    else
        Click.recordNone();
    if (tool == EditTool::SelectColumns) {
        selecting_ = true;
        selection_.press(pointerCell(event).column, p.x());
    } else if (cell) {
        startStroke({cell->column, cell->row});
    }
    return true;
}

void EditingTools::move(const QMouseEvent& event)
{
    // A move event carries no button of its own, so the held buttons are tested.
    if (!(event.buttons() & Qt::LeftButton))
        return;
    if (drawing_) {
        extendStroke(pointerCell(event));
    } else if (selecting_) {
        const int x = event.position().toPoint().x();
        if (selection_.moveTo(pointerCell(event).column, x, document_.width(),
                              QApplication::startDragDistance()))
            overlay_->repaintFrame();
    }
}

void EditingTools::release()
{
    drawing_ = false;
    // exchange resets the flag whether or not a selection was cleared, and the short circuit keeps
    // a release after a stroke away from the selection.
    if (std::exchange(selecting_, false) && selection_.release())
        overlay_->repaintFrame();
}

void EditingTools::startStroke(CellPosition at)
{
    // The start and all segments of a stroke carry the same number, and the next stroke gets a new
    // one.
    ++strokeSerial_;
    auto record = std::make_unique<StrokeRecord>(
        StrokeRecord::start(document_.grid(), at, document_.width(), strokeSerial_));
    // Read before the record is moved into the push; the segments draw this same state.
    strokeState_ = record->state();
    strokeAt_ = at;
    drawing_ = true;
    // A unique_ptr captured by value could not go into a std::function, which needs a copyable
    // callable; captured by reference, it requires guard_ to run the lambda before returning.
    guard_([&] { document_.push(std::move(record), actions_->toolAction(EditTool::Draw)->text()); });
}

void EditingTools::extendStroke(CellPosition to)
{
    if (to == strokeAt_)
        return;
    // Mouse moves can skip cells, so the record covers the way from the last cell to this one: a
    // jump from column 3 to column 7 is one segment.
    auto record = std::make_unique<StrokeRecord>(StrokeRecord::segment(
        document_.grid(), strokeAt_, to, strokeState_, document_.width(), strokeSerial_));
    strokeAt_ = to;
    guard_([&] { document_.push(std::move(record)); });
}

void EditingTools::apply(RangeRecord::Kind kind, const QString& step)
{
    document_.push(std::make_unique<RangeRecord>(document_.grid(), kind, target(), document_.width()), step);
}

void EditingTools::copy()
{
    clipboard_.put(RangeEdit::copy(document_.grid(), target()), FileCommands::TodayText());
}

void EditingTools::cut()
{
    // Copying comes first: when the clipboard does not take the columns, put raises and nothing is
    // removed.
    copy();
    apply(RangeRecord::Kind::Remove, actions_->cut->text());
    // The selected columns are gone; a frame left on their place would
    // mark the columns that moved in.
    clearSelection();
}

void EditingTools::paste()
{
    const std::optional<ColumnBlock> block = ColumnClipboard::take();
    if (!block) {
        statusBar_.showMessage(NoPatternMessage, MessageTime);
        return;
    }
    // place shows its own warning when the block does not fit, so its result is not needed here.
    PlaceColumns::place(document_, PlaceColumns::target(), *block, ColumnPlacement::Mode::Insert, window_,
                        PasteRefusedCaption);
}
