/*
 * Routes drag-and-drop onto the top and bottom pictures and onto four end-label targets (two
 * strips and two title labels). The object filters those widgets' events and accepts any drag
 * whose mime data yields a PictureDropSource. On a drop it chooses, by the source's kind and name,
 * between stamping an icon, placing or tiling the button picture, opening the colour dialog,
 * placing a paste box, or a refusal beep. While the button dropper's picture is dragged over a
 * target, the Shape2 frame outlines it, and each finished button drop parks the frame again. Paste
 * boxes let go over the other picture arrive through the PasteBoxes signal and rejoin
 * dropOnPicture.
 */
#include "designer/ui/PictureDrops.h"

#include "common/EventSounds.h"
#include "designer/DragSourceTypes.h"
#include "designer/PaintTools.h"
#include "designer/PasteBoxGeometry.h"
#include "designer/PictureOps.h"
#include "designer/UndoStore.h"
#include "designer/ui/DesignControls.h"
#include "designer/ui/EndLabelStrips.h"
#include "designer/ui/PasteBoxes.h"
#include "designer/ui/PictureDrag.h"
#include "designer/ui/StrokeStart.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/Sound.h"
#include "platform/Units.h"
#include "platform/VbRuntime.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/VbLabel.h"
#include "platform/ui/VbShape.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>

