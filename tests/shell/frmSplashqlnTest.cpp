/*
 * Tests the splash window. The load helper stores the CColors "splash" and "evtsnds" keys, builds
 * the form and loads it, and then the test checks its size, window state, clip, still picture,
 * version label, close timer and the sound calls the fixture records. close() runs the timer
 * handler directly and then flushes deferred deletes. This lets tests check what closing does: the
 * temp files are gone, the on-closed callback has been counted in mainWindowLoads_, and the window
 * has been released. Loops that reuse the fixture's program folder restore it at the end of each
 * pass.
 */
#include "shell/ui/frmSplashqln.h"
#include "common/FileHelpers.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "platform/Sound.h"
#include "platform/ui/Forms.h"
#include "support/PlatformFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QMovie>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

namespace orv {
namespace {

// splash_ is a QPointer, so it becomes null once the window is deleted; the closing test relies on
// that. mainWindowLoads_ counts calls of the on-closed callback.
class SplashTest : public test::PlatformFixture {
  protected:
    // Loads a splash with the given settings; an empty value leaves the key unset.
    frmSplashqln &load(const QString &splash, const QString &evtsnds)
    {
        // An empty argument leaves the key unsaved, so the form sees the setting as absent rather
        // than empty; the first pass of the normal-splash test depends on this.
        if (!splash.isEmpty())
            settings().save(QStringLiteral("CColors"), QStringLiteral("splash"), splash);
        if (!evtsnds.isEmpty())
            settings().save(QStringLiteral("CColors"), QStringLiteral("evtsnds"), evtsnds);
        splash_ = new frmSplashqln;
        splash_->setSparkSeed(5);
        // The close callback only bumps the counter, and tests expect it to reach exactly 1 after
        // one close.
        splash_->setOnClosed([this] { ++mainWindowLoads_; });
        splash_->Form_Load();
        // Form_Load is called directly; processEvents then lets queued work run before the
        // assertions look at visibility, the clip and the sound log.
        QCoreApplication::processEvents();
        return *splash_;
    }

