/*
 * Handles the mouse on the lower end-label strips (indexes 4 and 5) and on the two title labels.
 * With the extractor tool, a press on a strip picks the colour under the pointer as the drawing or
 * the replacer colour, a move shows that colour in the preview label, and a release returns to the
 * previous tool when it can. Without the extractor, a right press opens the Edit menu. An event
 * filter on the title labels keeps Check5 ticked while the left button is held, which keeps a
 * right press from opening the menu.
 */
#include "designer/ui/EndLabelStripMouse.h"

#include "designer/PaintTools.h"
#include "designer/ui/DesignControls.h"
#include "designer/ui/PaintToolHost.h"
#include "designer/ui/PaintingState.h"

#include "common/EventSounds.h"
#include "platform/Canvas.h"
#include "platform/ui/MouseCodes.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/VbLabel.h"
#include "platform/ui/VbShape.h"

#include <QCheckBox>
#include <QMouseEvent>

namespace orv {
namespace {

// Shift code that picks a colour without changing both pictures' fill colours on a left press, and
// that also sets the fill colours on a right press.
constexpr int kEndLabelCtrlAlt = 6;

bool extractorChosen()
{
    return paintToolState().is(PaintTool::Extractor);
}

} // namespace

EndLabelStripMouse::EndLabelStripMouse(DesignControls &controls, const PaintingState &painting, PaintToolHost &host,
                                       Hooks hooks, QObject *parent)
    : QObject(parent), c_(controls), painting_(painting), host_(host), hooks_(std::move(hooks))
{
    for (int strip : {4, 5}) {
        PictureBox *box = c_.pic[size_t(strip)];
        // Each lambda captures its strip index, so every handler knows which strip's canvas to
        // read.
        connect(box, &PictureBox::mouseDown, this, [this, strip](int button, int shift, double x, double y) {
            pic_MouseDown(strip, button, shift, x, y);
        });
        connect(box, &PictureBox::mouseMove, this,
                [this, strip](int button, int, double x, double y) { pic_MouseMove(strip, button, x, y); });
        connect(box, &PictureBox::mouseUp, this, [this, strip] { pic_MouseUp(strip); });
    }
    for (int i : {0, 1}) {
        // Mouse tracking lets the filter see moves with no button held, so the hint appears as
        // soon as the pointer is over a title.
        c_.lbl1[size_t(i)]->installEventFilter(this);
        c_.lbl1[size_t(i)]->setMouseTracking(true);
    }
}

BgrColor EndLabelStripMouse::colorAt(int strip, double x, double y) const
{
    return c_.pic[size_t(strip)]->canvas().point(QPointF(x, y));
}

void EndLabelStripMouse::setFillColors(BgrColor color)
{
    c_.picTpictureB->canvas().setFillColor(color);
    c_.picDPictureB->canvas().setFillColor(color);
}

void EndLabelStripMouse::pic_MouseDown(int strip, int button, int shift, double x, double y)
{
    const bool extractor = extractorChosen();
    std::optional<BgrColor> picked;
    // A left press picks the drawing colour; the fill colours of both pictures follow unless the
    // shift code is 6.
    if (button == kLeftButton && extractor) {
        picked = colorAt(strip, x, y);
        c_.lblDrwcolor[0]->setBackColor(*picked);
        if (shift != kEndLabelCtrlAlt)
            setFillColors(*picked);
    } else if (button == kRightButton && shift == 0 && extractor && painting_.ReplacerActive == 0 &&
               painting_.KeyHeld == 0) {
        picked = colorAt(strip, x, y);
        c_.lblDrwcolor[26]->setBackColor(*picked);
    } else if (button == kRightButton) {
        if (extractor && shift == kEndLabelCtrlAlt) {
            // This pick leaves `picked` empty, so it never reaches the picture-text bars.
            const BgrColor color = colorAt(strip, x, y);
            c_.lblDrwcolor[26]->setBackColor(color);
            setFillColors(color);
        } else if (hooks_.showEditMenu) {
            hooks_.showEditMenu();
        }
    }
    if (picked && hooks_.pickedForPictureText)
        hooks_.pickedForPictureText(*picked);
    // The sound plays on every press, whichever branch was taken.
    PlayFunSound();
}

void EndLabelStripMouse::pic_MouseMove(int strip, int, double x, double y)
{
    if (extractorChosen())
        c_.lblXcordL[8]->setBackColor(colorAt(strip, x, y));
}

void EndLabelStripMouse::pic_MouseUp(int)
{
    if (!extractorChosen())
        return;
    const int previous = paintToolState().PrevTool;
    // The extractor stays chosen when the previous tool is not one it can return to, and the
    // preview then stays shown.
    if (isReturnableTool(previous)) {
        host_.ActivatePaintTool(previous);
        c_.lblXcordL[8]->hide();
    }
}

bool EndLabelStripMouse::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton)
            c_.Check5->setChecked(true);
        else if (mouse->button() == Qt::RightButton && !c_.Check5->isChecked() && hooks_.showEditMenu)
            hooks_.showEditMenu();
        // Presses are consumed, so the labels themselves never react to them.
        return true;
    }
    case QEvent::MouseButtonRelease:
        c_.Check5->setChecked(false);
        return true;
    case QEvent::MouseMove:
        c_.lblHlp->setCaption(QStringLiteral("  Shows the Name of your CD Label.  "));
        for (VbShape *outline : c_.shpPBrh)
            outline->hide();
        // Moves go on to the label after the hint changes and the brush outlines are hidden.
        return false;
    default:
        return false;
    }
}

} // namespace orv
