#pragma once

#include <QString>

namespace orv {

class Canvas;

// The sample text of the progress-bar page.
QString progressSampleText();

// Draws a sample of a progress-bar style on p (in its own scale): back and
// fore colour are 16-colour palette indexes, drawMode a pen mix mode 1..16,
// barWidth how far the bar reaches from the left edge. Indexes outside the
// palette leave the box's colours as they were.
void DrawProgressSample(Canvas &p, int backIndex, int foreIndex, int drawMode, double barWidth);

} // namespace orv