    void close()
    {
        // Calling the timer slot closes the splash without waiting out the 6000 ms interval.
        // Sending the DeferredDelete events then carries out any deleteLater, so splash_ clears.
        splash_->tmrTmit_Timer();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    bool introSoundPlayed()
    {
        // Either route counts as the intro being played: a call that plays sound data, or a call
        // on a file whose name ends in Intro.wav.
        return std::any_of(sound().calls().begin(), sound().calls().end(), [](const test::SoundCall &c) {
            return c.kind == test::SoundCall::Data || c.path.endsWith(QLatin1String("Intro.wav"));
        });
    }

    QPointer<frmSplashqln> splash_;
    int mainWindowLoads_ = 0;
};

TEST_F(SplashTest, NormalSplashPlaysTheClipWithoutVersionText)
{
    // A missing key and "0" must both give the normal 304x225 window. Each pass ends by discarding
    // all forms and clearing the sound log, so the second pass starts fresh.
    for (const QString &setting : {QString(), QStringLiteral("0")}) {
        frmSplashqln &s = load(setting, {});
        EXPECT_FALSE(s.isFullScreenSplash());
        EXPECT_FALSE(s.windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized));
        EXPECT_EQ(s.size(), QSize(304, 225));
        EXPECT_TRUE(Forms::instance().isLoaded(QStringLiteral("frmSplashqln")));
        EXPECT_TRUE(s.isVisible());
        EXPECT_TRUE(s.Animation1()->isVisible());
        EXPECT_FALSE(s.Picture1()->isVisible());
        ASSERT_TRUE(s.clip());
        EXPECT_EQ(s.clip()->frameCount(), 90);
        EXPECT_EQ(s.clip()->frameRect().size(), QSize(334, 252));
        // The clip is played from temp.avi, which is written into the program folder.
        EXPECT_TRUE(FileExists(programPath(QStringLiteral("temp.avi"))));
        EXPECT_FALSE(s.Label5()->isVisible());
        EXPECT_EQ(s.Label5()->font().pointSize(), 8);
        // The version text is filled in even while the label is hidden, in a form such as "Orvanta
        // Ver. - 1.2.3", with two spaces after the name.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^Orvanta  Ver\\. - \\d+\\.\\d+\\.\\d+$"))
                        .match(s.Label5()->text())
                        .hasMatch())
            << s.Label5()->text().toStdString();
        EXPECT_TRUE(s.tmrTmit()->isActive());
        EXPECT_EQ(s.tmrTmit()->interval(), 6000);
        EXPECT_TRUE(introSoundPlayed());
        Forms::instance().discardAll();
        sound().clear();
    }
}

TEST_F(SplashTest, FullScreenWithSoundsTilesTheBackgroundUnderTheVersionText)
{
    frmSplashqln &s = load(QStringLiteral("1"), QStringLiteral("1"));
    EXPECT_TRUE(s.isFullScreenSplash());
    EXPECT_TRUE(s.windowState() & Qt::WindowFullScreen);
    ASSERT_GT(s.width(), 304);

    const QImage &tile = s.Picture2();
    ASSERT_EQ(tile.size(), QSize(75, 75));
    const QImage &shown = s.windowImage();
    ASSERT_EQ(shown.size(), s.size());
    // Each sample point must match the tile pixel at the same offset within its 75x75 cell. For
    // example, (78, 4) maps to (3, 4), and (445, 226) maps to (70, 1).
    for (const QPoint p : {QPoint(3, 4), QPoint(75 + 3, 4), QPoint(3, 2 * 75 + 4), QPoint(5 * 75 + 70, 3 * 75 + 1)})
        EXPECT_EQ(shown.pixel(p), tile.pixel(p.x() % 75, p.y() % 75)) << p.x() << "," << p.y();

    QLabel *label = s.Label5();
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->font().pointSize(), 24);
    // bottom() equals height - 1 only when the label reaches the last pixel row; the label must
    // also be centred horizontally to within one pixel.
    EXPECT_EQ(label->geometry().bottom(), s.height() - 1);
    EXPECT_LE(std::abs(label->geometry().center().x() - s.width() / 2), 1);
    EXPECT_LE((s.Animation1()->geometry().center() - s.rect().center()).manhattanLength(), 2);
    EXPECT_TRUE(s.Animation1()->isVisible());
    EXPECT_TRUE(introSoundPlayed());
}

TEST_F(SplashTest, FullScreenWithoutSoundsBurstsSparksSilently)
{
    frmSplashqln &s = load(QStringLiteral("1"), QStringLiteral("0"));
    EXPECT_TRUE(s.windowState() & Qt::WindowFullScreen);
    // Compare with the sounds-on case, where Picture2 becomes the 75x75 tile.
    EXPECT_EQ(s.Picture2().size(), QSize(130, 91)) << "the spark sheet stays in the work box";
    // The burst is already over by the time load returns, and the sound log is empty because
    // sounds are off.
    EXPECT_FALSE(s.BurstRunning());
    EXPECT_TRUE(s.Label5()->isVisible());
    EXPECT_TRUE(sound().calls().isEmpty());
    // Every step is wiped before the next, the last one too.
    const QImage &shown = s.windowImage();
    // The samples are the corner, the centre, and a point 20 px left of and below the centre.
    for (const QPoint p : {QPoint(0, 0), s.rect().center(), QPoint(s.width() / 2 - 20, s.height() / 2 + 20)})
        EXPECT_EQ(shown.pixel(p), qRgb(0, 0, 0));
}

