#include "printing/GridSheet.h"

namespace orv {
namespace {

constexpr int kGridStep = 300;
constexpr int kGridShortMark = 100;
constexpr int kGridLongMark = 400;
constexpr int kGridLongLineStart = 900;
constexpr int kGridLongLineEvery = 1000;

// The marks of one scale: from start in steps of 300 while inside the sheet
// and clear of its far edge, lengths alternating from the first one.
template <typename Mark> void gridScale(int start, int end, bool shortFirst, Mark mark)
{
    bool shortMark = shortFirst;
    // A mark must stay more than 100 short of the end: for end 1000, marks fall at 100, 400 and
    // 700 only.
    for (int at = start; at <= end && at < end - kGridShortMark; at += kGridStep) {
        mark(at, shortMark ? kGridShortMark : kGridLongMark);
        shortMark = !shortMark;
    }
}

QString gridNumber(int value)
{
    return QLatin1Char(' ') + QString::number(value);
}

} // namespace

GridSheet gridSheet(int w, int h)
{
    GridSheet s;
    s.lines << QLineF(100, 0, 100 + w, 0) << QLineF(0, 100, 0, 100 + h);
    gridScale(100, w, true, [&](int x, int length) {
        s.lines << QLineF(x, 0, x, length);
        s.labels << GridSheet::Label{QPointF(x, length), gridNumber(x)};
        // Of the marks at 100, 400, 700, 1000 and on, only 1000, 4000 and 7000 divide by 1000, so
        // long lines come every 3000.
        if (x % kGridLongLineEvery == 0)
            s.lines << QLineF(x, kGridLongLineStart, x, kGridLongLineStart + h - 1500);
    });
    s.lines << QLineF(1000, h - 100, 1000 + w - 100, h - 100);
    gridScale(1000, w, false, [&](int x, int length) { s.lines << QLineF(x, h - 100 - length, x, h - 100); });
    gridScale(100, h, true, [&](int y, int length) {
        s.lines << QLineF(0, y, length, y);
        s.labels << GridSheet::Label{QPointF(length, y), gridNumber(y)};
        if (y % kGridLongLineEvery == 0)
            s.lines << QLineF(kGridLongLineStart, y, kGridLongLineStart + w - 1500, y);
    });
    s.lines << QLineF(w - 100, 1000, w - 100, 1000 + h - 100);
    gridScale(1000, h, false, [&](int y, int length) { s.lines << QLineF(w - 100 - length, y, w - 100, y); });
    return s;
}

} // namespace orv
