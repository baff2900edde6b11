#pragma once

#include "designer/PixelArray.h"

#include <QString>

namespace orv {

class PictureBox;

// Takes the picture box's image into a new pixel array while the progress
// box shows the first half of the bar; the box is repainted after each
// column, so the bar moves while the load runs. A showText of 1 gives the box
// the progress colours and the caption "Rendering <panelName> Picture".
PixelArray LoadPixelArray(PictureBox &picture, PictureBox &progress, int showText, const QString &panelName);

} // namespace orv
