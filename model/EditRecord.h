#pragma once

#include "model/PatternChange.h"
#include "model/PatternState.h"

// One reversible change of a pattern, as kept by the undo history. apply
// makes the change on the state it was made for, revert takes it back on
// the state apply left; both may run any number of times, in turn.
class EditRecord {
public:
    virtual ~EditRecord() = default;

    virtual void apply(PatternState& state) = 0;
    virtual void revert(PatternState& state) = 0;

    // What apply and revert touch.
    virtual PatternChange change() const = 0;

    // False when applying would leave the state as it is; the history then
    // keeps no entry for it.
    virtual bool changesSomething() const = 0;

    // Records that answer the same key other than NoMerge may absorb the
    // record that follows them in the history, so that a run of them is one
    // entry. Every kind of record that merges has its own key here, so that
    // no two kinds share one by accident.
    enum MergeKey : int { NoMerge = -1, WidthMerge = 1, StrokeMerge = 2 };
    virtual MergeKey mergeKey() const { return NoMerge; }
    // Takes next, made after this one and with the same key, into this
    // record: applying this one then does both. False when it cannot.
    virtual bool absorb(const EditRecord& next)
    {
        static_cast<void>(next);
        return false;
    }

protected:
    EditRecord() = default;
    EditRecord(const EditRecord&) = default;
    EditRecord& operator=(const EditRecord&) = default;
};
