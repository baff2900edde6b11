#include "designer/ShapeOps.h"

#include <cmath>

namespace orv {

namespace {

bool isEmptyShape(ShapeTool tool)
{
    return tool == ShapeTool::EmptyBox || tool == ShapeTool::EmptyCircle;
}

// The band and the final shape share one outline: a line or box between the
// two points, or a circle about start through the other point.
void drawOutline(Canvas &picture, ShapeTool tool, QPointF start, QPointF to)
{
    switch (tool) {
    case ShapeTool::Line:
        picture.line(start, to);
        break;
    case ShapeTool::EmptyBox:
    case ShapeTool::FilledBox:
        picture.line(start, to, std::nullopt, LineShape::Box);
        break;
    case ShapeTool::EmptyCircle:
    case ShapeTool::FilledCircle:
        picture.circle(start, std::hypot(start.x() - to.x(), start.y() - to.y()));
        picture.setCurrentX(to.x());
        picture.setCurrentY(to.y());
        break;
    }
}

} // namespace

void MoveRubberBand(Canvas &picture, ShapeTool tool, QPoint start, QPointF previous, QPointF current,
                    BgrColor drawingColour)
{
    const DrawMode savedMode = picture.drawMode();
    const FillStyle savedFill = picture.fillStyle();
    const int savedWidth = picture.drawWidth();

    picture.setForeColor(picture.backColor());
    picture.setDrawMode(DrawMode::XorPen);
    if (isEmptyShape(tool))
        picture.setFillStyle(FillStyle::Transparent);
    if (tool == ShapeTool::EmptyCircle)
        picture.setDrawWidth(1);

    drawOutline(picture, tool, start, previous);
    drawOutline(picture, tool, start, current);

    picture.setForeColor(drawingColour);
    picture.setDrawMode(savedMode);
    picture.setFillStyle(savedFill);
    picture.setDrawWidth(savedWidth);
}

void DrawFinalShape(Canvas &picture, ShapeTool tool, QPoint start, QPointF end)
{
    picture.setFillStyle(isEmptyShape(tool) ? FillStyle::Transparent : FillStyle::Solid);
    drawOutline(picture, tool, start, end);
}

} // namespace orv
