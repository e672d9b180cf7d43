/*
 * Builds the picture errors, pairing each kind with a Japanese message that carries the offending
 * numbers. The functions return the error and leave the throwing to the caller. Limits in the
 * texts come from the shared constants, so a changed limit shows up in the message too.
 */
#include "picture/PictureError.h"

#include "model/DotGrid.h"
#include "picture/PictureLimits.h"

#include <string>

EPictureError EPictureError::unreadable()
{
    return EPictureError(Kind::Unreadable, "画像として読み込めないファイルです");
}

EPictureError EPictureError::tooLarge(long long width, long long height)
{
    // Names both the side limit and the memory limit, without saying which one was exceeded.
    return EPictureError(Kind::TooLarge,
                         "画像が大きすぎます (" + std::to_string(width) + " x " +
                             std::to_string(height) + " ピクセル、読み込めるのは " +
                             std::to_string(PictureLimits::MaxSide) + " x " +
                             std::to_string(PictureLimits::MaxSide) + " ピクセル以内で " +
                             std::to_string(PictureLimits::MaxMebibytes) + " MiB までです)");
}

EPictureError EPictureError::tooWide(long long columns)
{
    return EPictureError(Kind::TooWide, "画像の幅が " + std::to_string(columns) +
                                            " ドットになり、" +
                                            std::to_string(DotGrid::Columns) + " ドットを超えます");
}

EPictureError EPictureError::leftOutside(long long left, long long columns)
{
    // Columns count from 0, so the last one accepted is columns - 1: a picture of 40 columns
    // reports 0 to 39.
    return EPictureError(Kind::LeftOutside, "左端の列 " + std::to_string(left) + " が画像の外です (画像は 16 行にして " +
                                                std::to_string(columns) + " 列、左端の列は 0 から " +
                                                std::to_string(columns - 1) + " まで)");
}

EPictureError EPictureError::unwritable()
{
    return EPictureError(Kind::Unwritable, "画像を作成できません");
}
