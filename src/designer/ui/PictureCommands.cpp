/*
 * Runs the Pictures menu on the two panels: file loads, cleaning a panel, half turns, the top
 * panel's quarter turn, and starting the capture tool or the button dropper. Each change except
 * cleaning first pushes the panel's image onto its undo stack and marks the design changed;
 * cleaning copies another picture box's picture in and empties that panel's stack. turning_
 * refuses a quarter turn asked for while one runs.
 */
#include "designer/ui/PictureCommands.h"

#include "common/CursorHandOver.h"
#include "common/ErrorBoxStep.h"
#include "designer/PaintTools.h"
#include "designer/PictureFileFilter.h"
#include "designer/PictureOps.h"
#include "designer/UndoStore.h"
#include "designer/ui/DesignControls.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/Images.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "platform/Shell.h"
#include "platform/VbRuntime.h"
#include "platform/ui/PictureBox.h"

#include <QApplication>
#include <QFileInfo>

namespace orv {
namespace {

// File name looked up only inside the program folder.
const QString kCaptureToolProgram = QStringLiteral("Snapframe");

// The panel keeps its place and size whatever picture it takes: only its
// drawing area changes.
void fillPanel(PictureBox &panel, const QImage &picture)
{
    const QSize area = panel.image().size();
    // Stretched to the panel's drawing area: a 640x480 file into a 320x240 panel is painted
    // 320x240.
    panel.canvas().setPicture(stretchNearest(picture, area));
}

} // namespace

PictureCommands::PictureCommands(DesignControls &controls) : c_(controls) {}

void PictureCommands::mnuTopPicture_Click()
{
    loadInto(true);
}

void PictureCommands::mnuBottomPicture_Click()
{
    loadInto(false);
}

void PictureCommands::loadInto(bool top)
{
    FileDialogRequest request;
    request.title = top ? QStringLiteral("Open a Top picture") : QStringLiteral("Open a Bottom picture");
    request.filter = pictureFilesFilter();
    request.initialDir = platform::programFolder().path(QStringLiteral("Pictures"));
    const std::optional<QString> chosen = platform::dialogs().openFile(request);
    // Cleared whether a file was chosen or the dialog was cancelled.
    paintToolState().PopupPending = 0;
    if (!chosen)
        return;
    // The file is read before anything else happens, so a failed load leaves
    // the panel and its history as they were.
    const PictureResult loaded = loadPictureFile(*chosen);
    if (!loaded.ok())
        return;
    // The panel is chosen only after a good load, so the undo push below happens for a real change
    // only.
    PictureBox &panel = top ? *c_.picTpictureB : *c_.picDPictureB;
    undoStore().push(top ? UndoStack::Top : UndoStack::Bottom, panel.image());
    SetAppStartCursor();
    fillPanel(panel, loaded.image);
    RestoreCursor();
    c_.DirtyFlag = true;
}

void PictureCommands::mnuFile2_Click()
{
    // The panel's history is emptied rather than pushed.
    c_.picTpictureB->canvas().setPicture(c_.picTPictureT->canvas().picture());
    undoStore().ClearUndoTop();
    c_.DirtyFlag = true;
}

void PictureCommands::mnuFile1_Click()
{
    c_.picDPictureB->canvas().setPicture(c_.picSPictureB->canvas().picture());
    undoStore().ClearUndoBottom();
    c_.DirtyFlag = true;
}

void PictureCommands::flipBottom()
{
    c_.DirtyFlag = true;
    undoStore().PushUndoBottom(c_.picDPictureB->image());
    // The half-turned image is painted back at the origin after the undo push.
    c_.picDPictureB->canvas().paintPicture(flipHalfTurn(c_.picDPictureB->image()), {0, 0});
}

void PictureCommands::flipTop()
{
    c_.DirtyFlag = true;
    undoStore().PushUndoTop(c_.picTpictureB->image());
    c_.picTpictureB->canvas().paintPicture(flipHalfTurn(c_.picTpictureB->image()), {0, 0});
}

void PictureCommands::rotateTop()
{
    c_.DirtyFlag = true;
    undoStore().PushUndoTop(c_.picTpictureB->image());
    QuarterTurnTop(*c_.picTpictureB);
}

void PictureCommands::QuarterTurnTop(PictureBox &picture)
{
    // A call made while the flag is set returns at once.
    if (turning_)
        return;
    turning_ = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A quarter turn swaps width and height, so a 200x100 panel picture becomes 100x200.
    picture.canvas().setPicture(quarterTurnClockwise(picture.image()));
    QApplication::restoreOverrideCursor();
    turning_ = false;
}

void PictureCommands::mnuPictureSearch_Click(int index)
{
    // Index 0 and any other index do nothing here.
    switch (index) {
    case 1:
        startCaptureTool();
        break;
    case 2:
        // With no dropper set, the command does nothing.
        if (openButtonDropper)
            openButtonDropper();
        break;
    default:
        break;
    }
}

// The capture tool is a sibling program; it is started only from the program
// folder, never looked up anywhere else.
void PictureCommands::startCaptureTool()
{
    const QString program = platform::programFolder().path(kCaptureToolProgram);
    for (;;) {
        const QFileInfo info(program);
        // Started only when the file exists, is executable and the start succeeds.
        if (info.isFile() && info.isExecutable() && platform::shell().startProgram(program, {}))
            return;
        // Retry checks the file again; any other answer gives up.
        if (askErrorBox(vb::FileNotFound, vb::errorText(vb::FileNotFound)) != vbRetry)
            return;
    }
}

} // namespace orv
