/*
 * Fills the printer font list, and shows or puts away the rounded "Please StandBy" banner on a
 * PictureBox canvas while fonts load. It then steps a text-and-bar progress display through the
 * family count. The banner is sized and placed before it is rounded, because the rounding mask is
 * built from the banner's current size. The progress loop redraws from scratch on each shown step
 * and finally clears the box to the window's colour.
 */
#include "designer/ui/FontListLoading.h"

#include "designer/FontListBanner.h"

#include "common/FontFamilies.h"
#include "common/Progress.h"
#include "common/SystemColors.h"
#include "common/ui/FontFamilyList.h"
#include "platform/Canvas.h"
#include "platform/Units.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/VbLabel.h"

#include <QListWidget>
#include <QPainterPath>
#include <QRegion>

#include <cmath>

namespace orv {
namespace {

void roundBanner(PictureBox *banner, int widthDivisor)
{
    const int w = banner->width();
    const int h = banner->height();
    // Corner sizes are rounded to whole pixels and the radii are half of them. For example, a
    // 400×30 banner with divisor 20 gets radii 10 and 7.5. Pixels outside the outline are masked
    // off.
    const double cornerWidth = std::lround(double(w) / widthDivisor);
    const double cornerHeight = std::lround(h / 2.0);
    QPainterPath outline;
    outline.addRoundedRect(0, 0, w, h, cornerWidth / 2, cornerHeight / 2);
    banner->setMask(QRegion(outline.toFillPolygon().toPolygon()));
}

} // namespace

void FillPrinterFontList(QListWidget *list, int allFonts)
{
    // FontEnumFilter is set before ListFontFamilies runs.
    FontEnumFilter = allFonts;
    ListFontFamilies(list, 0);
}

void RoundStatusPanel(PictureBox *banner)
{
    roundBanner(banner, 20);
}
void RoundStatusPanelFine(PictureBox *banner)
{
    roundBanner(banner, 30);
}

void showFontBanner(PictureBox *banner, const FontBanner &look, int topTwips)
{
    banner->resize(banner->width(), px(look.heightTwips));
    moveTwips(banner, 525, topTwips);
    (look.fine ? RoundStatusPanelFine : RoundStatusPanel)(banner);
    Canvas &canvas = banner->canvas();
    canvas.setAutoRedraw(true);
    canvas.setBackColor(systemColor(2));
    canvas.setForeColor(systemColor(9));
    QFont font = canvas.font();
    font.setPointSize(look.fontSize);
    canvas.setFont(font);
    canvas.cls();
    for (const QString &line : look.lines)
        canvas.print(line);
    // After the lines are printed, the canvas font is put back to 18 points, keeping look.fontSize
    // out of later drawing on the banner.
    font.setPointSize(18);
    canvas.setFont(font);
    banner->setEnabled(true);
    banner->show();
    banner->raise();
    banner->repaint();
}

void putFontBannerAway(PictureBox *banner)
{
    // The banner is moved to a top of 8000 twips and cleared. It is also disabled and stops
    // redrawing automatically until it is next shown.
    moveTwips(banner, 525, 8000);
    banner->canvas().cls();
    banner->hide();
    banner->setEnabled(false);
    banner->canvas().setAutoRedraw(false);
}

void showFontLoadingProgress(PictureBox *box, int count)
{
    Canvas &bar = box->canvas();
    // Every step clears what the one before drew, so only the steps that
    // reach the screen are drawn: about a hundred, whatever the count.
    const int shownEvery = std::max(1, count / kFontProgressSteps);
    for (int i = 0; i < count; ++i) {
        if (i % shownEvery != 0 && i != count - 1)
            continue;
        bar.setBackColor(QBColorValue(ProgressBackColor).value_or(BgrColor(0xFFFFFF)));
        bar.setForeColor(QBColorValue(ProgressForeColor).value_or(BgrColor(0)));
        bar.setAutoRedraw(true);
        bar.cls();
        // One family or none must not divide the bar by zero.
        bar.setScaleWidth(std::max(1, count - 1));
        bar.setDrawMode(ProgressDrawMode);
        const QString text = fontLoadingText(i, count);
        bar.setCurrentX((bar.scaleWidth() - bar.textWidth(text)) / 2);
        bar.setCurrentY((bar.scaleHeight() - bar.textHeight(text)) / 2);
        bar.print(text);
        // A filled box from the left edge to step i shows the progress under the centred text.
        bar.line(QPointF(0, 0), QPointF(i, bar.scaleHeight()), bar.foreColor(), LineShape::FilledBox);
        box->repaint();
    }
    bar.setDrawMode(13);
    bar.setBackColor(BgrColor::fromQColor(box->palette().color(QPalette::Window)));
    bar.cls();
}

} // namespace orv
