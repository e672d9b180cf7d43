/*
 * Merging keeps before_: 8 to 16, then 16 to 24, becomes 8 to 24.
 */
#include "model/WidthRecord.h"

bool WidthRecord::absorb(const EditRecord& next)
{
    const auto* width = dynamic_cast<const WidthRecord*>(&next);
    if (width == nullptr)
        return false;
    after_ = width->after_;
    return true;
}
