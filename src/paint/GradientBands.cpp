/*
 * Paints the gradient strips of the end-label window onto a Canvas. paintBands sets pixel scale
 * mode, then rescales the gradient's axis to 512 units. It draws 256 filled boxes, each 2 units
 * deep, running the full width or height of the other axis, with colours from gradientBandColour.
 * The solid pattern sets the strip's back colour instead and draws no bands. The four public
 * painters only choose the axis and whether the ramp rises or falls.
 */
#include "paint/GradientBands.h"

#include "platform/Canvas.h"

namespace orv {
namespace {

constexpr int kGradientBands = 256;
constexpr double kGradientScale = 512.0;

void paintBands(Canvas &strip, bool vertical, int direction, int pattern, int red, int green, int blue)
{
    strip.setAutoRedraw(true);
    strip.setDrawStyle(DrawStyle::InsideSolid);
    strip.setDrawMode(DrawMode::CopyPen);
    strip.setDrawWidth(1);
    strip.setScaleMode(ScaleMode::Pixels);
    // Only the gradient's axis is rescaled; the other keeps its extent, which scaleWidth or
    // scaleHeight then gives the boxes.
    if (vertical)
        strip.setScaleHeight(kGradientScale);
    else
        strip.setScaleWidth(kGradientScale);
    if (pattern == kSolidGradientPattern) {
        strip.setBackColor(BgrColor::fromRgb(red, green, blue));
        return;
    }
    for (int k = 0; k < kGradientBands; ++k) {
        const BgrColor colour = gradientBandColour(pattern, k, direction, red, green, blue);
        // Band k covers units 2k to 2k + 2: band 0 spans 0 to 2 and band 255 spans 510 to 512,
        // filling all 512.
        const QPointF from = vertical ? QPointF(0, 2 * k) : QPointF(2 * k, 0);
        const QPointF to = vertical ? QPointF(strip.scaleWidth(), 2 * k + 2) : QPointF(2 * k + 2, strip.scaleHeight());
        strip.line(from, to, colour, LineShape::FilledBox);
    }
}

} // namespace

const std::array<GradientPattern, kGradientPatternCount> &gradientPatterns()
{
    static const std::array<GradientPattern, kGradientPatternCount> patterns = {{
        {" \u00a4  -  \u00a4  -  \u00a4", {true, true, true}},
        {" \u00a4  -  \u00a4  -  \u00a7", {true, true, false}},
        {" \u00a4  -  \u00a7  -  \u00a4", {true, false, true}},
        {" \u00a7  -  \u00a4  -  \u00a4", {false, true, true}},
        {" \u00a7  -  \u00a7  -  \u00a4", {false, false, true}},
        {" \u00a7  -  \u00a4  -  \u00a7", {false, true, false}},
        {" \u00a4  -  \u00a7  -  \u00a7", {true, false, false}},
        {" \u00a7  -  \u00a7  -  \u00a7", {false, false, false}},
    }};
    return patterns;
}

BgrColor gradientBandColour(int pattern, int k, int direction, int red, int green, int blue)
{
    // With direction 1, pattern 1 and k 0, v is 255: red and green become 255 and blue keeps the
    // bar's blue.
    const int v = direction == 0 ? k : 255 - k;
    // The pattern index is not range-checked here; it must be 0 to 7.
    const auto &ramps = gradientPatterns()[size_t(pattern)].ramps;
    return BgrColor::fromRgb(ramps[0] ? v : red, ramps[1] ? v : green, ramps[2] ? v : blue);
}

void PaintVerticalGradient(Canvas &strip, int pattern, int red, int green, int blue)
{
    paintBands(strip, true, 0, pattern, red, green, blue);
}

void GradpaintPrtVB(Canvas &strip, int pattern, int red, int green, int blue)
{
    paintBands(strip, true, 1, pattern, red, green, blue);
}

void PaintHorizontalGradient(Canvas &strip, int pattern, int red, int green, int blue)
{
    paintBands(strip, false, 0, pattern, red, green, blue);
}

void GradpaintPrtHB(Canvas &strip, int pattern, int red, int green, int blue)
{
    paintBands(strip, false, 1, pattern, red, green, blue);
}

} // namespace orv
