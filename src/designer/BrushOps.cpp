/*
 * Paints and erases brush squares on a Canvas, each time putting back the draw width it changed
 * and, for the eraser, the draw mode too.
 */
#include "designer/BrushOps.h"

namespace orv {

namespace {

constexpr BgrColor kEraserColour{0xFFFFFF};

} // namespace

QRect BrushSquare(QPoint at, int brushSize, BrushMotion motion)
{
    const int side = brushSize + (motion == BrushMotion::Move ? 1 : 0);
    // For example, at (10, 10) with size 5, a press gives left and top 8 with side 5 (x 8..12),
    // and a move gives side 6 (x 8..13).
    return QRect(at.x() - brushSize / 2, at.y() - brushSize / 2, side, side);
}

void PaintBrushSquare(Canvas &picture, QPoint at, int brushSize, BrushMotion motion, BgrColor colour)
{
    const int savedWidth = picture.drawWidth();
    picture.setDrawWidth(1);
    const QRect square = BrushSquare(at, brushSize, motion);
    picture.line(square.topLeft(), square.bottomRight(), colour, LineShape::FilledBox);
    picture.setDrawWidth(savedWidth);
}

void EraseSquare(Canvas &picture, QPoint at, int brushSize, BrushMotion motion)
{
    const DrawMode savedMode = picture.drawMode();
    picture.setDrawMode(DrawMode::CopyPen);
    PaintBrushSquare(picture, at, brushSize, motion, kEraserColour);
    picture.setDrawMode(savedMode);
}

} // namespace orv
