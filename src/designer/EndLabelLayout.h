#pragma once

#include "designer/EndLabelFormat.h"

namespace orv {

// Where the title labels stand, in twips. The strips' labels sit inside the
// strips (inner width 3945); the measuring label sits on its hidden frame
// `lbltrscale` in the window, which printing never reads.
struct EndLabelLefts {
    int upper = 0;
    int lower = 0;
    int measuring = 0;
    int samples = 0; // the two background samples of the style panel
};

constexpr int kEndLabelStripInnerWidth = 3945;
constexpr int kEndLabelScaleLeft = 60;
constexpr int kEndLabelScaleTop = 8190;
constexpr int kEndLabelScaleWidth = 6660;
constexpr int kEndLabelScaleHeight = 360;

EndLabelLefts endLabelLefts(EndLabelAlignment alignment, int upperWidth, int lowerWidth, int measuringWidth);

// Tops that centre a label of this height in its strip, and on its frame.
constexpr int endLabelStripTop(int height)
{
    return 165 - height / 2;
}
constexpr int endLabelMeasuringTop(int height)
{
    return kEndLabelScaleTop + kEndLabelScaleHeight / 2 - height / 2;
}

} // namespace orv
