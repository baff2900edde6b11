/*
 * Smooths the job's copy of the panel pictures for print when Render printing is on, and shows
 * progress in a box it borrows. The box's colours come from the progress settings. Its scale is
 * stretched to twice a picture's width: the first half is drawn as a run of steps before
 * filtering, and the second half advances as SmoothPicture reports each column. Afterwards the
 * box's own scale is restored and the box is cleared in the window colour.
 */
#include "printing/PrintSmoothing.h"

#include "common/CommonSettingsKeys.h"
#include "common/Progress.h"
#include "common/SystemColors.h"
#include "platform/Canvas.h"
#include "platform/VbRuntime.h"
#include "printing/PrintDesign.h"
#include "printing/PrintSettingsKeys.h"

#include <QCoreApplication>
#include <cmath>

namespace orv {
namespace {

// The mean of six channel values, held to a channel's range.
int smoothedChannel(int sum)
{
    // Sums are of channel values and never negative. Division by six is rounded by nearbyint,
    // which rounds half to even in the default rounding mode. Example: 15 gives 2.5 and rounds to
    // 2, while 21 gives 3.5 and rounds to 4.
    return std::clamp(int(std::nearbyint(std::abs(sum) / 6.0)), 0, 255);
}

// The progress box as the smoothing draws it: the text centred and the part
// done as a box in the fore colour, in a scale of twice the picture's width
// (reading the pixels was the first half, the filtering is the second).
void showRenderProgress(Canvas &box, const QString &text, double done)
{
    box.cls();
    box.setCurrentX(box.scaleWidth() / 2 - box.textWidth(text) / 2);
    box.setCurrentY((box.scaleHeight() - box.textHeight(text)) / 2);
    box.print(text);
    // The filled bar grows from the left edge up to done, in the doubled-width scale.
    box.line(QPointF(0, 0), QPointF(done, box.scaleHeight()), std::nullopt, LineShape::FilledBox);
}

QImage smoothForPrint(const QImage &picture, Canvas &box, const QString &panelName)
{
    const QString text = QStringLiteral("Rendering %1 Picture").arg(panelName);
    box.setBackColor(QBColorValue(ProgressBackColor).value_or(BgrColor(0xFFFFFF)));
    box.setForeColor(QBColorValue(ProgressForeColor).value_or(BgrColor(0)));
    box.setDrawMode(ProgressDrawMode);
    // A width of at least 1 keeps the scale from being zero wide for an empty picture.
    const int width = std::max(1, picture.width());
    box.setScale(QPointF(0, 0), QPointF(2.0 * width, box.scaleHeight()));
    // Fills the first half of the bar in width + 1 steps, from 0 to width.
    for (int x = 0; x <= width; ++x)
        showRenderProgress(box, text, x);
    // Columns 1..width - 2 are shifted by width, so the second half of the bar ends 2 short of
    // full.
    return SmoothPicture(picture, [&](int x) { showRenderProgress(box, text, x + width); });
}

} // namespace

QImage SmoothPicture(const QImage &picture, const std::function<void(int column)> &columnDone)
{
    // Converting to RGB32 lets each scan line be read as QRgb values.
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    // Every mean reads from the untouched source, never from pixels already smoothed. The copy
    // keeps the edge rows and columns as they were.
    QImage result = source;
    const int w = source.width(), h = source.height();
    // Pictures under 3 pixels wide or high skip the loops and come back unchanged.
    for (int x = 1; x <= w - 2; ++x) {
        for (int y = 1; y <= h - 2; ++y) {
            const QRgb *above = reinterpret_cast<const QRgb *>(source.constScanLine(y - 1)) + x - 1;
            const QRgb *row = reinterpret_cast<const QRgb *>(source.constScanLine(y)) + x - 1;
            int r = 0, g = 0, b = 0;
            for (int i = 0; i < 3; ++i) {
                r += qRed(above[i]) + qRed(row[i]);
                g += qGreen(above[i]) + qGreen(row[i]);
                b += qBlue(above[i]) + qBlue(row[i]);
            }
            reinterpret_cast<QRgb *>(result.scanLine(y))[x] =
                qRgb(smoothedChannel(r), smoothedChannel(g), smoothedChannel(b));
        }
        if (columnDone)
            columnDone(x);
    }
    return result;
}

bool renderPrintingOn()
{
    try {
        // Setting text that CBool cannot read as a boolean reads as off.
        return vb::CBool(commonkeys::readText(printkeys::Rend));
    } catch (const vb::VbError &) {
        return false;
    }
}

void RenderPicturesForPrint(int mode, PrintDesign &design, Canvas &progressBox, BgrColor windowBackColor)
{
    // Runs before the mode check, so even modes 3..5 let the message loop run once.
    QCoreApplication::processEvents();
    if (mode < 0 || mode > 2 || !renderPrintingOn())
        return;
    // The box's scale is saved here and restored at the end, since the progress drawing replaces
    // it.
    const CanvasScale scale = progressBox.scale();
    if (mode == 0 || mode == 1)
        design.bottomPicture = smoothForPrint(design.bottomPicture, progressBox, QStringLiteral("Bottom Panel"));
    if (mode == 0 || mode == 2)
        design.topPicture = smoothForPrint(design.topPicture, progressBox, QStringLiteral("Top Panel"));
    if (mode == 0 || mode == 1) {
        // Each strip from its own picture, so that both keep what they show.
        const QString name = QStringLiteral("End (spline) Panel");
        design.lowerStrip = smoothForPrint(design.lowerStrip, progressBox, name);
        design.upperStrip = smoothForPrint(design.upperStrip, progressBox, name);
    }
    progressBox.setBackColor(windowBackColor);
    progressBox.cls();
    // A user scale is rebuilt from its corners. Any other scale mode is restored by mode alone.
    if (scale.mode() == ScaleMode::User)
        progressBox.setScale(QPointF(scale.left(), scale.top()),
                             QPointF(scale.left() + scale.width(), scale.top() + scale.height()));
    else
        progressBox.setScaleMode(scale.mode());
}

} // namespace orv
