/*
 * Gathers a picture run by run into area-scaled sums, one set over black and, once translucency
 * appears, a second over white. Each run goes into both sets from then on, and result reads them
 * out.
 */
#include "picture/GreySink.h"

#include "model/DotGrid.h"
#include "picture/Brightness.h"
#include "picture/DotConversion.h"

#include <algorithm>
#include <cstddef>

GreySink::GreySink(int width, int height)
    : width_(width), height_(height),
      overBlack_(width, height, int(DotConversion::columnsFor(width, height)), std::min(height, DotGrid::Rows)),
      levels_(std::size_t(width))
{
}

void GreySink::add(int y, const std::uint8_t* rgba, int firstX, int stepX, int count)
{
    using Brightness::Background;
    // Before this run is added: the sums so far are those of opaque pixels.
    if (!overWhite_ && Brightness::anyTranslucent(rgba, count, 1, 0))
        overWhite_ = overBlack_;
    // levels_ is scratch shared by both planes, so the black levels must be added before the white
    // ones overwrite them. It holds one row, so count must not exceed the width.
    Brightness::fromRgba(rgba, count, 1, 0, Background::Black, levels_.data());
    overBlack_.add(y, levels_.data(), firstX, stepX, count);
    if (overWhite_) {
        Brightness::fromRgba(rgba, count, 1, 0, Background::White, levels_.data());
        overWhite_->add(y, levels_.data(), firstX, stepX, count);
    }
}

DecodedPicture GreySink::result() const
{
    DecodedPicture picture{width_, height_, GreyImage(int(DotConversion::columnsFor(width_, height_)),
                                                      std::min(height_, DotGrid::Rows))};
    // Replaces the zeroed plane the constructor made.
    picture.rows.levels = overBlack_.result();
    if (overWhite_)
        picture.rows.levelsOnWhite = overWhite_->result();
    return picture;
}
