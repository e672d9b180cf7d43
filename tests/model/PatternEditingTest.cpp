#include "model/ColumnInsertRecord.h"
#include "model/RowInsertRecord.h"
#include "model/ToggleRecord.h"
#include "model/WholeGridRecord.h"
#include "model/WidthRecord.h"
#include "support/GridText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A run of edits on one pattern, each pushed as a record the way the
// editor's history keeps them, then every one undone and redone. The states
// in between are worked out by hand.
namespace {

struct Expected {
    std::unique_ptr<DotGrid> grid;
    int width;
};

Expected expect(std::initializer_list<std::string_view> rows, int width)
{
    return {std::make_unique<DotGrid>(GridText::fromRows(rows)), width};
}

// Rows 1..3, columns 1..16 of the state, for a readable failure.
std::string picture(const PatternState& state)
{
    std::string text = "width " + std::to_string(state.width());
    for (int r = 1; r <= 3; ++r)
        text += " | " + GridText::row(state.grid(), r, 1, 16);
    return text;
}

class PatternEditing : public testing::Test {
protected:
    PatternEditing() : grid(std::make_unique<DotGrid>(GridText::fromRows({"XX..", ".X.."}))),
                       state(*grid, 16)
    {
    }

    // Applies the record, merged into the last entry when both agree.
    void push(std::unique_ptr<EditRecord> record)
    {
        ASSERT_TRUE(record->changesSomething());
        record->apply(state);
        if (!entries.empty() && record->mergeKey() != EditRecord::NoMerge &&
            entries.back()->mergeKey() == record->mergeKey() && entries.back()->absorb(*record))
            return;
        entries.push_back(std::move(record));
    }

    void expectState(const Expected& expected, const std::string& when)
    {
        const DotGrid& actual = state.grid();
        EXPECT_TRUE(actual == *expected.grid && state.width() == expected.width)
            << when << ": " << picture(state) << " instead of "
            << picture(PatternState(*expected.grid, expected.width));
    }

    std::unique_ptr<DotGrid> grid;
    PatternState state;
    std::vector<std::unique_ptr<EditRecord>> entries;
};

} // namespace

TEST_F(PatternEditing, EveryEntryUndoesAndRedoesToTheStatesWorkedOutByHand)
{
    std::vector<Expected> states;
    states.push_back(expect({"XX..", ".X.."}, 16));

    push(std::make_unique<ToggleRecord>(3, 1));
    states.push_back(expect({"XXX.", ".X.."}, 16));

    // Column 2 moves down from row 1: its X of row 1 goes to row 2, its X of
    // row 2 to row 3.
    push(std::make_unique<RowInsertRecord>(state.grid(), RowInsertRecord::Direction::Below, 2, 1));
    states.push_back(expect({"X.X.", ".X..", ".X.."}, 16));

    push(std::make_unique<ColumnInsertRecord>(ColumnInsertRecord::one(state.grid(), 1, 2, 16)));
    states.push_back(expect({".X.X", "..X.", "..X."}, 16));

    // Eight empty columns at column 2: columns 2.. move to 10.., width 24.
    push(std::make_unique<ColumnInsertRecord>(ColumnInsertRecord::eight(state.grid(), 2, 5, 16)));
    states.push_back(expect({".........X.X", "..........X.", "..........X."}, 24));

    // Two spinner steps are one entry.
    push(std::make_unique<WidthRecord>(24, 32));
    push(std::make_unique<WidthRecord>(32, 40));
    states.push_back(expect({".........X.X", "..........X.", "..........X."}, 40));

    // A read pattern.
    push(std::make_unique<WholeGridRecord>(GridText::fromRows({"X", "", "...X"}), 8));
    states.push_back(expect({"X", "", "...X"}, 8));

    ASSERT_EQ(entries.size(), states.size() - 1);
    expectState(states.back(), "after every edit");
    for (std::size_t i = entries.size(); i-- > 0;) {
        entries[i]->revert(state);
        expectState(states[i], "undo of entry " + std::to_string(i + 1));
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i]->apply(state);
        expectState(states[i + 1], "redo of entry " + std::to_string(i + 1));
    }
}
