#pragma once

#include "model/ColumnPlacement.h"

#include <string>

class ColumnBlock;
class PatternDocument;
class QString;
class QWidget;

// Puts a block of columns made apart from the pattern (a text, a picture,
// the clipboard's columns) into it at the recorded cell's column as one
// undoable step, and words a refusal alike for each of them.
namespace PlaceColumns {

// The column the block goes to.
int target() noexcept;

// Why a block cannot go at a place where `room` columns fit:
//   "2048 列を超えるので置けません。この位置に入るのは 8 列までです", or
//   "2048 列を超えるので置けません。この位置には 1 列も入りません" when none
//   does.
std::string refusal(int room);

// Places the block at `at`. A block that would pass the last grid column
// leaves the pattern as it is and says so in a warning box captioned
// `caption` over `window`; false then.
bool place(PatternDocument& document, int at, const ColumnBlock& block, ColumnPlacement::Mode mode,
           QWidget& window, const QString& caption);

} // namespace PlaceColumns
