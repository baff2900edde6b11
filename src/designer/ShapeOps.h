#pragma once

#include "platform/Canvas.h"

#include <QImage>

#include <QPoint>
#include <optional>

namespace orv {

enum class ShapeTool { Line, EmptyBox, FilledBox, EmptyCircle, FilledCircle };

struct PaintToolState;
// The shape the chosen tool draws, none for the other tools.
std::optional<ShapeTool> shapeOfTool(const PaintToolState &state);

// The rubber band of a move while the left button is held: the picture's
// image with the band from start to current XOR-ed over it against the back
// colour, drawn with the picture's own width, style and fill (the empty shapes
// transparent, the empty circle one pixel wide). The band is shown over the
// picture and never drawn into its image, so a release away from the last
// move cannot leave a band behind.
QImage RubberBandView(const QImage &image, const Canvas &picture, ShapeTool tool, QPoint start, QPointF current);

// The shape at the release, in ForeColor (and FillColor for the filled ones).
// The empty shapes leave the fill style transparent, the others solid.
void DrawFinalShape(Canvas &picture, ShapeTool tool, QPoint start, QPointF end);

} // namespace orv
