/*
 * Tests the helpers behind the picture preview: the caption and frame for each mode, the progress
 * steps and their text, the error number picked for a failed load, and the message box built for
 * each number. Drives are passed in as a list, so a path under a disc drive can be tried without
 * any real drive.
 */
#include "icons/PicturePreview.h"

#include "platform/Dialogs.h"
#include "platform/VbRuntime.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace orv::test {
namespace {

TEST(PicturePreview, ModeCaptionsAndFrames)
{
    // The caption is wrapped in braces when both arguments are the same mode, and is plain
    // otherwise.
    EXPECT_EQ(previewModeCaption(PreviewMode::Both, PreviewMode::Both), QStringLiteral("{{{ Both Picture's }}}"));
    EXPECT_EQ(previewModeCaption(PreviewMode::Top, PreviewMode::Both), QStringLiteral(" Top Picture "));
    EXPECT_EQ(previewModeCaption(PreviewMode::Bottom, PreviewMode::Bottom), QStringLiteral("{{{ Bottom Picture }}}"));
    // Bottom starts at 4380 and Top at 6885, each 2520 wide; Both spans from 4380 to 6885 + 2520 =
    // 9405, a width of 5025.
    EXPECT_EQ(previewFrame(PreviewMode::Bottom), QRect(4380, 0, 2520, 2940));
    EXPECT_EQ(previewFrame(PreviewMode::Both), QRect(4380, 0, 5025, 2940));
    EXPECT_EQ(previewFrame(PreviewMode::Top), QRect(6885, 0, 2520, 2940));
}

TEST(PicturePreview, TheBarRunsToTheLoadStepThenOnFrom95)
{
    // A single picture counts 1 to 12, then its load step, then 19 and 20; two pictures stop
    // counting at 8 and put 15 between the two loads.
    const QList<int> one{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    EXPECT_EQ(previewSteps(PreviewMode::Bottom), one + QList<int>({kPreviewLoadBottom, 19, 20}));
    EXPECT_EQ(previewSteps(PreviewMode::Top), one + QList<int>({kPreviewLoadTop, 19, 20}));
    EXPECT_EQ(previewSteps(PreviewMode::Both),
              QList<int>({1, 2, 3, 4, 5, 6, 7, 8, kPreviewLoadBottom, 15, kPreviewLoadTop, 19, 20}));
    EXPECT_TRUE(previewSteps(PreviewMode::None).isEmpty());
    // Step 20, the last of every list, shows 100 % and step 12 shows 60 %, five percent per step.
    EXPECT_EQ(previewProgressText(12), QStringLiteral(" 60 % "));
    EXPECT_EQ(previewProgressText(20), QStringLiteral(" 100 % "));
}

TEST(PicturePreview, ErrorsAreToldByWhatIsMissing)
{
    // Only here.bmp exists; the other paths have no file, folder or drive root behind them.
    QTemporaryDir dir;
    QFile present(dir.filePath("here.bmp"));
    ASSERT_TRUE(present.open(QIODevice::WriteOnly));
    // The CD root lies inside the temporary folder and is never created, so a path under it fails
    // as if the disc were out.
    const QList<Drive> drives{{"/", DriveType::Fixed}, {dir.path() + "/cd/", DriveType::CdRom}};
    const struct {
        const char *name;
        QString path;
        PictureError error;
        int number;
    } cases[] = {
        {"no picture", dir.filePath("here.bmp"), PictureError::NotAPicture, vb::InvalidPicture},
        {"damaged picture", dir.filePath("here.bmp"), PictureError::Corrupt, vb::InvalidPicture},
        {"file gone", dir.filePath("gone.bmp"), PictureError::Unreadable, vb::FileNotFound},
        {"folder gone", dir.filePath("gone/x.bmp"), PictureError::Unreadable, vb::PathNotFound},
        {"disc taken out", dir.filePath("cd/sub/x.bmp"), PictureError::Unreadable, vb::DiskNotReady},
        {"file there but unreadable", dir.filePath("here.bmp"), PictureError::Unreadable, vb::PathFileAccessError},
    };
    // NotAPicture and Corrupt both give InvalidPicture; for Unreadable, the number depends on
    // whether the file, its folder or its drive is missing, and an existing file gives the access
    // error.
    for (const auto &c : cases)
        EXPECT_EQ(previewErrorNumber(c.path, c.error, drives), c.number) << c.name;
}

TEST(PicturePreview, ErrorBoxesOfferRetryOnlyForMissingFiles)
{
    const struct {
        int number;
        const char *title;
        int style;
        bool retry;
    } cases[] = {
        {vb::InvalidPicture, "                      Invalid Picture Format", vbInformation, false},
        {vb::DiskNotReady, " Disk Error Reported", vbExclamation | vbRetryCancel | vbDefaultButton2, true},
        {vb::PathNotFound, " File Path Error Reported", vbExclamation | vbRetryCancel | vbDefaultButton2, true},
        {vb::FileNotFound, "  File Not Found ", vbExclamation | vbRetryCancel | vbDefaultButton2, true},
        {vb::PathFileAccessError, "", vbOKOnly, false},
    };
    for (const auto &c : cases) {
        // Retry is offered only for disk, path and file-not-found errors, with the second button
        // as the default.
        const PreviewErrorBox box = previewErrorBox(c.number, "/p/x.bmp");
        EXPECT_EQ(box.title, QString::fromLatin1(c.title)) << c.number;
        EXPECT_EQ(box.style, c.style) << c.number;
        EXPECT_EQ(box.offersRetry, c.retry) << c.number;
    }
    // A number without its own box gets a generic text that carries the number and its message,
    // here 75.
    EXPECT_EQ(previewErrorBox(vb::PathFileAccessError, "/p").text,
              QStringLiteral("Unexpected Error number  75  :  Path/File access error"));
    // The path stands on its own line in the file-not-found text.
    EXPECT_TRUE(previewErrorBox(vb::FileNotFound, "/p/x.bmp").text.contains("\r\n/p/x.bmp\r\n"));
}

} // namespace
} // namespace orv::test
