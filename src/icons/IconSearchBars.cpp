/*
 * Draws the icon search's two gauges on Canvas boxes. The first is a found-count bar with centred
 * text. The second is a seek-time box whose picture is a millisecond ruler. Its bar lines up with
 * the ruler's marks only once setSeekTimeScale has set the box's scale.
 */
#include "icons/IconSearchBars.h"

#include "common/Progress.h"
#include "platform/Canvas.h"

#include <QPainter>

namespace orv {
namespace {

// The ruler's marks run from 0 to 100 milliseconds over all but its last
// pixels, so that the mark for 100 is still seen.
constexpr double kSeekRulerMs = 100;
constexpr int kSeekRulerEndGap = 4;
// The bar fills the rows between these heights of a scale 100 high.
constexpr double kSeekBarTop = 30;
constexpr double kSeekBarBottom = 75;

} // namespace

void drawFoundBar(Canvas &box, long foundCount, const QString &text)
{
    box.setAutoRedraw(true);
    // White back and dark red fore colours are used when the progress colour numbers give no
    // colour.
    box.setBackColor(qbColor(ProgressBackColor).value_or(BgrColor(0xFFFFFF)));
    box.setForeColor(qbColor(ProgressForeColor).value_or(BgrColor(0x000080)));
    box.cls();
    box.setDrawMode(ProgressDrawMode);
    if (!text.isEmpty()) {
        box.setCurrentX((box.scaleWidth() - box.textWidth(text)) / 2);
        box.setCurrentY((box.scaleHeight() - box.textHeight(text)) / 2);
        box.print(text);
    }
    // The bar runs from the left edge to x = foundCount over the full height, so it is measured in
    // the box's own scale units.
    box.line(QPointF(0, 0), QPointF(double(foundCount), box.scaleTop() + box.scaleHeight()), box.foreColor(),
             LineShape::FilledBox);
}

QImage seekTimeRuler(QSize pixels)
{
    QImage ruler(pixels, QImage::Format_RGB32);
    ruler.fill(Qt::white);
    QPainter painter(&ruler);
    painter.setPen(Qt::black);
    // With a width of 204 pixels, the span is 200, so the 5 ms tick is at x 10 and the 100 ms tick
    // at x 200. The last 4 pixels stay blank.
    const double span = pixels.width() - kSeekRulerEndGap;
    for (int ms = 0; ms <= int(kSeekRulerMs); ms += 5) {
        const int x = int(ms * span / kSeekRulerMs);
        // Ticks at 0, 50 and 100 are a third of the height, other multiples of 10 a quarter, and
        // the rest a sixth. Each is drawn from both the top and the bottom edges.
        const int length = ms % 50 == 0   ? pixels.height() / 3
                           : ms % 10 == 0 ? pixels.height() / 4
                                          : pixels.height() / 6;
        painter.drawLine(x, 0, x, length);
        painter.drawLine(x, pixels.height() - 1 - length, x, pixels.height() - 1);
    }
    return ruler;
}

void setSeekTimeScale(Canvas &box)
{
    const double width = box.surface().deviceSize().width();
    // A scale width of 100 · width / (width − 4) puts 100 ms where the ruler puts it: for 204
    // pixels the width is 102 units, and 100 units fall on pixel 200.
    box.setScale(QPointF(0, 0), QPointF(kSeekRulerMs * width / (width - kSeekRulerEndGap), 100));
}

void drawSeekTimeBar(Canvas &box, long milliseconds)
{
    box.setAutoRedraw(true);
    box.cls();
    box.setDrawMode(DrawMode::MaskPenNot);
    box.line(QPointF(0, kSeekBarTop), QPointF(double(milliseconds), kSeekBarBottom), box.foreColor(),
             LineShape::FilledBox);
}

} // namespace orv
