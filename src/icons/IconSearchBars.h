#pragma once

#include <QImage>
#include <QString>

namespace orv {

class Canvas;

// The progress bar of the icon search: the box's scale width is the limit,
// and a bar in the fore colour, drawn in the progress draw mode over text
// when there is one, reaches to foundCount.
void drawFoundBar(Canvas &box, long foundCount, const QString &text);

// The seek-time box: a ruler of 0 to 100 milliseconds as its picture, and a
// bar as long as the time the last file took, in its middle rows.
QImage seekTimeRuler(QSize pixels);
void setSeekTimeScale(Canvas &box);
void drawSeekTimeBar(Canvas &box, long milliseconds);

} // namespace orv
