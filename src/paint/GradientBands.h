#pragma once

#include "platform/Colors.h"

#include <array>

namespace orv {

class Canvas;

// The channel patterns of the end-label gradient: which channels follow the
// band's ramp value and which keep the colour bar's value. Pattern 7 has no
// ramp: the strips are one plain colour.
struct GradientPattern {
    const char *caption;
    std::array<bool, 3> ramps; // red, green, blue
};
inline constexpr int kGradientPatternCount = 8;
inline constexpr int kSolidGradientPattern = 7;
const std::array<GradientPattern, kGradientPatternCount> &gradientPatterns();

// The colour of band k (0..255) of a pattern: the ramp value is k, or 255 - k
// when the gradient falls (direction 1); the other channels keep the bars.
BgrColor gradientBandColour(int pattern, int k, int direction, int red, int green, int blue);

// The painters: 256 bands of 2 units across a strip 512 units high or wide,
// the ramp rising downwards or to the right (direction 0) or falling; pattern
// 7 makes the strip's back colour the bars' colour instead.
void PaintVerticalGradient(Canvas &strip, int pattern, int red, int green, int blue);
void GradpaintPrtVB(Canvas &strip, int pattern, int red, int green, int blue);
void PaintHorizontalGradient(Canvas &strip, int pattern, int red, int green, int blue);
void GradpaintPrtHB(Canvas &strip, int pattern, int red, int green, int blue);

} // namespace orv
