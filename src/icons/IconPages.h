#pragma once

#include <QPoint>
#include <QString>

namespace orv {

// The icon sheet shows pages of 17 columns by 6 rows; cells are 480 twips
// wide, the icon fills their top 480 x 480 and its number sits under it.
inline constexpr int kIconsPerPage = 102;
inline constexpr int kIconColumns = 17;
inline constexpr int kIconRows = 6;
inline constexpr int kIconCellWidth = 480;
inline constexpr int kIconRowHeight = 660;
// The first page drawn when the viewer opens has its rows closer together.
inline constexpr int kFirstIconRowHeight = 630;

// The page (from 0) that holds entry number n (from 1); 0 for n below 1.
// For a count this is the last page of a list of that length.
int IconPageOf(int n);
// The scroll maximum of a list of count entries: its last page number.
int SetIconPageCount(int count);

// The numbers (from 1) of the first and last entry on page; last is clamped
// to count. Both are 0 for a page the list does not have.
struct IconPageRange {
    int first = 0;
    int last = 0;
    friend bool operator==(const IconPageRange &, const IconPageRange &) = default;
};
IconPageRange GetPageIndexRange(int page, int count);

// The top-left corner, in twips, of the cell of entry index (from 0) on its page.
QPoint iconCellOf(int index, int rowHeight = kIconRowHeight);

// The entry to select after removing entry removedIndex, leaving remaining
// entries; -1 when none is selected.
int selectionAfterRemoval(int removedIndex, int remaining);

// The left edge of the icon column under x, the top of the icon row whose
// icon band holds y; 0 outside the page and in the number bands between rows.
float SnapToIconColumn(float x);
float SnapToIconRow(float y);

// The names of the file attribute bits set in attr, each followed by two blanks.
QString GetAttrIconString(quint32 attr);

} // namespace orv
