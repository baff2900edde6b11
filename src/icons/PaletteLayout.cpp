/*
 * Maps palette cell numbers 0 to 379 to screen columns and rows and back, and finds the cell drawn
 * at a point given in twips.
 */
#include "icons/PaletteLayout.h"

namespace orv {
namespace {

constexpr int kPaletteBlockSize = 76;
constexpr int kPaletteBlockColumn = 15;
constexpr int kPaletteBlocks = 5;

} // namespace

std::optional<QPoint> paletteCellPlace(int cell)
{
    const int block = cell / kPaletteBlockSize;
    const int position = cell % kPaletteBlockSize;
    // Position 75 of each block is the hidden cell, so cells 75 and 151 have no place.
    if (cell < 0 || block >= kPaletteBlocks || position == kPaletteBlockSize - 1)
        return std::nullopt;
    const int blockColumn = position / kPaletteBlockColumn;
    const int step = position % kPaletteBlockColumn;
    // Odd block columns run upward: cell 20 is block 0, position 20, block column 1 and step 5, so
    // it sits at row 14 - 5 = 9, column 5.
    const int row = blockColumn % 2 == 0 ? step : kPaletteRows - 1 - step;
    return QPoint(kPaletteBlocks * blockColumn + block, row);
}

int paletteCellAt(int column, int row)
{
    const int block = column % kPaletteBlocks;
    const int blockColumn = column / kPaletteBlocks;
    const int step = blockColumn % 2 == 0 ? row : kPaletteRows - 1 - row;
    // The inverse of paletteCellPlace: column 5, row 9 gives block 0, block column 1, step 14 - 9
    // = 5, so cell 15 + 5 = 20.
    return kPaletteBlockSize * block + kPaletteBlockColumn * blockColumn + step;
}

std::array<int, kPaletteColumns> paletteRowCells(int row)
{
    std::array<int, kPaletteColumns> cells{};
    for (int column = 0; column < kPaletteColumns; ++column)
        cells[size_t(column)] = paletteCellAt(column, row);
    return cells;
}

std::optional<int> paletteCellAtTwips(QPoint twips)
{
    // Each cell starts 15 twips into its 180-twip pitch and is 165 wide; a point 170 twips past
    // the margin falls in the gap and gives nothing.
    const QPoint inside = twips - QPoint(kPaletteCellMarginTwips, kPaletteCellMarginTwips);
    if (inside.x() < 0 || inside.y() < 0)
        return std::nullopt;
    const int column = inside.x() / kPaletteCellPitchTwips;
    const int row = inside.y() / kPaletteCellPitchTwips;
    if (column >= kPaletteColumns || row >= kPaletteRows ||
        inside.x() % kPaletteCellPitchTwips >= kPaletteCellSideTwips ||
        inside.y() % kPaletteCellPitchTwips >= kPaletteCellSideTwips)
        return std::nullopt;
    return paletteCellAt(column, row);
}

} // namespace orv
