#pragma once

#include "platform/Colors.h"

#include <QImage>
#include <QPointF>

namespace orv {

// The colour the picture-text panel takes over: as it came in (a pixel, a
// swatch, possibly a system colour or the invalid pixel -1), the plain colour
// it stands for, and that colour's channels 0..255.
struct PickedColorState {
    qint32 PickedColor = 0;
    qint32 PickedRGB = 0;
    int PickedRed = 0;
    int PickedGreen = 0;
    int PickedBlue = 0;
};

// A negative colour (a system colour &H800000nn or the invalid pixel) stands
// for the system colour of its low byte; an index without one gives black.
PickedColorState PickCurrentColor(BgrColor color);

// The pixel at (x, y), rounded to whole pixels; outside the picture it is
// the invalid pixel, which reads as black.
PickedColorState PickCurrentColor(const QImage &picture, QPointF at);

} // namespace orv