namespace orv {
namespace {

// Left edge, in twips, where the drop frame waits beside its container; hideDropFrame returns it
// here and the constructor starts it here.
constexpr int kDropFrameParkedTwips = -5000;
constexpr BgrColor kDropFrameRed{0x0000FF};
// A selection outline or a paste box stands inside its picture while its Left is above this.
constexpr int kDropInsideLeft = -900;

using Kind = PictureDropSource::Kind;

// Kind and name must both match, so an Image and a PictureBox that share a name are told apart.
bool isSource(const PictureDropSource &source, Kind kind, const char *name)
{
    return source.kind == kind && source.name == QLatin1String(name);
}

} // namespace

PictureDrops::PictureDrops(DesignControls &controls, PasteBoxes &pasteBoxes, QObject *parent)
    : QObject(parent), c_(controls), boxes_(pasteBoxes)
{
    // Parented to the pictures' container; FrameDropTarget maps every target into this widget, so
    // one frame serves targets with different parents.
    shape2_ = new VbShape(c_.picTpictureB->parentWidget());
    shape2_->setObjectName(QStringLiteral("Shape2"));
    shape2_->setBorderColor(kDropFrameRed);
    shape2_->setBackColor(kDropFrameRed);
    shape2_->setGeometry(px(kDropFrameParkedTwips), 0, 1, 1);
    // Without setAcceptDrops Qt delivers no DragEnter to these widgets, and without the filter
    // eventFilter never sees their drags.
    for (QWidget *target : endLabelTargets()) {
        target->setAcceptDrops(true);
        target->installEventFilter(this);
    }
    for (PictureBox *picture : {c_.picTpictureB, c_.picDPictureB}) {
        picture->setAcceptDrops(true);
        picture->installEventFilter(this);
    }
    // The box comes in as a picCCP PictureBox with its index, and which == 1 selects the top
    // picture. The placement branch wants index 0 on top and 1 on the bottom, which never matches
    // here: which 1 needs 0, which 0 needs 1. Such a drop therefore only plays the sound and sets
    // DirtyFlag.
    connect(&boxes_, &PasteBoxes::boxDroppedOnOtherPicture, this, [this](int which, QPoint at) {
        PictureDropSource box{Kind::PictureBox, QStringLiteral("picCCP"), which};
        dropOnPicture(which == 1, box, at);
    });
}

void PictureDrops::dropOnPicture(bool top, const PictureDropSource &source, QPointF at)
{
    // The sound and DirtyFlag come before any test, so a refused source still counts as a change.
    PlayEventSound(QStringLiteral("Drag-n-Drop"), 0);
    c_.DirtyFlag = true;
    PictureBox &picture = top ? *c_.picTpictureB : *c_.picDPictureB;
    // Rounded with CLng for stamping and box placement; the colour marker and the button branches
    // get the unrounded at.
    const QPoint point(vb::CLng(at.x()), vb::CLng(at.y()));
    // Label5 is the colour marker, lbl2 and lblCp are refused with a beep, and any other label is
    // handed on through the signal.
    if (source.kind == Kind::Label) {
        if (source.name == QLatin1String("Label5"))
            dropColourMarker(top, at);
        else if (source.name == QLatin1String("lbl2") || source.name == QLatin1String("lblCp"))
            QApplication::beep();
        else
            emit pictureTextLabelDropped(top, at);
    } else if (isSource(source, Kind::Image, kButtonPictureSource)) {
        // The button dropper's picture has its own path: grab-point placement or tiling, then the
        // frame is hidden.
        dropButton(top, source, at);
    } else if (source.kind == Kind::Image || isSource(source, Kind::PictureBox, kIconStripSource)) {
        // Any other Image, and the icon strip's picture box, are stamped into a copy of the image,
        // which is then set back on the canvas.
        beginDropStroke(top);
        QImage image = picture.image();
        stampIcon(image, source.picture, point);
        picture.canvas().setPicture(image);
    } else if (isSource(source, Kind::PictureBox, "picCCP") && source.index == (top ? 0 : 1) &&
               paintToolState().is(PaintTool::SelectCrop)) {
        // The grab offset is read back from the two lblXY captions, parsed with Val and truncated;
        // a drop at (100,80) with captions 10 and 5 places the box at (90,75).
        const QPoint grab(int(vb::Val(c_.lblXY[0]->caption())), int(vb::Val(c_.lblXY[1]->caption())));
        boxes_.placeDroppedBox(source.index, point - grab);
    } else if (!isSource(source, Kind::PictureBox, "picCCP")) {
        // Any non-picCCP source left over is refused; a picCCP drop that fails the index or tool
        // test falls through silently.
        platform::sound().beep();
    }
}

// The two strips come first, then the two title labels. eventFilter only tests membership;
// dropOnEndLabel tells the titles apart by pointer.
std::array<QWidget *, 4> PictureDrops::endLabelTargets() const
{
    return {c_.pic[4], c_.pic[5], c_.lbl1[0], c_.lbl1[1]};
}

void PictureDrops::dropOnEndLabel(const QWidget &target, const PictureDropSource &source, QPointF at)
{
    PlayEventSound(QStringLiteral("Drag-n-Drop"), 0);
    // Only the button dropper's picture is taken here; everything else gets the beep and nothing
    // is marked changed.
    if (!isSource(source, Kind::Image, kButtonPictureSource)) {
        platform::sound().beep();
        return;
    }
    // An empty shownSize means the picture is used at its own size.
    const QSize size = source.shownSize.isEmpty() ? source.picture.size() : source.shownSize;
    const QImage shown = stretchNearest(source.picture, size);
    if (source.placeButton) {
        // One pixel in twips, from toTwips, serves as the scale on both axes.
        const QPointF twipsPerPixel(toTwips(Pixels(1)).value, toTwips(Pixels(1)).value);
        QPointF dropTwips;
        // A title label's point goes through endLabelDropPointOnTitle with index 0 or 1; a strip's
        // point is measured from its client origin instead.
        if (&target == c_.lbl1[0] || &target == c_.lbl1[1]) {
            const QPointF inTitle(at.x() * twipsPerPixel.x(), at.y() * twipsPerPixel.y());
            dropTwips = endLabelDropPointOnTitle(c_, &target == c_.lbl1[0] ? 0 : 1, inTitle);
        } else {
            // Only pic[4] and pic[5] can reach this branch, since the other two targets are the
            // lbl1 labels tested above.
            const QPointF inStrip = at - static_cast<const PictureBox &>(target).clientOrigin();
            dropTwips = QPointF(inStrip.x() * twipsPerPixel.x(), inStrip.y() * twipsPerPixel.y());
        }
        // A tag with no recorded grab point places the picture's top-left at the drop point.
        stampButtonOnEndLabels(c_, shown, dropTwips, buttonGrabPoint(source.tag).value_or(QPoint()));
    } else {
        // Tiling replaces whole strips, so pic[4]'s image is pushed on the end-label undo before
        // TileButtonPicture(2) covers both.
        undoStore().PushUndoEndLabel(c_.pic[4]->image());
        TileButtonPicture(2, shown);
    }
    hideDropFrame();
    c_.DirtyFlag = true;
}

void PictureDrops::dropColourMarker(bool top, QPointF at)
{
    PictureBox &picture = top ? *c_.picTpictureB : *c_.picDPictureB;
    // Sampled at the rounded point. Outside the picture the dialog opens on colour 0, and a
    // cancelled dialog leaves the drawing colour label as it was.
    const BgrColor under = picture.canvas().point(QPointF(vb::CLng(at.x()), vb::CLng(at.y())));
    const std::optional<BgrColor> chosen =
        platform::dialogs().chooseColor(under == Canvas::kNoPoint ? BgrColor(0) : under, QString());
    if (chosen)
        c_.lblDrwcolor[0]->setBackColor(*chosen);
}

// The grab point is in the button picture's own pixels, as the button dropper records it.
void PictureDrops::dropButton(bool top, const PictureDropSource &source, QPointF at)
{
    // The stroke begins before either branch, so the tiled and the placed result both follow it.
    beginDropStroke(top);
    const QSize size = source.shownSize.isEmpty() ? source.picture.size() : source.shownSize;
    const QImage shown = stretchNearest(source.picture, size);
    // Panel numbers follow TileButtonPicture: 1 for top, 0 for bottom.
    if (!source.placeButton) {
        TileButtonPicture(top ? 1 : 0, shown);
    } else {
        PictureBox &picture = top ? *c_.picTpictureB : *c_.picDPictureB;
        const QPoint grab = buttonGrabPoint(source.tag).value_or(QPoint());
        QImage image = picture.image();
        // The picture's top-left lands at the drop point minus the grab; a drop at (50,40) with
        // grab (8,6) paints from (42,34).
        paintAt(image, shown, QPoint(vb::CLng(at.x()), vb::CLng(at.y())) - grab);
        picture.canvas().setPicture(image);
    }
    hideDropFrame();
}

void PictureDrops::beginDropStroke(bool top)
{
    PaintToolState &tools = paintToolState();
    // DropUnderway is -1 only for the BeginStroke call and is 0 again after it.
    tools.DropUnderway = -1;
    if (top)
        BeginStrokeTop(*c_.picTpictureB);
    else
        BeginStrokeBottom(*c_.picDPictureB);
    tools.DropUnderway = 0;
}

void PictureDrops::hideDropFrame()
{
    // The frame moves only when its x is positive, i.e. after FrameDropTarget placed it over a
    // target; its y is kept.
    if (shape2_->x() > 0)
        shape2_->move(px(kDropFrameParkedTwips), shape2_->y());
}

void PictureDrops::TileButtonPicture(int panel, const QImage &tile)
{
    // Every setOverrideCursor here is matched by the restore at the end, on both branches.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (panel == 2) {
        // Panel 2 covers the whole of both strips.
        for (PictureBox *strip : {c_.pic[4], c_.pic[5]}) {
            QImage image = strip->image();
            tileInto(image, image.rect(), tile);
            strip->canvas().setPicture(image);
        }
    } else {
        const bool top = panel == 1;
        PictureBox &picture = top ? *c_.picTpictureB : *c_.picDPictureB;
        // The first selection outline of each picture: shpScale[6] for top, shpScale[4] for
        // bottom.
        VbShape *outline = c_.shpScale[top ? 6 : 4];
        QImage image = picture.image();
        QRect area = image.rect();
        // The tile is limited to the selection only while the select tool is on, the outline is
        // not parked (its Left above kDropInsideLeft), and that picture's paste box is not
        // floating. Outline at (120,60) with client origin (20,10) gives an area at (100,50).
        if (paintToolState().is(PaintTool::SelectCrop) && outline->x() > kDropInsideLeft &&
            !boxes_.isFloating(top ? 0 : 1))
            area = outline->geometry().translated(-picture.clientOrigin());
        tileInto(image, area, tile);
        picture.canvas().setPicture(image);
    }
    QApplication::restoreOverrideCursor();
}

