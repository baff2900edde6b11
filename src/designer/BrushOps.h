#pragma once

#include "platform/Canvas.h"

#include <QPoint>
#include <QRect>

namespace orv {

// The press paints a square of exactly BrushSize pixels; each move while the
// button is held paints one a pixel larger, as the canvases always have.
enum class BrushMotion { Press, Move };

// The square a brush or eraser of brushSize covers around at. An odd size is
// split with the extra pixel right of and below the centre, so the press
// square is always brushSize wide.
QRect BrushSquare(QPoint at, int brushSize, BrushMotion motion);

// The brush: a filled square in colour under the picture's own draw mode.
void PaintBrushSquare(Canvas &picture, QPoint at, int brushSize, BrushMotion motion, BgrColor colour);

// The eraser: the same square in white, always copied whatever the draw mode.
void EraseSquare(Canvas &picture, QPoint at, int brushSize, BrushMotion motion);

} // namespace orv
