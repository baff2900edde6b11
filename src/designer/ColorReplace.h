#pragma once

#include "platform/Colors.h"

#include <QImage>
#include <QPoint>

namespace orv {

// Every pixel of exactly oldColor becomes newColor; no tolerance, so a pixel
// one unit off in one channel stays. Returns the number of pixels changed
// (0 when both colours are the same). System colours are resolved first.
int ReplaceColor(QImage &picture, BgrColor oldColor, BgrColor newColor);

// One pass of the replacer brush: the square of side 2 x reach + 1 centred on
// centre, clipped to the picture. Returns the number of pixels changed.
int ReplaceColorInSquare(QImage &picture, QPoint centre, int reach, BgrColor oldColor, BgrColor newColor);

} // namespace orv