void PictureDrops::FrameDropTarget(const PictureDropSource &source, const QWidget &target)
{
    // Other sources leave the frame where it is.
    if (!isSource(source, Kind::Image, kButtonPictureSource))
        return;
    // One pixel (15 twips) outside the target all round, wherever the
    // target's own container lies (the title labels sit inside their strips).
    QWidget *frameParent = shape2_->parentWidget();
    // Mapped through global coordinates, since the strips, the title labels and the pictures do
    // not share the frame's parent.
    const QPoint origin = frameParent->mapFromGlobal(target.mapToGlobal(QPoint(0, 0)));
    const QRect around = outlineAround(QRect(origin, target.size()));
    // DragMove repeats while the pointer moves; an unchanged frame is not shown and raised again.
    if (shape2_->geometry() == around)
        return;
    shape2_->setGeometry(around);
    shape2_->show();
    shape2_->raise();
}

bool PictureDrops::eventFilter(QObject *watched, QEvent *event)
{
    // The filter is installed only on widgets, so the cast holds.
    auto *target = static_cast<QWidget *>(watched);
    const auto endLabels = endLabelTargets();
    // Anything not in endLabelTargets is one of the two pictures.
    const bool onEndLabel = std::find(endLabels.begin(), endLabels.end(), target) != endLabels.end();
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDragMoveEvent *>(event);
        // Mime data that yields no source is left to Qt's default handling, so the drag is not
        // accepted here.
        const std::optional<PictureDropSource> source = droppedPictureSource(*drag->mimeData());
        if (!source)
            return false;
        // The frame is placed before the action is accepted; FrameDropTarget itself ignores all
        // but the button picture.
        FrameDropTarget(*source, *target);
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const std::optional<PictureDropSource> source = droppedPictureSource(*drop->mimeData());
        if (!source)
            return false;
        drop->acceptProposedAction();
        if (onEndLabel) {
            dropOnEndLabel(*target, *source, drop->position());
        } else {
            auto *picture = static_cast<PictureBox *>(target);
            // Drop positions are in the target widget's coordinates; subtracting the client origin
            // gives the picture's pixels that dropOnPicture expects.
            dropOnPicture(picture == c_.picTpictureB, *source, drop->position() - picture->clientOrigin());
        }
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace orv
