#pragma once

#include <QString>

namespace orv {

class Canvas;

// The style of every progress bar: 16-colour palette indexes of the box's
// back and fore colours (each caller sets them on its box) and the draw mode
// of the bar. Changed by the options window.
extern int ProgressBackColor;
extern int ProgressForeColor;
extern int ProgressDrawMode;

// Reads the style from the settings (15, 4 and 6 when unset).
void LoadProgressStyle();

// "------------------------- 35% -------------------------"; 0 leaves the number out.
QString progressText(double percent);

// Prints text centred on pb and draws a filled box in pb's fore colour from
// the left edge to right (in pb's scale), the full height, over it in pb's
// draw mode: the one drawing of every progress bar and of its samples.
void drawBarOverText(Canvas &pb, const QString &text, double right);

// Redraws pb as a bar: the text centred, and a box in the fore colour from the
// left edge to percent (of 100) drawn over it in ProgressDrawMode, so that in
// the default mode 6 the done part shows inverted and in mode 13 covers it.
void updateprogress(Canvas &pb, double percent);

} // namespace orv
