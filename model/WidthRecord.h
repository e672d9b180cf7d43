#pragma once

#include "model/EditRecord.h"

// A change of the pattern width alone, as made on the width spinner.
// Successive width changes merge into one record; one that ends where it
// began changes nothing and leaves the history.
class WidthRecord final : public EditRecord {
public:
    WidthRecord(int before, int after) noexcept : before_(before), after_(after) {}

    int before() const noexcept { return before_; }
    int after() const noexcept { return after_; }

    void apply(PatternState& state) override { state.setWidth(after_); }
    void revert(PatternState& state) override { state.setWidth(before_); }
    PatternChange change() const override { return PatternChange::widthOnly(); }
    bool changesSomething() const override { return before_ != after_; }

    MergeKey mergeKey() const override { return WidthMerge; }
    bool absorb(const EditRecord& next) override;

private:
    int before_;
    int after_;
};
