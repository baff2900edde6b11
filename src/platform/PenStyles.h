#pragma once

#include "platform/CanvasSurface.h"

#include <qnamespace.h>

namespace orv {

// The Qt pen of a draw style: the four dashes, no pen for a transparent
// style, and a solid line for the solid ones.
Qt::PenStyle qtPenStyle(DrawStyle style);

} // namespace orv
