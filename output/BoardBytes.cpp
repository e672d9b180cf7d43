#include "output/BoardBytes.h"

#include "output/ColumnBytes.h"
#include "output/Max7219Layout.h"
#include "output/P10Bitmap.h"
#include "output/Ssd1306Pages.h"

namespace {

BoardBytes max7219Bytes(const DotGrid& grid, int width, int columns, Max7219::Module module)
{
    return {Max7219::boardBytes(ColumnBytes::fromGrid(grid, width, columns), module), columns, columns / 8};
}

} // namespace

std::optional<BoardBytes> BoardBytes::make(const DotGrid& grid, int width, const Boards::Board& board)
{
    const int columns = board.paddedColumns(width);
    switch (board.family()) {
    case Boards::Family::Max7219Fc16:
        return max7219Bytes(grid, width, columns, Max7219::Module::Fc16);
    case Boards::Family::Max7219Generic:
        return max7219Bytes(grid, width, columns, Max7219::Module::Generic);
    case Boards::Family::P10:
        // One display row of bytes to an assembler line.
        return BoardBytes{P10Bitmap::make(grid, width, columns), columns, columns / 8};
    case Boards::Family::Ssd1306:
        // One column's byte of a page to a line, as the ssd1306 preset has it.
        return BoardBytes{Ssd1306Pages::make(grid, width, columns), columns, 1};
    }
    return std::nullopt;
}
