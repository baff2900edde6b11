/*
 * Holds the progress bar style and draws every bar: updateprogress resets the box's scale and
 * passes the text and percent to drawBarOverText, which prints the text first and then fills the
 * box over it.
 */
#include "common/Progress.h"

#include "common/CommonSettingsKeys.h"
#include "platform/Canvas.h"
#include "platform/VbRuntime.h"

namespace orv {

int ProgressBackColor = 15;
int ProgressForeColor = 4;
int ProgressDrawMode = 6;

void LoadProgressStyle()
{
    ProgressBackColor = commonkeys::readNumber(commonkeys::Pwcbc);
    ProgressForeColor = commonkeys::readNumber(commonkeys::Pwcfc);
    ProgressDrawMode = commonkeys::readNumber(commonkeys::Pwcbrc);
}

QString progressText(double percent)
{
    const QString dashes(25, QLatin1Char('-'));
    return dashes + QLatin1Char(' ') + vb::Format(percent, QStringLiteral("###")) + QStringLiteral("% ") + dashes;
}

void updateprogress(Canvas &pb, double percent)
{
    pb.setAutoRedraw(true);
    pb.cls();
    pb.setScaleLeft(0);
    // A scale width of 100 makes percent the box's right edge directly: 35 fills to x = 35, just
    // over a third of the way across, whatever the box's pixel width.
    pb.setScaleWidth(100);
    pb.setDrawMode(ProgressDrawMode);
    drawBarOverText(pb, progressText(percent), percent);
}

void drawBarOverText(Canvas &pb, const QString &text, double right)
{
    pb.setCurrentX((pb.scaleWidth() - pb.textWidth(text)) / 2);
    pb.setCurrentY((pb.scaleHeight() - pb.textHeight(text)) / 2);
    pb.print(text);
    // Drawn after the text so that the draw mode combines the box with the printed text.
    pb.line(QPointF(0, 0), QPointF(right, pb.scaleHeight()), pb.foreColor(), LineShape::FilledBox);
}

} // namespace orv
