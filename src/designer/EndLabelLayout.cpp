/*
 * Places the title labels by alignment. Centred labels stand at half the strip or scale width less
 * half their own width, and right-aligned ones end at the right edge. Left, or any other value,
 * takes fixed places.
 */
#include "designer/EndLabelLayout.h"

namespace orv {

EndLabelLefts endLabelLefts(EndLabelAlignment alignment, int upperWidth, int lowerWidth, int measuringWidth)
{
    switch (alignment) {
    case EndLabelAlignment::Center:
        return {kEndLabelStripInnerWidth / 2 - upperWidth / 2, kEndLabelStripInnerWidth / 2 - lowerWidth / 2,
                kEndLabelScaleLeft + kEndLabelScaleWidth / 2 - measuringWidth / 2, 1290};
    case EndLabelAlignment::Right:
        return {kEndLabelStripInnerWidth - upperWidth, kEndLabelStripInnerWidth - lowerWidth,
                1000 + kEndLabelScaleWidth - measuringWidth - 60, 2520};
    case EndLabelAlignment::Left:
        break;
    }
    return {120, 120, 1060, 45};
}

} // namespace orv
