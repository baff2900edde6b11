/*
 * Builds the preview's rulers as lists of tick marks and labels in page twips, stepping per inch
 * or per 25 mm, and draws them along either axis of a ruler box.
 */
#include "printing/PreviewRulers.h"

#include "platform/Canvas.h"
#include "platform/Units.h"
#include "platform/VbRuntime.h"

namespace orv {
namespace {

constexpr int kRulerLongMark = 200;
constexpr int kRulerMediumMark = 250;
constexpr int kRulerShortMark = 300;
constexpr double kRulerHalfLabelAcross = 50;
constexpr double kTwipsPer25Millimetres = 1417.3228;
constexpr double kMmLabelStep = 1417.323;

// A number as the runtime prints it: a blank before a positive one.
QString rulerNumber(int value)
{
    return QLatin1Char(' ') + QString::number(value);
}

} // namespace

// One more step than the whole inches that fit: 15840 twips give 11 + 1 = 12.
int rulerCount(double pageTwips)
{
    return vb::CLng(pageTwips / kTwipsPerInch) + 1;
}

RulerDrawing rulerDrawing(RulerUnit unit, RulerAxis axis, int count)
{
    const bool inches = unit == RulerUnit::Inches;
    // 25 mm is 25 / 25.4 of an inch, about 1417.32 twips.
    const double step = inches ? kTwipsPerInch : kTwipsPer25Millimetres;
    RulerDrawing d;
    // Each mark's tick runs from its depth across to kRulerThickness. With count 2 in inches, long
    // marks fall at 0 and 1440, medium ones at 720 and 2160, and short ones at 360, 1080, 1800 and
    // 2520.
    for (int k = 0; k < count; ++k) {
        d.marks << RulerMark{step * k, kRulerLongMark};
        d.marks << RulerMark{step / 2 + step * k, kRulerMediumMark};
    }
    for (int k = 0; k < 2 * count; ++k)
        d.marks << RulerMark{step / 4 + step / 2 * k, kRulerShortMark};
    for (int k = 1; k <= count; ++k) {
        if (inches) {
            d.labels << RulerLabel{kTwipsPerInch * (k - 1) + 1280, 0, rulerNumber(k)};
            d.labels << RulerLabel{kTwipsPerInch * (k - 1) + 600, kRulerHalfLabelAcross, QStringLiteral("½")};
        } else {
            const double offset = axis == RulerAxis::Horizontal ? 1160 : 1080;
            d.labels << RulerLabel{kMmLabelStep * (k - 1) + offset, 0, rulerNumber(25 * k)};
        }
    }
    return d;
}

void drawRuler(Canvas &ruler, RulerAxis axis, const RulerDrawing &drawing)
{
    const bool horizontal = axis == RulerAxis::Horizontal;
    // The vertical ruler swaps the along and across coordinates.
    const auto point = [horizontal](double along, double across) {
        return horizontal ? QPointF(along, across) : QPointF(across, along);
    };
    for (const RulerMark &m : drawing.marks)
        ruler.line(point(m.at, m.depth), point(m.at, kRulerThickness), BgrColor(0));
    for (const RulerLabel &l : drawing.labels) {
        const QPointF at = point(l.at, l.across);
        ruler.setCurrentX(at.x());
        ruler.setCurrentY(at.y());
        ruler.print(l.text);
    }
}

} // namespace orv
