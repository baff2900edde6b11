/*
 * Builds and draws the widgets that a running clean or print shows over the viewer: a progress bar
 * box, a removed-entries counter box, a power meter box, and a clock label driven by a timer. The
 * constructor creates each one as a hidden child of the window, placed by a twips rectangle
 * converted to pixels. showCleanDisplays shows or hides the three boxes together. Progress, print
 * and counter bars all go through drawBar, which clears the canvas, centres the text and then
 * paints a filled box from the left edge. startClock must run before the timer ticks, because each
 * tick measures the time from CleanStartTime.
 */
#include "icons/ui/IconCleanDisplays.h"

#include "common/Progress.h"
#include "platform/Canvas.h"
#include "platform/Colors.h"
#include "platform/Units.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/PlainText.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QTimer>
#include <cmath>

namespace orv {
namespace {

// A bar's filled width is this width times the done fraction. For example, 50 of 200 entries fill
// 6420 / 200 * 50 = 1605 twips.
constexpr double kCleanBarWidth = 6420; // twips, Picture2's width
// drawRemoved fills barStep times this. Three steps fill 1125 of Picture4's 3750 twips, and ten
// steps fill its whole width.
constexpr double kRemovedStep = 375;    // twips a removed entry adds to its bar
// The meter's band runs from y 140 down to 330, which is also the height drawMeter scales to, and
// its text is printed from y 130.
constexpr double kMeterBandTop = 140;
constexpr double kMeterTextTop = 130;
constexpr double kMeterHeight = 330;
const BgrColor kMeterGreen(0x00FF00);
const BgrColor kMeterYellow(0x00FFFF);
const BgrColor kRemovedRed(0x0000C0);

// An index that qbColor does not accept gives a default-constructed BgrColor instead of failing.
BgrColor cleanPaletteColor(int index)
{
    return qbColor(index).value_or(BgrColor());
}

// Each edge of the twips rectangle goes through px, and the canvas is set to twips scale, so
// callers can draw in twip coordinates such as kCleanBarWidth directly.
PictureBox *cleanDisplayBox(QWidget *window, const char *name, QRect twips)
{
    auto *box = new PictureBox(window);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(px(twips.x()), px(twips.y()), px(twips.width()), px(twips.height()));
    box->canvas().setScaleMode(ScaleMode::Twips);
    box->canvas().setAutoRedraw(true);
    box->hide();
    return box;
}

// The meter's own background: a scale of fine ticks over a green ground.
QImage powerMeterBackground(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient ground(0, 0, 0, size.height());
    ground.setColorAt(0, QColor(0, 160, 0));
    ground.setColorAt(1, QColor(0, 96, 0));
    painter.fillRect(image.rect(), ground);
    painter.setPen(QColor(224, 255, 224));
    // A tick is drawn every 8 pixels from x = 4. Every fifth tick (x = 4, 44, 84, ...) is 6 pixels
    // tall and the rest are 3.
    for (int x = 4; x < size.width(); x += 8)
        painter.drawLine(x, 0, x, x % 40 == 4 ? 6 : 3);
    return image;
}

} // namespace

IconCleanDisplays::IconCleanDisplays(QWidget *window) : QObject(window)
{
    // Picture2 is 6420 twips wide, the same as kCleanBarWidth, so a full count fills the box
    // exactly.
    Picture2 = cleanDisplayBox(window, "Picture2", QRect(30, 1050, 6420, 315));
    Picture2->canvas().setBackColor(BgrColor(0x800000));
    Picture2->canvas().setForeColor(BgrColor(0x00FFFF));
    Picture4 = cleanDisplayBox(window, "Picture4", QRect(1935, 1425, 3750, 240));
    picPwrMtr = cleanDisplayBox(window, "picPwrMtr", QRect(1665, 1725, 4245, 330));
    picPwrMtr->canvas().setBackColor(kMeterGreen);
    // The background image is sized from the box's pixel size, so this line has to come after the
    // geometry is set.
    picPwrMtr->canvas().setPicture(powerMeterBackground(picPwrMtr->size()));
    lblSec = new PlainLabel(QStringLiteral("00:00:00"), window);
    lblSec->setObjectName(QStringLiteral("lblSec"));
    lblSec->setFrameShape(QFrame::Box);
    lblSec->setAlignment(Qt::AlignCenter);
    lblSec->setGeometry(px(3135), px(795), px(900), px(255));
    lblSec->hide();
    tmrSec = new QTimer(this);
    tmrSec->setObjectName(QStringLiteral("tmrSec"));
    // The timer only starts in startClock and stops in stopClock.
    tmrSec->setInterval(kClockInterval);
    connect(tmrSec, &QTimer::timeout, this, &IconCleanDisplays::tmrSec_Timer);
}

void IconCleanDisplays::showCleanDisplays(bool shown)
{
    // Shown boxes are raised so they stack above the viewer's own widgets that they stand in for.
    for (QWidget *display : {Picture2, Picture4, picPwrMtr}) {
        display->setVisible(shown);
        if (shown)
            display->raise();
    }
}

void IconCleanDisplays::startClock()
{
    CleanStartTime = QDateTime::currentDateTime();
    lblSec->setText(QStringLiteral("00:00:00"));
    lblSec->show();
    lblSec->raise();
    tmrSec->start();
}

void IconCleanDisplays::stopClock()
{
    tmrSec->stop();
}

void IconCleanDisplays::tmrSec_Timer()
{
    // Each tick computes the elapsed time from CleanStartTime instead of counting ticks, so a late
    // or missed tick does not make the clock drift.
    lblSec->setText(cleanElapsedText(CleanStartTime.msecsTo(QDateTime::currentDateTime())));
}

void IconCleanDisplays::drawBar(PictureBox *box, const QString &text, double filled, BgrColor barColor)
{
    Canvas &bar = box->canvas();
    // The text is printed first and the filled box is drawn over it. How the two combine depends
    // on the draw mode the caller set just before.
    bar.cls();
    // This centres the text. For a 6420-twip box and text 1000 twips wide, printing starts at x =
    // 2710.
    bar.setCurrentX((bar.scaleWidth() - bar.textWidth(text)) / 2);
    bar.setCurrentY((bar.scaleHeight() - bar.textHeight(text)) / 2);
    bar.print(text);
    // A filled width of zero or less leaves only the text.
    if (filled > 0)
        bar.line(QPointF(0, 0), QPointF(filled, bar.scaleHeight()), barColor, LineShape::FilledBox);
    box->update();
}

void IconCleanDisplays::drawCleanProgress(int processed, int count)
{
    // The progress colours and draw mode are applied again on each call, because Picture2 starts
    // with its own colours from the constructor and is shared with drawPrintProgress.
    Canvas &bar = Picture2->canvas();
    bar.setBackColor(cleanPaletteColor(ProgressBackColor));
    bar.setForeColor(cleanPaletteColor(ProgressForeColor));
    bar.setDrawMode(ProgressDrawMode);
    // count is the divisor, and processed / count of the full width is filled. For example, 3 of
    // 12 fills 6420 / 12 * 3 = 1605 twips.
    drawBar(Picture2, cleanProgressText(processed, count), kCleanBarWidth / count * processed, bar.foreColor());
}

void IconCleanDisplays::drawPrintProgress(int done, int total)
{
    Canvas &bar = Picture2->canvas();
    bar.setBackColor(cleanPaletteColor(ProgressBackColor));
    bar.setForeColor(cleanPaletteColor(ProgressForeColor));
    bar.setDrawMode(ProgressDrawMode);
    // The per-item width is rounded to a tenth of a twip. A total of 7 gives 6420 / 7 = 917.14,
    // which rounds to 917.1, so 7 done fills 6419.7.
    const double step = std::round(kCleanBarWidth / total * 10) / 10;
    // The percentage sits between 30 "- " on the left and 30 " -" on the right. For example, 1 of
    // 3 gives lround(33.3), which shows as "33%".
    const QString text = QStringLiteral("- ").repeated(30) + QString::number(std::lround(100.0 * done / total)) +
                         QLatin1Char('%') + QStringLiteral(" -").repeated(30);
    drawBar(Picture2, text, step * done, bar.foreColor());
}

void IconCleanDisplays::drawRemoved(IconCleaner cleaner, int removed, int barStep)
{
    Canvas &counter = Picture4->canvas();
    // The counter uses fixed palette entries rather than the progress settings, and its bar is
    // kRemovedRed instead of the fore colour.
    counter.setBackColor(cleanPaletteColor(0));
    counter.setForeColor(cleanPaletteColor(12));
    counter.setDrawMode(5);
    drawBar(Picture4, removedCounterText(cleaner, removed), barStep * kRemovedStep, kRemovedRed);
}

void IconCleanDisplays::clearRemoved()
{
    Picture4->canvas().cls();
    Picture4->update();
}

void IconCleanDisplays::fillMeter(double from, double to, BgrColor color, const QString &text)
{
    Canvas &meter = picPwrMtr->canvas();
    meter.line(QPointF(from, kMeterBandTop), QPointF(to, kMeterHeight), color, LineShape::FilledBox);
    // Empty text draws only the band. drawMeter uses this to lay green under yellow without
    // printing the reading twice.
    if (!text.isEmpty()) {
        meter.setCurrentX(0);
        meter.setCurrentY(kMeterTextTop);
        meter.print(text);
    }
    picPwrMtr->update();
}

void IconCleanDisplays::startMeter()
{
    Canvas &meter = picPwrMtr->canvas();
    // Twips scale is restored here because drawMeter replaces it with a custom scale. Without this
    // line, the start band would use the previous clean's scale.
    meter.setScaleMode(ScaleMode::Twips);
    meter.cls();
    meter.setDrawMode(5);
    fillMeter(0, meter.scaleWidth(), kMeterGreen, powerMeterText(PowerMeter::Reading::Efficient));
}

void IconCleanDisplays::drawMeter(PowerMeter::Reading reading, qint64 baseline, qint64 stretch)
{
    Canvas &meter = picPwrMtr->canvas();
    // An unchanged reading keeps the current drawing as it is.
    if (reading == PowerMeter::Reading::Unchanged)
        return;
    meter.cls();
    meter.setDrawMode(5);
    // For a lag with baseline 400 and stretch 600, the width is 600, so green fills 0 to 600 and
    // yellow then covers 400 to 600. Any other reading makes the width the baseline and fills it
    // all green.
    const double width = double(reading == PowerMeter::Reading::Lag ? std::max(stretch, baseline) : baseline);
    // The custom scale makes x run from 0 to width, so the whole box always spans the larger
    // value.
    meter.setScale(QPointF(0, 0), QPointF(width, kMeterHeight));
    if (reading == PowerMeter::Reading::Lag) {
        fillMeter(0, width, kMeterGreen, {});
        fillMeter(double(baseline), width, kMeterYellow, powerMeterText(reading));
    } else {
        fillMeter(0, width, kMeterGreen, powerMeterText(reading));
    }
}

} // namespace orv
