/*
 * Draws the load's progress bar on a Canvas. The constructor sets the box's scale to twice the
 * picture's width and, with a caption, its colours and draw mode; each columnDone then clears the
 * box, reprints the caption and fills the bar up to that column.
 */
#include "designer/PixelLoadProgress.h"

#include "common/Progress.h"
#include "common/SystemColors.h"
#include "platform/Canvas.h"

namespace orv {

PixelLoadProgress::PixelLoadProgress(Canvas &box, int pictureWidth, bool withCaption, const QString &panelName)
    : box_(box), withCaption_(withCaption),
      caption_(QStringLiteral("Rendering ") + panelName + QStringLiteral(" Picture"))
{
    // Setting autoRedraw before drawing keeps what is drawn on the box.
    box.setAutoRedraw(true);
    if (withCaption) {
        // A style index outside the palette leaves the box's own colour.
        if (const std::optional<BgrColor> back = QBColorValue(ProgressBackColor))
            box.setBackColor(*back);
        if (const std::optional<BgrColor> fore = QBColorValue(ProgressForeColor))
            box.setForeColor(*fore);
        box.setDrawMode(ProgressDrawMode);
    }
    // With a 100-pixel picture the scale is 200, so column 100 fills half the bar.
    box.setScaleWidth(2 * pictureWidth);
}

void PixelLoadProgress::columnDone(int x)
{
    // Each call clears the box, so the caption is printed again under the new bar.
    box_.cls();
    if (withCaption_) {
        // Centres the caption in scale units.
        box_.setCurrentX((box_.scaleWidth() - box_.textWidth(caption_)) / 2);
        box_.setCurrentY((box_.scaleHeight() - box_.textHeight(caption_)) / 2);
        box_.print(caption_);
    }
    // A filled box from the left edge to x over the full height, in the fore colour.
    box_.line(QPointF(0, 0), QPointF(x, box_.scaleHeight()), box_.foreColor(), LineShape::FilledBox);
}

} // namespace orv