TEST_F(SplashTest, ClipThatCannotBeWrittenShowsTheStillPicture)
{
    // Each case leaves temp.avi impossible to write: either a directory already holds that name,
    // or the program folder no longer exists.
    const struct {
        const char *name;
        std::function<void(const QString &folder)> spoil;
    } cases[] = {
        {"temp.avi is a folder", [](const QString &folder) { QDir(folder).mkpath(QStringLiteral("temp.avi/inside")); }},
        {"program folder missing", [](const QString &folder) { QDir(folder).removeRecursively(); }},
    };
    const QString folder = programFolder().root();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.spoil(folder);
        // Reset on every pass, so the count of 1 after close covers only this pass's window.
        mainWindowLoads_ = 0;
        frmSplashqln &s = load({}, {});
        EXPECT_FALSE(s.Animation1()->isVisible());
        EXPECT_FALSE(s.clip());
        EXPECT_TRUE(s.Picture1()->isVisible());
        // The fallback picture is 307x229, not the clip's frame size.
        EXPECT_EQ(s.Picture1()->pixmap().size(), QSize(307, 229));
        EXPECT_TRUE(s.tmrTmit()->isActive());
        // Even without a clip, closing still calls the on-closed callback exactly once.
        close();
        EXPECT_EQ(mainWindowLoads_, 1);
        // Remove the blocking directory and recreate the folder, so the next case and later tests
        // find the folder as they expect.
        QDir(programPath(QStringLiteral("temp.avi"))).removeRecursively();
        QDir().mkpath(folder);
    }
}

TEST_F(SplashTest, ClosingStopsTheIntroDeletesTheTempFilesAndLoadsTheMainWindow)
{
    sound().setResult(false); // the resource will not play, so Intro.wav is written and played
    // showSplash creates and shows the window itself and takes the callback directly, bypassing
    // load and its settings.
    splash_ = frmSplashqln::showSplash([this] { ++mainWindowLoads_; });
    const QString clip = programPath(QStringLiteral("temp.avi"));
    const QString intro = programPath(QStringLiteral("Intro.wav"));
    ASSERT_TRUE(FileExists(clip));
    ASSERT_TRUE(FileExists(intro));
    // Clearing here means the single call expected after close can only be the purge issued while
    // closing.
    sound().clear();

    close();
    EXPECT_EQ(mainWindowLoads_, 1);
    EXPECT_FALSE(FileExists(clip));
    EXPECT_FALSE(FileExists(intro));
    ASSERT_EQ(sound().calls().size(), 1);
    EXPECT_EQ(sound().calls()[0].path, intro);
    // SND_PURGE on the Intro.wav path stops that sound when the splash closes.
    EXPECT_TRUE(sound().calls()[0].flags & SND_PURGE);
    EXPECT_FALSE(splash_) << "the window is released";
    EXPECT_FALSE(Forms::instance().isLoaded(QStringLiteral("frmSplashqln")));
}

TEST_F(SplashTest, TempFilesReplaceLinksWithoutTouchingTheirTargets)
{
    sound().setResult(false);
    const QString clipTarget = writeFile(tempPath(QStringLiteral("elsewhere/clip.txt")), "keep clip");
    const QString introTarget = writeFile(tempPath(QStringLiteral("elsewhere/intro.txt")), "keep intro");
    const QString clip = programPath(QStringLiteral("temp.avi"));
    const QString intro = programPath(QStringLiteral("Intro.wav"));
    // Both temp file names already exist as symlinks to files outside the program folder.
    ASSERT_TRUE(QFile::link(clipTarget, clip));
    ASSERT_TRUE(QFile::link(introTarget, intro));

    load({}, {});
    // After load, both paths are plain files, so the splash replaced each link rather than writing
    // through it.
    EXPECT_FALSE(QFileInfo(clip).isSymLink());
    EXPECT_FALSE(QFileInfo(intro).isSymLink());
    QFile written(clip);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The clip file holds exactly the bytes of resource 105 of type CUSTOM.
    EXPECT_EQ(written.readAll(), resourceData(105, QStringLiteral("CUSTOM")).value());
    written.close();

    close();
    // An unreadable or missing file yields an empty array, so a lost target fails the comparison
    // instead of stopping the test.
    auto contents = [](const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // Both targets keep their text after close deletes the temp files.
    EXPECT_EQ(contents(clipTarget), "keep clip");
    EXPECT_EQ(contents(introTarget), "keep intro");
}

} // namespace
} // namespace orv
