/*
 * Draws the character map's progress strip on a canvas, with a bar filled to the percentage and
 * centred text made of dash runs around the figure. The scale width is set to 100 so that a
 * percent is directly an x coordinate. In mode 2 the width is then set to count for the lower bar.
 */
#include "fonts/PercentBar.h"

#include "common/Progress.h"
#include "platform/Canvas.h"
#include "platform/VbRuntime.h"

namespace orv {
namespace {

const QString &barDashes()
{
    static const QString dashes = QStringLiteral("- ").repeated(25);
    return dashes;
}

QString barText(const QString &middle)
{
    // The trailing dash run is trimmed, so the text ends in a dash rather than a space.
    return barDashes() + middle + QLatin1Char(' ') + barDashes().trimmed();
}

void printCentred(Canvas &target, const QString &text, double y)
{
    target.setCurrentX(target.scaleWidth() / 2 - target.textWidth(text) / 2);
    target.setCurrentY(y);
    target.print(text);
}

void fillBar(Canvas &target, QPointF from, QPointF to)
{
    // A bar of zero or negative width draws nothing, so 0% leaves the strip empty.
    if (to.x() > from.x())
        target.line(from, to, target.foreColor(), LineShape::FilledBox);
}

} // namespace

QString percentBarText(double percent)
{
    return barText(vb::Format(percent, QStringLiteral("##0")) + QLatin1Char('%'));
}

QString mapNumberBarText(int number)
{
    return barText(QStringLiteral("Printing Map  ") + QString::number(number));
}

void DrawPercentBar(Canvas &target, double value, double maximum, int mode, double count, double number)
{
    // A maximum of 0 gives 0% instead of dividing by zero.
    const double percent = maximum == 0 ? 0 : value * 100 / maximum;
    if (!target.autoRedraw())
        target.setAutoRedraw(true);
    target.cls();
    target.setScaleLeft(0);
    target.setScaleWidth(100);
    target.setDrawMode(ProgressDrawMode);
    const QString text = percentBarText(percent);
    const double height = target.scaleHeight();
    if (mode == 1) {
        printCentred(target, text, (height - target.textHeight(text)) / 2);
        fillBar(target, QPointF(0, 0), QPointF(percent, height));
    } else if (mode == 2) {
        printCentred(target, text, (height / 2 - target.textHeight(text)) / 2);
        // The upper bar stops 15 units above the middle of the strip.
        fillBar(target, QPointF(0, 0), QPointF(percent, height / 2 - 15));
        const QString second = mapNumberBarText(int(number));
        // With count 4, number 3 fills three quarters of the lower half.
        if (count > 0)
            target.setScaleWidth(count);
        printCentred(target, second, height - target.textHeight(second) - 15);
        if (count > 0)
            fillBar(target, QPointF(0, height / 2), QPointF(number, height));
    }
}

} // namespace orv
