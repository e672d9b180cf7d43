/*
 * Places a block as one history entry or explains why it cannot. place asks PlaceColumnsRecord for
 * a record; when it gets none, refusal words the room left and a modal box shows it, otherwise the
 * record is pushed under the caption.
 */
#include "ui/edit/PlaceColumns.h"

#include "model/DotGrid.h"
#include "model/PlaceColumnsRecord.h"
#include "model/RecordedCell.h"
#include "ui/document/PatternDocument.h"

#include <QMessageBox>

#include <memory>

namespace PlaceColumns {

int target() noexcept
{
    return ColumnPlacement::targetColumn(Click);
}

std::string refusal(int room)
{
    const std::string tooWide = std::to_string(DotGrid::Columns) + " 列を超えるので置けません。";
    if (room <= 0)
        return tooWide + "この位置には 1 列も入りません";
    return tooWide + "この位置に入るのは " + std::to_string(room) + " 列までです";
}

bool place(PatternDocument& document, int at, const ColumnBlock& block, ColumnPlacement::Mode mode,
           QWidget& window, const QString& caption)
{
    // One width serves both the record and the room in the refusal, so the two judge the same
    // pattern.
    const int width = document.width();
    auto record = PlaceColumnsRecord::make(document.grid(), width, at, block, mode);
    if (!record) {
        QMessageBox box(QMessageBox::Warning, caption,
                        QString::fromStdString(refusal(ColumnPlacement::room(width, at, mode))),
                        QMessageBox::Ok, &window);
        box.exec();
        return false;
    }
    document.push(std::make_unique<PlaceColumnsRecord>(std::move(*record)), caption);
    return true;
}

} // namespace PlaceColumns
