/*
 * Exercises PictureCommands, the menu actions for the top and bottom design pictures: loading a
 * file through the open dialog, rotating, flipping, whitening, and starting the capture tool. The
 * DesignPictures fixture supplies the controls c, the queued dialog answers, the shell recorder
 * and the undo stacks. Each test queues answers before calling a command, then checks the picture,
 * that panel's undo depth and the dirty flag. A cancelled dialog or an unreadable file leaves the
 * picture, its undo stack and the dirty flag as they were.
 */
#include "designer/ui/PictureCommands.h"
#include "DesignPictures.h"
#include "platform/Images.h"

#include <QFile>
#include <QPainter>

namespace orv::test {
namespace {

class PictureCommandsTest : public DesignPictures {
  protected:
    // Built over the fixture's controls, so the commands act on the same picture boxes the tests
    // inspect.
    PictureCommands commands{c};
};

// Left half red, right half blue: with a width of 100, red covers columns 0 to 49.
QImage redLeftBlueRight(QSize size)
{
    QImage image = solid(size, kBlue);
    QPainter(&image).fillRect(0, 0, size.width() / 2, size.height(), QColor(kRed.toRgb()));
    return image;
}

TEST_F(PictureCommandsTest, LoadStretchesTheFileOverTheWholePanel)
{
    const QString path = tempPath(QStringLiteral("halves.bmp"));
    ASSERT_EQ(savePictureFile(redLeftBlueRight({100, 50}), path), PictureError::None);
    const QRect place = c.picTpictureB->geometry();
    // The open dialog returns this path as if the user had chosen it.
    dialogs().queue(Answer::text(path));
    commands.mnuTopPicture_Click();

    EXPECT_EQ(dialogs().last().file.title, QStringLiteral("Open a Top picture"));
    EXPECT_EQ(dialogs().last().file.initialDir, programPath(QStringLiteral("Pictures")));
    EXPECT_EQ(dialogs().last().file.filter,
              QStringLiteral("PictureFiles (*.bmp;*.jpg;*.rle;*.wmf;*.emf;*.gif;*.ovp;*.ico)|*.bmp;*.jpg;*.rle;*.wmf;"
                             "*.emf;*.gif;*.ovp;*.ico|Bitmap Files (*.bmp)|*.bmp|JPEG Files (*.jpg)|*.jpg|RLE Files "
                             "(*.rle)|*.rle|WMF Files (*.wmf)|*.wmf|EMF Files (*.emf)|*.emf|GIF Files (*.gif)|*.gif|"
                             "OVP Files (*.ovp)|*.ovp|Icon Files (*.ico)|*.ico|"));
    const QImage top = c.picTpictureB->image();
    // The 100 x 50 file is stretched over the panel's 270 x 270, so each half becomes 135 columns
    // wide.
    ASSERT_EQ(top.size(), QSize(270, 270));
    EXPECT_EQ(areaOf(top, kRed), QRect(0, 0, 135, 270));
    EXPECT_EQ(areaOf(top, kBlue), QRect(135, 0, 135, 270));
    // The box keeps its place and size; only its picture changes.
    EXPECT_EQ(c.picTpictureB->geometry(), place);
    EXPECT_EQ(undoDepth(UndoStack::Top), 1);
    EXPECT_TRUE(c.DirtyFlag);
}

TEST_F(PictureCommandsTest, CancelOrABadFileChangesNothing)
{
    const QString notAPicture = writeFile(tempPath(QStringLiteral("notes.bmp")), "just some words");
    // The first call gets a cancel and the second a file whose bytes are not a picture. Neither
    // may touch the bottom panel.
    dialogs().queue({Answer::cancel(), Answer::text(notAPicture)});
    const QImage before = c.picDPictureB->image();
    commands.mnuBottomPicture_Click();
    commands.mnuBottomPicture_Click();
    EXPECT_EQ(dialogs().last().file.title, QStringLiteral("Open a Bottom picture"));
    EXPECT_EQ(c.picDPictureB->image(), before);
    EXPECT_EQ(undoDepth(UndoStack::Bottom), 0);
    EXPECT_FALSE(c.DirtyFlag);
}

TEST_F(PictureCommandsTest, FlipsAndTurnsKeepEachStepUndoable)
{
    QImage top = c.picTpictureB->image();
    top.setPixel(0, 0, kRed.toRgb());
    c.picTpictureB->canvas().setPicture(top);
    // A quarter turn moves the red top-left pixel to the top-right corner, column 269.
    commands.rotateTop();
    EXPECT_EQ(areaOf(c.picTpictureB->image(), kRed), QRect(269, 0, 1, 1));
    for (int i = 0; i < 3; ++i)
        commands.rotateTop();
    // Four turns bring back the original picture, and each turn pushed its own entry.
    EXPECT_EQ(c.picTpictureB->image(), top);
    EXPECT_EQ(undoDepth(UndoStack::Top), 4);

    QImage bottom = c.picDPictureB->image();
    bottom.setPixel(3, 5, kRed.toRgb());
    c.picDPictureB->canvas().setPicture(bottom);
    commands.flipBottom();
    // The flip sends (3, 5) to (259, 295): on the 263 x 301 bottom panel both axes are reversed,
    // 262 - 3 and 300 - 5.
    EXPECT_EQ(areaOf(c.picDPictureB->image(), kRed), QRect(259, 295, 1, 1));
    commands.flipBottom();
    EXPECT_EQ(c.picDPictureB->image(), bottom);
    EXPECT_EQ(undoDepth(UndoStack::Bottom), 2);
    EXPECT_TRUE(c.DirtyFlag);
}

TEST_F(PictureCommandsTest, CleanWhitensThePanelAndEmptiesItsHistory)
{
    commands.flipTop();
    commands.flipBottom();
    // A preview image in the undo store shows that whitening the top panel clears the preview too.
    undoStore().setPreview(solid({2, 2}, kRed));
    // mnuFile2 acts on the top panel. Its history and the preview go, while the bottom stack keeps
    // its one flip.
    commands.mnuFile2_Click();
    EXPECT_EQ(areaOf(c.picTpictureB->image(), kWhite), QRect(0, 0, 270, 270));
    EXPECT_EQ(undoDepth(UndoStack::Top), 0);
    EXPECT_TRUE(undoStore().imgUndo(UndoStore::kPreviewSlot).isNull());
    EXPECT_EQ(undoDepth(UndoStack::Bottom), 1);
    // mnuFile1 does the same for the bottom panel.
    commands.mnuFile1_Click();
    EXPECT_EQ(areaOf(c.picDPictureB->image(), kWhite), QRect(0, 0, 263, 301));
    EXPECT_EQ(undoDepth(UndoStack::Bottom), 0);
}

TEST_F(PictureCommandsTest, CaptureToolStartsFromTheProgramFolderOrSaysItIsMissing)
{
    // The first answer, Retry, brings the missing-file prompt back a second time. Abort then ends
    // the attempt with nothing started.
    dialogs().queue({Answer::button(vbRetry), Answer::button(vbAbort)});
    commands.mnuPictureSearch_Click(1);
    ASSERT_EQ(dialogs().prompts().size(), 2);
    EXPECT_EQ(dialogs().last().text, QStringLiteral("Error 53: File not found"));
    EXPECT_EQ(dialogs().last().title, QStringLiteral("Orvanta Error"));
    EXPECT_EQ(dialogs().last().style, vbAbortRetryIgnore + vbExclamation);
    EXPECT_TRUE(shell().calls().isEmpty());

    // Once an executable file sits in the program folder, the same command starts it through the
    // shell instead of prompting.
    const QString tool = writeFile(programPath(QStringLiteral("Snapframe")), "#!/bin/sh\n");
    QFile::setPermissions(tool, QFile::permissions(tool) | QFileDevice::ExeOwner);
    commands.mnuPictureSearch_Click(1);
    ASSERT_EQ(shell().calls().size(), 1);
    EXPECT_EQ(shell().calls()[0].kind, ShellCall::Start);
    EXPECT_EQ(shell().calls()[0].target, tool);
}

} // namespace
} // namespace orv::test
