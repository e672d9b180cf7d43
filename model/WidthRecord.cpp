#include "model/WidthRecord.h"

namespace {

// Only width records share this key, so only they merge.
constexpr int WidthMergeKey = 1;

} // namespace

int WidthRecord::mergeKey() const
{
    return WidthMergeKey;
}

bool WidthRecord::absorb(const EditRecord& next)
{
    const auto* width = dynamic_cast<const WidthRecord*>(&next);
    if (width == nullptr)
        return false;
    after_ = width->after_;
    return true;
}
