/*
 * Before a press or a drop edits one of the two pictures, decides from the shared paint tool state
 * whether to push that picture's current image onto its undo stack or, for the magnifier, to open
 * the zoom window instead. The two public entry points differ only in which UndoStack they name.
 */
#include "designer/ui/StrokeStart.h"

#include "designer/PaintTools.h"
#include "designer/UndoStore.h"
#include "platform/ui/PictureBox.h"

namespace orv {
namespace {

// A function-local static, so the opener exists on first use whatever order static objects start
// in; it stays empty until setZoomWindowOpener fills it.
std::function<void()> &zoomWindowOpener()
{
    static std::function<void()> open;
    return open;
}

bool strokeDraws(const PaintToolState &state)
{
    // A drop draws whatever the current tool is.
    if (state.DropUnderway)
        return true;
    for (PaintTool tool :
         {PaintTool::Eraser, PaintTool::Pen, PaintTool::Bucket, PaintTool::Airbrush, PaintTool::Brush,
          PaintTool::EmptyCircle, PaintTool::EmptyBox, PaintTool::FilledCircle, PaintTool::FilledBox, PaintTool::Line})
        if (state.is(tool))
            return true;
    return false;
}

void beginStroke(UndoStack stack, PictureBox &picture)
{
    const PaintToolState &state = paintToolState();
    // The magnifier is not in strokeDraws' list, so it never pushes here, and an unset opener
    // makes a magnifier press do nothing.
    if (strokeDraws(state)) {
        undoStore().push(stack, picture.image());
    } else if (state.is(PaintTool::Magnifier) && zoomWindowOpener()) {
        // The zoom window keeps the undo entries of its session itself.
        zoomWindowOpener()();
    }
}

} // namespace

void setZoomWindowOpener(std::function<void()> open)
{
    zoomWindowOpener() = std::move(open);
}

void BeginStrokeTop(PictureBox &picTpictureB)
{
    beginStroke(UndoStack::Top, picTpictureB);
}

void BeginStrokeBottom(PictureBox &picDPictureB)
{
    beginStroke(UndoStack::Bottom, picDPictureB);
}

} // namespace orv
