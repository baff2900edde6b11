#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>
#include <optional>

namespace orv {

// One picture of a cursor with the point that clicks.
struct CursorFrame {
    QImage image;
    QPoint hotSpot;
};

// A cursor as read from a file. A static cursor has one frame and one step;
// an animated one shows steps[i] for jiffies[i] sixtieths of a second each.
struct LoadedCursor {
    QList<CursorFrame> frames;
    QList<int> steps;   // frame index of each step
    QList<int> jiffies; // display time of each step, at least 1

    bool animated() const { return steps.size() > 1; }
};

// A .cur or .ico file: the first image through Qt's icon reader, the hot spot
// from the cursor directory (an icon clicks in its centre). Empty when the
// data is not a readable cursor or icon, or its picture (PNG or bitmap) says
// it is larger than 256 x 256.
std::optional<CursorFrame> readCursorImage(const QByteArray &data);

// An animated cursor (RIFF "ACON"). Every chunk size and every frame and
// step count is checked against the data present, and every frame's size
// before any is decoded; anything that does not add up gives no cursor.
std::optional<LoadedCursor> readAniCursor(const QByteArray &data);

} // namespace orv
