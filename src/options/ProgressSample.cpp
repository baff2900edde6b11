/*
 * Paints a sample of a progress-bar style. It sets the canvas colours from palette indexes where
 * they resolve, clears the canvas with auto-redraw on, sets the mix mode, then draws the bar over
 * the fixed sample text.
 */
#include "options/ProgressSample.h"

#include "common/Progress.h"
#include "platform/Canvas.h"
#include "platform/Colors.h"

namespace orv {

QString progressSampleText()
{
    return QStringLiteral("--------------Choose your Style--------------");
}

void DrawProgressSample(Canvas &p, int backIndex, int foreIndex, int drawMode, double barWidth)
{
    if (const std::optional<BgrColor> back = qbColor(backIndex))
        p.setBackColor(*back);
    if (const std::optional<BgrColor> fore = qbColor(foreIndex))
        p.setForeColor(*fore);
    p.setAutoRedraw(true);
    p.cls();
    p.setDrawMode(drawMode);
    drawBarOverText(p, progressSampleText(), barWidth);
}

} // namespace orv
