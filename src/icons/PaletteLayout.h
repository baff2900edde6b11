#pragma once

#include <QPoint>

#include <array>
#include <optional>

namespace orv {

// Where the palette's cells stand. The 380 cells come in five blocks of 76;
// the last cell of a block is hidden. A block's 75 visible cells fill five
// block columns of 15 that run down and up in turn, and the five blocks
// interleave column by column: 25 screen columns by 15 rows.
inline constexpr int kPaletteColumns = 25;
inline constexpr int kPaletteRows = 15;
inline constexpr int kPaletteCellPitchTwips = 180;
inline constexpr int kPaletteCellSideTwips = 165;
inline constexpr int kPaletteCellMarginTwips = 15;

// The screen column (x, 0..24) and row (y, 0..14) of a cell; nothing for a hidden cell.
std::optional<QPoint> paletteCellPlace(int cell);
// The cell at a screen column and row.
int paletteCellAt(int column, int row);
// The 25 cells of a row from left to right.
std::array<int, kPaletteColumns> paletteRowCells(int row);
// The cell under a point of the panel in twips; nothing between cells or outside them.
std::optional<int> paletteCellAtTwips(QPoint twips);

} // namespace orv
