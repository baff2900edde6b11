#include "icons/IconPages.h"

#include <algorithm>
#include <cmath>

namespace orv {
namespace {

// The inner area of the page box, in twips.
constexpr float kIconPageWidth = 8325;
constexpr float kIconPageHeight = 4050;

// The band (from 0) of size step that holds v, the first band reaching down
// to 0 and each later one taking its upper edge: (step k, step (k + 1)].
int iconBandOf(float v, int step)
{
    return v <= step ? 0 : int(std::ceil(v / step)) - 1;
}

} // namespace

int IconPageOf(int n)
{
    return n >= 1 ? (n - 1) / kIconsPerPage : 0;
}

int SetIconPageCount(int count)
{
    return IconPageOf(count);
}

IconPageRange GetPageIndexRange(int page, int count)
{
    if (count < 1 || page < 0 || page > IconPageOf(count))
        return {};
    const int first = page * kIconsPerPage + 1;
    return {first, std::min(count, first + kIconsPerPage - 1)};
}

QPoint iconCellOf(int index, int rowHeight)
{
    const int cell = index % kIconsPerPage;
    return {cell % kIconColumns * kIconCellWidth, cell / kIconColumns * rowHeight};
}

int selectionAfterRemoval(int removedIndex, int remaining)
{
    if (removedIndex > 0)
        return removedIndex - 1;
    return remaining > 1 ? 0 : -1;
}

float SnapToIconColumn(float x)
{
    if (!(x >= 0 && x <= kIconPageWidth))
        return 0;
    return float(std::min(iconBandOf(x, kIconCellWidth), kIconColumns - 1) * kIconCellWidth);
}

float SnapToIconRow(float y)
{
    if (!(y >= 0 && y <= kIconPageHeight))
        return 0;
    const int row = std::min(iconBandOf(y, kIconRowHeight), kIconRows - 1);
    const float top = float(row * kIconRowHeight);
    // The first row reaches down to its number band; the last to the page's end.
    if (row == 0 || row == kIconRows - 1 || y <= top + kIconCellWidth)
        return top;
    return 0;
}

QString GetAttrIconString(quint32 attr)
{
    static const struct {
        quint32 bit;
        const char *name;
    } names[] = {{0x20, "ARCHIVE  "}, {0x80, "NORMAL  "},     {0x2, "HIDDEN  "},       {0x1, "READONLY  "},
                 {0x4, "SYSTEM  "},   {0x100, "TEMPORARY  "}, {0x800, "COMPRESSED  "}, {0x10, "DIRECTORY  "}};
    QString text;
    for (const auto &n : names)
        if (attr & n.bit)
            text += QLatin1String(n.name);
    return text;
}

} // namespace orv
