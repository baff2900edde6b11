#pragma once

#include "platform/Canvas.h"

#include <QPoint>

namespace orv {

enum class ShapeTool { Line, EmptyBox, FilledBox, EmptyCircle, FilledCircle };

// One move of the rubber band while the left button is held: the band to
// previous is drawn again to erase it (XOR against the back colour) and the
// band to current is drawn. ForeColor ends as drawingColour; the draw mode,
// fill style and width are put back. The band of the last move stays: the
// final shape covers it.
void MoveRubberBand(Canvas &picture, ShapeTool tool, QPoint start, QPointF previous, QPointF current,
                    BgrColor drawingColour);

// The shape at the release, in ForeColor (and FillColor for the filled ones).
// The empty shapes leave the fill style transparent, the others solid.
void DrawFinalShape(Canvas &picture, ShapeTool tool, QPoint start, QPointF end);

} // namespace orv
