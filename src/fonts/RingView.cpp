/*
 * Turns the printer's page into the sizes and limits the ring side shows it with, and draws the
 * ring view. MeasureRingPage reads the page once; RingViewScale, DrawRingView and the slider
 * limits all work from that RingPage, and nothing is kept between calls. DrawRingView shifts the
 * holes from printable-area to paper coordinates before drawing them, then adds the dotted
 * printable area and the two centre lines.
 */
#include "fonts/RingView.h"

#include "platform/Canvas.h"
#include "platform/Printer.h"
#include "platform/Units.h"
#include "platform/VbRuntime.h"
#include "printing/PaperSizeB.h"
#include "printing/PreviewRulers.h"

#include <QTransform>
#include <cmath>

namespace orv {
namespace {

constexpr double kRingViewBoxWidth = 6690;
constexpr double kRingViewBoxHeight = 5550;
constexpr int kRingSliderOverrun = 2000;
constexpr int kRingXLeftOfPaper = 250;
constexpr double kArrowLong = 200;
constexpr double kArrowShort = 120;
const BgrColor kRingOutlineRed(0x0000FF);
const BgrColor kRingAcrossGreen(0x008000);
const BgrColor kRingDownNavy(0x800000);

} // namespace

RingPage MeasureRingPage(Printer &printer)
{
    RingPage page;
    page.width = printer.width();
    page.height = printer.height();
    page.offX = int(std::lround(printer.offsetLeft()));
    page.offY = int(std::lround(printer.offsetTop()));
    page.printableWidth = int(std::lround(printer.printableWidth()));
    page.printableHeight = int(std::lround(printer.printableHeight()));
    return page;
}

RingViewFit RingViewScale(const RingPage &page)
{
    RingViewFit fit;
    // The smaller ratio wins so the whole sheet fits: a 12240 x 15840 sheet gives kW 0.547 and kH
    // 0.350, so scale is 0.350 and the view is about 4289 x 5550, filling the box's height.
    const double kW = kRingViewBoxWidth / page.width;
    const double kH = kRingViewBoxHeight / page.height;
    fit.scale = std::min(kW, kH);
    fit.view = kW > kH ? QSizeF(page.width * kH, kRingViewBoxHeight) : QSizeF(kRingViewBoxWidth, page.height * kW);
    // The view's x starts at -offX, so x 0 is the printable area's left edge, where the printer's
    // own x 0 lies.
    fit.viewScale = QRectF(-page.offX, 0, page.width, page.height);
    fit.horizontalRuler = (page.width + kRulerOverrun) * fit.scale;
    fit.verticalRuler = (page.height + kRulerOverrun) * fit.scale;
    return fit;
}

int ringXMinimum(const RingPage &page)
{
    // An unprintable left edge of 360 twips lets slider 0 go down to -610.
    return -page.offX - kRingXLeftOfPaper;
}

int ringYMaximum(const RingPage &page)
{
    return page.printableHeight + kRingSliderOverrun;
}

void DrawRingView(Canvas &view, const RingPage &page, const RingSetup &rings)
{
    view.cls();
    // The view starts at the paper's top, the printer at the printable area's.
    RingSetup onPaper = rings;
    // Only y moves, as the view's x already starts at the printer's origin; the copy leaves the
    // caller's set-up as it was.
    for (int &y : onPaper.y)
        y += page.offY;
    DrawRings(view, onPaper, BgrColor(0));

    view.setDrawStyle(DrawStyle::Dot);
    view.line(QPointF(0, page.offY), QPointF(page.printableWidth, page.offY + page.printableHeight), kRingOutlineRed,
              LineShape::Box);
    view.setDrawStyle(DrawStyle::Solid);

    // The long side over the short, at least 1: on a 12240 x 15840 sheet about 1.29, which
    // lengthens every arrowhead stroke.
    const double c = std::max(page.height, page.width) / std::min(page.height, page.width);
    const double left = -page.offX;
    const double middleY = page.height / 2;
    view.line(QPointF(left, middleY), QPointF(left + page.width, middleY), kRingAcrossGreen);
    const QPointF printableLeft(0, middleY);
    // Two strokes to each side of the printable area's left edge make a double arrowhead there,
    // not at the paper's edge.
    for (const QPointF &stroke : {QPointF(kArrowLong, kArrowShort), QPointF(kArrowLong, -kArrowShort),
                                  QPointF(-kArrowLong, -kArrowShort), QPointF(-kArrowLong, kArrowShort)})
        view.line(printableLeft, printableLeft + stroke * c, kRingAcrossGreen);

    const QPointF top(left + page.width / 2, 0);
    const QPointF bottom(top.x(), page.height);
    view.line(top, bottom, kRingDownNavy);
    // At the top the strokes go down and at the bottom up, so each end of the vertical line gets
    // its own arrowhead.
    for (const double side : {1.0, -1.0}) {
        view.line(top, top + QPointF(side * kArrowShort, kArrowLong) * c, kRingDownNavy);
        view.line(bottom, bottom + QPointF(side * kArrowShort, -kArrowLong) * c, kRingDownNavy);
    }
}

QImage ringRulerWood(bool upright)
{
    constexpr int kLength = 469;
    constexpr int kDepth = 25;
    QImage strip(kLength, kDepth, QImage::Format_RGB32);
    for (int x = 0; x < kLength; ++x) {
        for (int y = 0; y < kDepth; ++y) {
            // Grain lines that wander slowly along the strip, light and dark.
            const double grain = std::sin(y * 0.9 + std::sin(x * 0.021) * 2.5 + std::sin(x * 0.11) * 0.4);
            // The grain lies in -1..1, so each channel moves by at most 18 (blue by 9) and stays
            // in range.
            const int shade = int(18 * grain);
            strip.setPixel(x, y, qRgb(196 + shade, 150 + shade, 96 + shade / 2));
        }
    }
    return upright ? strip.transformed(QTransform().rotate(90)) : strip;
}

int ringRulerCount(double pageTwips)
{
    // Inches of page plus overrun, rounded by vb::CLng, plus one: 15840 twips with a zero overrun
    // would give 12.
    return vb::CLng((pageTwips + kRulerOverrun) / kTwipsPerInch) + 1;
}

QString ringCoordinatesText(int index, int twips, bool millimetres)
{
    const QString letter = index == 0 ? QStringLiteral("X   ") : QStringLiteral("Y   ");
    if (millimetres) {
        // 720 twips is 12.7 mm, which vb::CLng rounds to 13.
        const float mm = float(twips) / float(kTwipsPerInch) * 25.4f;
        return letter + QString::number(vb::CLng(mm)) + QStringLiteral(" mm");
    }
    QString inches = inchText(std::abs(twips));
    // The sign is added after formatting the magnitude, and left off when that comes out as "0",
    // so no "-0" is shown.
    if (twips < 0 && inches != QLatin1String("0"))
        inches.prepend(QLatin1Char('-'));
    const qsizetype blank = inches.indexOf(QLatin1Char(' '));
    const QString whole = blank < 0 ? inches : inches.left(blank);
    const QString fraction = blank < 0 ? QString() : inches.mid(blank);
    return letter + whole + QLatin1Char(' ') + fraction + QStringLiteral(" in.");
}

} // namespace orv
