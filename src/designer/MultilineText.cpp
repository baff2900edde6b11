/*
 * Helpers for the multiline text window: its size list and the entry for a given size, ordering
 * and shifting of the dragged rectangle, the split of a colour into parts, and a stack of earlier
 * pictures for its own undo.
 */
#include "designer/MultilineText.h"

#include <cmath>

namespace orv {
namespace {

constexpr int kMultilineSmallestSize = 6;
constexpr int kMultilineLargestSize = 72;

} // namespace

QStringList multilineSizeEntries()
{
    QStringList entries{QString()};
    for (int size = kMultilineSmallestSize; size <= kMultilineLargestSize; size += 2)
        entries << QString::number(size);
    return entries;
}

int SelectSizeEntry(int size)
{
    if (size < kMultilineSmallestSize || size > kMultilineLargestSize || size % 2 != 0)
        return 0;
    // Entry 0 is the empty one, so size 6 maps to 1 and 72 to 34.
    return (size - 4) / 2;
}

QRectF NormaliseRectangle(double x1, double y1, double x2, double y2)
{
    return QRectF(QPointF(std::min(x1, x2), std::min(y1, y2)), QPointF(std::max(x1, x2), std::max(y1, y2)));
}

QRectF multilineRenderRect(const QRectF &dragged)
{
    // The corners are rounded to whole twips after the 30- and 45-twip shift.
    const auto whole = [](double twips) { return std::round(twips); };
    return QRectF(QPointF(whole(dragged.left() + 30), whole(dragged.top() + 45)),
                  QPointF(whole(dragged.right() + 30), whole(dragged.bottom() + 45)));
}

std::array<int, 3> ShowRGBParts(BgrColor color)
{
    const quint32 value = color.value;
    return {int(value % 256), int((value / 256) % 256), int((value / 65536) % 65536)};
}

QImage MultilineCommits::undo()
{
    // An empty history gives a null QImage.
    if (before_.isEmpty())
        return {};
    return before_.takeLast();
}

} // namespace orv
