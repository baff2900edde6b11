/*
 * Draws line, box and circle shapes on a Canvas: a preview band on a separate image while
 * dragging, and the final shape into the picture at the release. Both go through drawOutline, so
 * the band and the result share one geometry. shapeOfTool maps the tool state to a shape, or to
 * nothing for other tools.
 */
#include "designer/ShapeOps.h"

#include "designer/PaintTools.h"

#include "platform/ImageSurface.h"

#include <cmath>

namespace orv {

namespace {

bool isEmptyShape(ShapeTool tool)
{
    // Only the two empty shapes count; the filled ones and the line do not.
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
        // The radius is the distance between the points: start (0,0) and to (3,4) give 5.
        picture.circle(start, std::hypot(start.x() - to.x(), start.y() - to.y()));
        // Moves the current position to the other point, which the line and box calls reach
        // without this.
        picture.setCurrentX(to.x());
        picture.setCurrentY(to.y());
        break;
    }
}

} // namespace

QImage RubberBandView(const QImage &image, const Canvas &picture, ShapeTool tool, QPoint start, QPointF current)
{
    auto surface = std::make_unique<ImageSurface>(image.size());
    // The reference is kept so the drawn image can be read back after the surface is handed to the
    // band canvas.
    const ImageSurface &view = *surface;
    Canvas band(std::move(surface));
    band.setScaleMode(picture.scaleMode());
    band.setPicture(image);
    band.setDrawStyle(picture.drawStyle());
    // The empty circle's band is always one pixel wide; the other shapes use the picture's width.
    band.setDrawWidth(tool == ShapeTool::EmptyCircle ? 1 : picture.drawWidth());
    band.setFillColor(picture.fillColor());
    band.setFillStyle(isEmptyShape(tool) ? FillStyle::Transparent : picture.fillStyle());
    // The band is XOR-ed in the back colour, on a copy of the image.
    band.setForeColor(picture.backColor());
    band.setDrawMode(DrawMode::XorPen);
    drawOutline(band, tool, start, current);
    return view.image();
}

void DrawFinalShape(Canvas &picture, ShapeTool tool, QPoint start, QPointF end)
{
    // Only the fill style is set here; width, colours and draw mode stay as the picture has them.
    picture.setFillStyle(isEmptyShape(tool) ? FillStyle::Transparent : FillStyle::Solid);
    drawOutline(picture, tool, start, end);
}

std::optional<ShapeTool> shapeOfTool(const PaintToolState &state)
{
    // The first tool whose state matches decides the shape.
    const std::pair<PaintTool, ShapeTool> shapes[] = {{PaintTool::Line, ShapeTool::Line},
                                                      {PaintTool::EmptyBox, ShapeTool::EmptyBox},
                                                      {PaintTool::FilledBox, ShapeTool::FilledBox},
                                                      {PaintTool::EmptyCircle, ShapeTool::EmptyCircle},
                                                      {PaintTool::FilledCircle, ShapeTool::FilledCircle}};
    for (const auto &[tool, shape] : shapes)
        if (state.is(tool))
            return shape;
    return std::nullopt;
}

} // namespace orv
