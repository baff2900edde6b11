/*
 * Changes both end-label strips (pic 4 and 5) together, plus their colour labels and the title
 * colours. Commands that change the picture push pic[4]'s image onto the undo store before
 * painting, and then set DirtyFlag. The strips measure 3945 × 330 twips at 15 twips per pixel,
 * which gives the 263 × 22 pixels that pictures are stretched to and that converts button grab
 * points and title positions into strip twips.
 */
#include "designer/ui/EndLabelStrips.h"

#include "designer/PaintTools.h"
#include "designer/PictureOps.h"
#include "designer/UndoStore.h"
#include "designer/ui/DesignControls.h"

#include "platform/Canvas.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/VbLabel.h"

#include <QCheckBox>

namespace orv {
namespace {

// The strips' drawing area: 3945 × 330 twips, 263 × 22 pixels.
constexpr QPointF kEndLabelStripEnd(3945, 330);
constexpr QSize kEndLabelStripPixels(263, 22);
constexpr double kEndLabelStripTwipsPerPixel = 15.0;

void endLabelEdited(DesignControls &c)
{
    paintToolState().PopupPending = 0;
    c.DirtyFlag = true;
}

} // namespace

void applyEndLabelTextColor(DesignControls &c, BgrColor color)
{
    c.lbl1[1]->setForeColor(color);
    // The upper title takes the colour only while "Both Labels" is ticked; the lower title always
    // does.
    if (c.Opt3->isChecked())
        c.lbl1[0]->setForeColor(color);
    endLabelEdited(c);
}

void paintEndLabelStripColor(DesignControls &c, BgrColor color)
{
    undoStore().PushUndoEndLabel(c.pic[4]->image());
    c.lbl1[4]->setBackColor(color);
    // Both strips are filled whatever Opt3 says; only the upper colour label depends on it.
    if (c.Opt3->isChecked())
        c.lbl1[5]->setBackColor(color);
    for (int strip : {4, 5})
        c.pic[size_t(strip)]->canvas().line(QPointF(0, 0), kEndLabelStripEnd, color, LineShape::FilledBox);
    endLabelEdited(c);
}

void setEndLabelStripBackColor(DesignControls &c, BgrColor color)
{
    for (int strip : {4, 5}) {
        Canvas &canvas = c.pic[size_t(strip)]->canvas();
        canvas.setBackColor(color);
        canvas.line(QPointF(0, 0), kEndLabelStripEnd, color, LineShape::FilledBox);
        c.lbl1[size_t(strip)]->setBackColor(color);
    }
}

void paintEndLabelPicture(DesignControls &c, const QImage &picture)
{
    undoStore().PushUndoEndLabel(c.pic[4]->image());
    // Nearest-neighbour stretching to 263 × 22 ignores the picture's aspect, so a 100 × 100
    // picture is widened and flattened.
    const QImage stretched = stretchNearest(picture, kEndLabelStripPixels);
    for (int strip : {4, 5}) {
        Canvas &canvas = c.pic[size_t(strip)]->canvas();
        canvas.setPicture(stretched);
        canvas.cls();
    }
    endLabelEdited(c);
}

void stampButtonOnEndLabels(DesignControls &c, const QImage &button, QPointF dropTwips, QPoint grabPixels)
{
    undoStore().PushUndoEndLabel(c.pic[4]->image());
    // Grab and size are turned into twips: a 16 × 16 button grabbed at (3, 2) is painted 240 × 240
    // twips in size with its corner at the drop point minus (45, 30).
    const QPointF grab = QPointF(grabPixels) * kEndLabelStripTwipsPerPixel;
    const QSizeF size = QSizeF(button.size()) * kEndLabelStripTwipsPerPixel;
    for (int strip : {4, 5}) {
        c.pic[size_t(strip)]->canvas().paintPicture(button, dropTwips - grab, size);
        c.pic[size_t(strip)]->update();
    }
    c.DirtyFlag = true;
}

QPointF endLabelDropPointOnTitle(const DesignControls &c, int title, QPointF inTitleTwips)
{
    const VbLabel *label = c.lbl1[size_t(title)];
    // Title 0 lies on strip 5 and title 1 on strip 4. The label's pixel offset from that strip's
    // client origin, for example (10, 3), adds (150, 45) twips to the point inside the title.
    const QPoint inStrip = label->pos() - c.pic[title == 0 ? 5 : 4]->clientOrigin();
    return inTitleTwips + QPointF(inStrip) * kEndLabelStripTwipsPerPixel;
}

} // namespace orv
