/*
 * Tests the project picture viewer, built either from a picture path or with none. Each test
 * checks the pixmap in imgASO, the window size fitted around it, and the prompts the fixture's
 * dialogs() records. Helpers write red BMP pictures under the test's temporary path, compute the
 * expected window size and send drag-enter and drop events to the viewer. Failed loads go through
 * mvCTRLsdrop with queued Retry and Ignore answers, so each prompt's text, title and style can be
 * checked.
 */
#include "platform/Units.h"
#include "projects/ui/frmAsofileform.h"
#include "support/PlatformFixture.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QUrl>

namespace orv::test {
namespace {

class ProjectPictureViewerTest : public PlatformFixture {
  protected:
    // A picture file of that size, stored as the program stores its pictures.
    QString pictureFile(const QString &name, QSize size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString path = tempPath(name);
        // The name may hold a folder, as the long name in the drop test does, so its folder is
        // made first.
        QDir().mkpath(QFileInfo(path).path());
        // The format is given because the .ovp suffix names no image format, so the suffix cannot
        // choose one.
        EXPECT_TRUE(image.save(path, "BMP"));
        return path;
    }

    // The viewer's inner size for an image of that size with its border: 3 pixels left, 2 right, 2 above and below.
    static QSize fittedSize(QSize image) { return image + QSize(2, 2) + QSize(5, 4); }

    // Drags the files onto the viewer and drops them, as the file manager does.
    static void dropFiles(QWidget *viewer, const QStringList &paths)
    {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString &path : paths)
            urls.append(QUrl::fromLocalFile(path));
        data.setUrls(urls);
        const QPoint at(20, 20);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewer, &enter);
        // An ASSERT in a void helper returns only from the helper, so the drop is not sent if the
        // enter was refused.
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewer, &drop);
        EXPECT_TRUE(drop.isAccepted());
    }
};

TEST_F(ProjectPictureViewerTest, ShowsThePictureUnscaledAndFitsTheWindowToIt)
{
    // For a 100 by 50 picture, fittedSize gives a window of 107 by 56.
    frmAsofileform viewer(pictureFile("pic.ovp", QSize(100, 50)));

    EXPECT_EQ(viewer.windowTitle(), "Orvanta Project files");
    EXPECT_EQ(viewer.imgASO->pixmap().size(), QSize(100, 50));
    EXPECT_EQ(viewer.size(), fittedSize(QSize(100, 50)));
    EXPECT_TRUE(dialogs().prompts().isEmpty());
}

TEST_F(ProjectPictureViewerTest, WithoutAPictureTheWindowFitsTheImagesDesignSize)
{
    frmAsofileform viewer;

    EXPECT_TRUE(viewer.imgASO->pixmap().isNull());
    // Only the 5 by 4 border is added here, not the 2 by 2 that fittedSize also adds for a loaded
    // image.
    EXPECT_EQ(viewer.size(), QSize(px(3990) + 5, px(4560) + 4));
}

TEST_F(ProjectPictureViewerTest, AFailedLoadAsksAbortRetryIgnoreAndEmptiesThePicture)
{
    const QString notAPicture = writeFile(tempPath("text.ovp"), "no picture here");
    const struct {
        QString path;
        QString text;
    } cases[] = {
        {tempPath("missing.ovp"), "Error 53: File not found"},
        {notAPicture, "Error 481: Invalid picture"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // Each case starts from a viewer showing a 40 by 30 picture, so the last check shows the
        // window keeps its fitted 47 by 36 after the failure.
        frmAsofileform viewer(pictureFile("shown.ovp", QSize(40, 30)));
        // Clears any prompts from construction so that only the failed load's prompts are counted.
        dialogs().clear();
        // Retry runs the load again; Ignore gives up on it.
        dialogs().queue({Answer::button(vbRetry), Answer::button(vbIgnore)});

        viewer.mvCTRLsdrop(c.path);

        // There are two prompts: the first attempt's, answered Retry, and the retry's, answered
        // Ignore.
        ASSERT_EQ(dialogs().prompts().size(), 2);
        for (const Prompt &prompt : dialogs().prompts()) {
            EXPECT_EQ(prompt.text, c.text);
            EXPECT_EQ(prompt.title, "Orvanta Error");
            EXPECT_EQ(prompt.style, vbAbortRetryIgnore + vbExclamation);
        }
        EXPECT_TRUE(viewer.imgASO->pixmap().isNull());
        EXPECT_EQ(viewer.size(), fittedSize(QSize(40, 30)));
    }
}

TEST_F(ProjectPictureViewerTest, ADropShowsTheFirstFileWholeAndRefitsTheWindow)
{
    frmAsofileform viewer(pictureFile("first.ovp", QSize(100, 50)));
    // A folder name long enough that a cut after 126 characters would miss the file.
    const QString longName = QString(60, QLatin1Char('d')) + "/" + QString(80, QLatin1Char('p')) + ".ovp";
    const QStringList dropped{pictureFile(longName, QSize(20, 70)), pictureFile("b.ovp", QSize(300, 300)),
                              pictureFile("c.ovp", QSize(5, 5))};
    // Makes sure the first path is longer than 126 characters, so a cut path would fail to load.
    ASSERT_GT(dropped.first().size(), 126);

    dropFiles(&viewer, dropped);

    EXPECT_TRUE(dialogs().prompts().isEmpty());
    // Only the first of the three dropped files is shown, and its 20 by 70 size fits the window to
    // 27 by 76.
    EXPECT_EQ(viewer.imgASO->pixmap().size(), QSize(20, 70));
    EXPECT_EQ(viewer.size(), fittedSize(QSize(20, 70)));
}

} // namespace
} // namespace orv::test
