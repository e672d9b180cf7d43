#pragma once

#include <algorithm>

// A run of consecutive pattern columns first..last, 1-based; empty when
// last < first. The range commands act on one: the selected columns or,
// with none selected, the whole pattern.
struct ColumnRange {
    int first = 1;
    int last = 0;

    int count() const noexcept { return last >= first ? last - first + 1 : 0; }
    bool empty() const noexcept { return count() == 0; }
    bool contains(int column) const noexcept { return column >= first && column <= last; }

    // The columns between a and b (either may come first) that lie inside
    // a pattern of the given width; empty when none does. A width beyond
    // the grid counts as the grid's.
    static ColumnRange between(int a, int b, int width) noexcept;
    // The columns of this range inside a pattern of the given width;
    // empty when none is, and always when this range is.
    ColumnRange cutTo(int width) const noexcept;
    // Columns 1..width, held within the grid.
    static ColumnRange whole(int width) noexcept { return between(1, width, width); }

    friend bool operator==(const ColumnRange&, const ColumnRange&) = default;
};
