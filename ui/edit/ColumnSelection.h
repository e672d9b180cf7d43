#pragma once

#include "model/ColumnRange.h"

// The columns chosen with "列を選択". A press anchors a drag at the column
// under the pointer; once the pointer has moved far enough from the press
// the columns between the anchor and the pointer are selected, and they
// follow the pointer until the release. A press and release without such
// a move is a click, which clears the selection. The selection is kept in
// pattern columns, so that it stays on its columns while the band scrolls;
// it is cut to the pattern wherever it is used.
class ColumnSelection {
public:
    // The selected columns of a pattern of the given width; empty when
    // none is selected.
    ColumnRange range(int width) const noexcept;

    // x is the pointer's client x, for telling a drag from a click.
    void press(int column, int x) noexcept;
    // True when the selection changed.
    bool moveTo(int column, int x, int width, int dragDistance) noexcept;
    // True when the selection changed.
    bool release() noexcept;
    // True when there was a selection.
    bool clear() noexcept;

private:
    bool pressed_ = false;
    bool dragging_ = false;
    int anchor_ = 0;
    int pressX_ = 0;
    ColumnRange selected_;
};
