#pragma once

// What an edit touches, so that a view repaints only that: one cell, a
// range of columns or the whole grid, and whether the width may have moved.
struct PatternChange {
    enum class Cells { None, One, Columns, All };

    Cells cells = Cells::None;
    // Cells::One: the cell's column in both; Cells::Columns: the range,
    // inclusive.
    int firstColumn = 0;
    int lastColumn = 0;
    // Cells::One only.
    int row = 0;
    bool width = false;

    static constexpr PatternChange cell(int column, int row) noexcept
    {
        return {Cells::One, column, column, row, false};
    }
    static constexpr PatternChange columns(int first, int last, bool width = false) noexcept
    {
        return {Cells::Columns, first, last, 0, width};
    }
    static constexpr PatternChange all(bool width) noexcept { return {Cells::All, 0, 0, 0, width}; }
    static constexpr PatternChange widthOnly() noexcept { return {Cells::None, 0, 0, 0, true}; }

    friend bool operator==(const PatternChange&, const PatternChange&) = default;
};
