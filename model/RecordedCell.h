#pragma once

// The cell of the last mouse press on the band, 1-based; 0, 0 when the
// last press missed the pattern or there has been none. The context menu's
// insert commands act on it.
struct RecordedCell {
    int ClickX = 0;
    int ClickY = 0;

    void record(int column, int row) noexcept
    {
        ClickX = column;
        ClickY = row;
    }
    void recordNone() noexcept { record(0, 0); }
    bool isNone() const noexcept { return ClickX == 0 && ClickY == 0; }

    friend bool operator==(const RecordedCell&, const RecordedCell&) = default;
};

// The editor's recorded cell.
extern RecordedCell Click;
