#pragma once

#include "platform/Colors.h"

#include <QImage>
#include <QPoint>

namespace orv {

// The bucket: the region of the start pixel's colour that is 4-connected to
// it (a surface fill, not one bounded by a border colour) becomes fillColor.
// Returns the number of pixels filled: 0 when start lies outside the picture
// or already has the fill colour.
int FloodFillSurface(QImage &picture, QPoint start, BgrColor fillColor);

} // namespace orv
