/*
 * Checks the backup status display in two parts: the mapping from a result kind to banner text and
 * look, then a BackupStatusDisplay placed in a plain window and driven through its public members.
 * Tests replace the display's hooks (decideCopy, cancelledByUser, busyBannerHidden) with lambdas,
 * either to run code in the middle of a folder copy or to force a branch, and then read the
 * widgets back. Several checks need the event loop to turn while a call is still running, which is
 * why QTRY macros and zero-delay timers appear inside callbacks. Files are written under tempPath
 * and programPath from the fixture.
 */
#include "backup/ui/BackupStatusDisplay.h"
#include "backup/BackupSounds.h"
#include "backup/CopiedWhole.h"
#include "backup/StatusBannerText.h"
#include "backup/ui/BackupAnimation.h"
#include "backup/ui/BackupMarks.h"
#include "backup/ui/CopyRateMeter.h"
#include "backup/ui/StatsBar.h"
#include "backup/ui/StatusBanner.h"
#include "common/FileHelpers.h"
#include "common/RedrawPace.h"
#include "platform/Registry.h"
#include "platform/Settings.h"
#include "support/PlatformFixture.h"

#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

namespace orv {
namespace {

// Each row gives the inputs to statusBannerFor and what it must return. Kind 1 is success and kind
// 2 is failure; subject 1 names a backup and subject 2 a restore. A failure appends "  Error: "
// and the error text only when that text is non-empty, which is why the fifth row ends in two
// spaces. Kinds 1, 2 and 5 end the command, while kinds 3 and 4 only change the banner as the work
// goes on.
TEST(StatusBannerText, EachKindSaysWhatHappened)
{
    const struct {
        int kind, subject;
        const char *error;
        bool cancelled;
        const char *text;
        BannerLook look;
        bool endsCommand;
    } cases[] = {
        {1, 1, "", false, "BackUp Operation Successful", BannerLook::Success, true},
        {1, 2, "", false, "Restore Operation Successful", BannerLook::Success, true},
        {2, 1, "61 12", false, "BackUp Operation Failed!!  Error: 61 12", BannerLook::Failure, true},
        {2, 2, "0", true, "Restore Operation Canceled by User  Error: 0", BannerLook::Failure, true},
        {2, 1, "", false, "BackUp Operation Failed!!  ", BannerLook::Failure, true},
        {3, 3, "", false, "Disk is Busy still processing...", BannerLook::Busy, false},
        {4, 4, "", false, "", BannerLook::Plain, false},
        {5, 5, "70", false, "Failed- Check write protect tab on disk. Error: 70", BannerLook::Failure, true},
    };
    // ASSERT_TRUE stops at a row whose kind gives no state, so its fields are never read through
    // an empty optional. The expected text is streamed into each check so that a failure names its
    // row.
    for (const auto &c : cases) {
        const auto state = statusBannerFor(c.kind, c.subject, QLatin1String(c.error), c.cancelled);
        ASSERT_TRUE(state) << c.text;
        EXPECT_EQ(state->text, QLatin1String(c.text));
        EXPECT_EQ(state->look, c.look) << c.text;
        EXPECT_EQ(state->endsCommand, c.endsCommand) << c.text;
    }
    // Kinds outside the table, 0 and 6 here, give an empty optional rather than a blank banner.
    EXPECT_FALSE(statusBannerFor(6, 1, {}, false));
    EXPECT_FALSE(statusBannerFor(0, 1, {}, false));
}

// Counts the paints of a widget.
struct PaintCounter : QObject {
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    // Returning false lets every event reach the widget, so counting never stops it being drawn.
    // The comparison adds one only for Paint events.
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
    int paints = 0;
};

class BackupStatusDisplayTest : public test::PlatformFixture {
  protected:
    // The window gets a fixed size so the labels the display lays out inside it have widths that
    // the drive-stats test can measure against.
    BackupStatusDisplayTest() { window.resize(520, 420); }
    QWidget window;
    // Declared after window, so display is built with window already in place as its parent and is
    // destroyed before it.
    BackupStatusDisplay display{&window};
};

TEST_F(BackupStatusDisplayTest, TheFinalBannerEndsItsCycleByItselfAndTakesTheStatusAway)
{
    // The status frame is shown and the moving-files clip started so the final banner has
    // something to take away.
    display.showStatus(true, true);
    display.StartMovingFilesAnimation();
    display.setStatusLine("Processing;  a.png");
    display.ShowStatusBanner(1, 1, {});
    EXPECT_EQ(display.banner->text(), "BackUp Operation Successful");
    EXPECT_EQ(display.banner->look(), BannerLook::Success);
    // The success banner starts a cycle of its own. The status frames are hidden, the file name is
    // cut from the status line, and the clip is closed, all in the same call.
    EXPECT_TRUE(display.banner->cycleRunning());
    EXPECT_FALSE(display.fmStatus->isVisibleTo(&window));
    EXPECT_FALSE(display.picStat->isVisibleTo(&window));
    EXPECT_EQ(display.statusLine(), "Processing;  ");
    EXPECT_EQ(display.Animation1->clip(), BackupAnimation::Clip::None);
    // Nothing here stops the cycle, so the wait succeeds only if the banner ends it by itself.
    QTRY_VERIFY(!display.banner->cycleRunning());

    // Replacing the hook makes a kind-2 banner read as cancelled by the user, giving the same text
    // statusBannerFor gives with cancelled set.
    display.cancelledByUser = [] { return true; };
    display.ShowStatusBanner(2, 1, "0 0");
    EXPECT_EQ(display.banner->text(), "BackUp Operation Canceled by User  Error: 0 0");
    // waitForBanner returns only once the cycle has stopped. Afterwards the look has gone back to
    // Plain while the text stays.
    display.waitForBanner();
    EXPECT_FALSE(display.banner->cycleRunning());
    EXPECT_EQ(display.banner->look(), BannerLook::Plain);
    EXPECT_EQ(display.banner->text(), "BackUp Operation Canceled by User  Error: 0 0");

    // A banner that goes while the window waits for it ends the wait.
    display.ShowStatusBanner(5, 5, "70");
    // The deletion is posted with the banner as its context and runs only when waitForBanner turns
    // the event loop. The call below must then return instead of waiting on a widget that no
    // longer exists.
    QTimer::singleShot(0, display.banner, [&] { delete display.banner; });
    display.waitForBanner();
}

TEST_F(BackupStatusDisplayTest, AFileThatTakesLongerThanTheBusyTimerShowsTheBusyBanner)
{
    // 80 ms is the delay after which a file still being copied brings up the busy banner.
    EXPECT_EQ(display.tmrBusy.interval(), 80);
    writeFile(tempPath("src/slow.bin"), "x");
    // decideCopy is called for each file during the copy, so its body runs while that file is in
    // progress, and the busy timer must already be running there.
    display.decideCopy = [&](const QString &, const QString &) {
        EXPECT_TRUE(display.tmrBusy.isActive());
        // QTRY_COMPARE expands to code that returns on failure, which does not compile in a lambda
        // returning bool. The inner void lambda gives it a function to return from. The wait also
        // turns the event loop, so the 80 ms timer can fire while the copy is held here.
        [&] { QTRY_COMPARE(display.banner->text(), QStringLiteral("Disk is Busy still processing...")); }();
        return true;
    };
    ASSERT_TRUE(test::copiedWhole(display.CopyFolderWithProgress(tempPath("src/"), tempPath("dst/"), "*.*")));
    // Once the copy returns the timer is stopped, but the busy look stays on the banner.
    EXPECT_FALSE(display.tmrBusy.isActive());
    EXPECT_EQ(display.banner->look(), BannerLook::Busy);

    // With the busy label switched off in the window's menu the banner stays as it was.
    display.ShowStatusBanner(4, 4, {});
    display.busyBannerHidden = [] { return true; };
    display.decideCopy = [&](const QString &, const QString &) {
        // Waiting for two ticks proves the timer fired while the file was held. An empty banner
        // afterwards therefore comes from the hidden setting, not from a timer that never ran.
        QSignalSpy ticks(&display.tmrBusy, &QTimer::timeout);
        [&] { QTRY_VERIFY(ticks.count() >= 2); }();
        return true;
    };
    ASSERT_TRUE(test::copiedWhole(display.CopyFolderWithProgress(tempPath("src/"), tempPath("dst/"), "*.*")));
    EXPECT_EQ(display.banner->text(), "");
}

TEST_F(BackupStatusDisplayTest, TheFolderCopyDrivesTheBarTheStatusLineAndTheByteCount)
{
    writeFile(tempPath("src/a.txt"), QByteArray(1000, 'a'));
    writeFile(tempPath("src/b.txt"), QByteArray(234, 'b'));
    // A range of 8 and a value of 5 are set first to show that the copy replaces the bar's range
    // with its own count instead of adding to it.
    display.prgB->setMaximum(8);
    display.prgB->setValue(5);
    const FolderCopyResult result = display.CopyFolderWithProgress(tempPath("src/"), tempPath("dst/"), "*.*");
    // Two files give four entries here, and the bar ends full at 4 of 4 with 100% beside it.
    EXPECT_EQ(result.entries, 4);
    EXPECT_EQ(display.prgB->maximum(), 4);
    EXPECT_EQ(display.prgB->value(), 4);
    EXPECT_EQ(display.percentLabel->text(), "100%");
    // The status line keeps the name of the last file handled, b.txt.
    EXPECT_EQ(display.statusLine(), "Processing;  b.txt");
    // 1000 + 234 = 1234 bytes in all, while LastFileLength holds only b.txt's 234.
    EXPECT_EQ(display.BytesCopied, 1234);
    EXPECT_EQ(display.LastFileLength, 234);

    // A missing source folder is reported through sourceFound rather than as an empty copy.
    EXPECT_FALSE(display.CopyBackupSubFolder(tempPath("none"), tempPath("dst/")).sourceFound);
}

// However fast the files go, the window is drawn at the pace of every
// progress drawing (about 30 times a second), not after every file.
TEST_F(BackupStatusDisplayTest, TheWindowIsDrawnAtThePaceOfProgressDrawingNotForEveryFile)
{
    // 300 files at no less than 3 ms each keep the copy busy for at least 900 ms, long enough to
    // span many redraw intervals.
    constexpr int kFiles = 300;
    for (int i = 0; i < kFiles; ++i)
        writeFile(tempPath(QStringLiteral("src/f%1.txt").arg(i)), "x");
    // The status frame must be shown and the window exposed on screen, or no real paint events
    // would reach the label.
    display.showStatus(true, false);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The short wait lets the paints from first showing the window finish before counting starts.
    QTest::qWait(50);
    QLabel *statusLine = display.lblStats[5];
    PaintCounter paints(statusLine);
    display.decideCopy = [](const QString &, const QString &) {
        QThread::msleep(3);
        return true;
    };
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(test::copiedWhole(display.CopyFolderWithProgress(tempPath("src/"), tempPath("dst/"), "*.*")));
    // The number of intervals that fit in the elapsed time, plus one for the partial last one. For
    // example, a copy lasting ten intervals and a bit gives 10 + 1 = 11 frames.
    const qint64 frames = clock.elapsed() / RedrawPace::kRedrawInterval + 1;
    EXPECT_GE(paints.paints, 5) << "the status line is still drawn as the files go";
    // Two paints of slack beyond the frame count are allowed; painting once per file would go far
    // past it.
    EXPECT_LE(paints.paints, frames + 2);
}

TEST_F(BackupStatusDisplayTest, TheRateMeterTakesTheByteCountEveryTwoSeconds)
{
    // The meter takes its byte count every 2000 ms.
    EXPECT_EQ(display.tmrBsec.interval(), 2000);
    // Starting the meter shows it and starts its timer.
    display.startRateMeter();
    EXPECT_FALSE(display.rateMeter->isHidden());
    // 3 MiB is set by hand. A tick turns the count into a rate and sets it back to zero, and the 6
    // s timeout leaves room for up to three intervals.
    display.BytesCopied = 3 * 1024 * 1024;
    QTRY_COMPARE_WITH_TIMEOUT(display.BytesCopied, 0, 6000);
    EXPECT_GT(display.rateMeter->bytesPerSecond(), 0);
    // The unit depends on the rate worked out over the interval, so either unit is accepted.
    EXPECT_TRUE(display.rateMeter->text().endsWith("MB/s") || display.rateMeter->text().endsWith("KB/s"));
    // Stopping the meter stops the timer and hides the meter again.
    display.stopRateMeter();
    EXPECT_FALSE(display.tmrBsec.isActive());
    EXPECT_TRUE(display.rateMeter->isHidden());

    // 1536 / 1024 = 1.5 KB/s, shown with one decimal. 3 × 1024 × 1024 bytes gives 3.0 MB/s. A
    // count as small as 12 is printed as plain bytes with no decimals.
    EXPECT_EQ(transferRateText(1536), "1.5 KB/s");
    EXPECT_EQ(transferRateText(3 * 1024 * 1024), "3.0 MB/s");
    EXPECT_EQ(transferRateText(12), "12 bytes/s");
}

TEST_F(BackupStatusDisplayTest, ProgressMarksBrightenAndTurnIntoChecks)
{
    BackupMarks &marks = *display.marks;
    // Ten calls, each adding one mark.
    for (int i = 0; i < 10; ++i)
        marks.DrawProgressMark();
    ASSERT_EQ(marks.marks().size(), 10);
    for (int i = 0; i < 10; ++i) {
        const DrawnMark &mark = marks.marks()[i];
        // Each mark steps 60 to the right from 2835 and 7 greener from 67, so the tenth sits at
        // 2835 + 540 = 3375 with green 67 + 63 = 130.
        EXPECT_EQ(mark.x, 2835 + 60 * i);
        EXPECT_EQ(mark.y, 2655);
        EXPECT_EQ(mark.colour, QColor(0, 67 + 7 * i, 0));
        // Only the tenth mark of this run is a check; the nine before it are dots.
        EXPECT_EQ(mark.glyph, i < 9 ? MarkGlyph::Dot : MarkGlyph::Check) << i;
    }
    // After ten marks the next position is 2835 + 10 × 60 = 3435 and the next green is 67 + 70 =
    // 137.
    EXPECT_EQ(marks.MarkX, 2835 + 600);
    EXPECT_EQ(marks.MarkGreen, 137);
}

TEST_F(BackupStatusDisplayTest, CategorySignsSitOnTheirRowsAndTheEraseKeepsWhatLiesBelow)
{
    BackupMarks &marks = *display.marks;
    // Rows are 255 apart from 2910, so category c sits at 2910 + 255 × (c − 1); category 10 is
    // 2910 + 2295 = 5205.
    const int rows[] = {2910, 3165, 3420, 3675, 3930, 4185, 4440, 4695, 4950, 5205};
    for (int category = 1; category <= 10; ++category) {
        EXPECT_EQ(BackupMarks::categoryRowY(category, false), rows[category - 1]);
        marks.markCategory(category, BackupMarks::CategoryState::InProgress, false);
    }
    // With the second argument true the row lies 10 higher: 5205 − 10 = 5195.
    EXPECT_EQ(BackupMarks::categoryRowY(10, true), 5195);
    EXPECT_EQ(marks.marks().first().y, 2900) << "a backup draws the in-progress sign 10 twips up";
    marks.DrawProgressMark();
    // Of the ten in-progress signs and the progress mark, three stay; the first left is category
    // 8's sign at 4695 − 10 = 4685.
    marks.eraseMarks(2000);
    ASSERT_EQ(marks.marks().size(), 3);
    EXPECT_EQ(marks.marks().first().y, 4685);

    // Marking categories 8 and 9 again changes their signs without adding marks, so the count
    // stays three.
    marks.markCategory(8, BackupMarks::CategoryState::Missing, false);
    marks.markCategory(9, BackupMarks::CategoryState::Done, false);
    ASSERT_EQ(marks.marks().size(), 3);
    const DrawnMark missing = marks.marks()[1];
    const DrawnMark done = marks.marks()[2];
    EXPECT_EQ(missing.glyph, MarkGlyph::Cross);
    EXPECT_EQ(missing.colour, QColor(192, 0, 0));
    // Unlike the in-progress sign, the cross sits on the row itself, 4695, not 10 above it.
    EXPECT_EQ(missing.y, 4695);
    EXPECT_EQ(done.glyph, MarkGlyph::Check);
    EXPECT_EQ(done.colour, QColor(0, 64, 0)) << "after a missing sign the pen is dark green";
    // A larger erase clears every mark.
    marks.eraseMarks(3000);
    EXPECT_TRUE(marks.marks().isEmpty());
}

TEST_F(BackupStatusDisplayTest, DriveStatsShowTheDriveAndTheSpaceTheChoiceNeeds)
{
    // No category is chosen, yet the space required comes to 6,656 bytes.
    BackupCategories chosen{};
    // 8,000,000,000 total with 3,000,000,000 free leaves 5,000,000,000 used, which fills 5/8 =
    // 0.625 of the used bar and 3/8 = 0.375 of the free bar.
    drives().setSpace(tempPath(), {8'000'000'000, 3'000'000'000});
    // The optional holds whether the drive is short of space. It is empty when the drive cannot be
    // read, as the last check shows.
    const std::optional<bool> shortOfSpace = display.ShowDriveStats(tempPath(), chosen, false);
    ASSERT_TRUE(shortOfSpace);
    EXPECT_FALSE(*shortOfSpace);
    EXPECT_EQ(display.lblStats[3]->text(), "Selected Drive:  " + tempPath());
    EXPECT_EQ(display.lblStats[4]->text(), "Total Bytes:  8,000,000,000 bytes");
    EXPECT_EQ(display.lblStats[0]->text(), "Used Space:  5,000,000,000 bytes");
    EXPECT_EQ(display.lblStats[1]->text(), "Free Space:  3,000,000,000 bytes");
    EXPECT_EQ(display.lblStats[2]->text(), "Required Space:  6,656 bytes");
    EXPECT_NEAR(display.picStats[0]->filledShare(), 0.625, 1e-6);
    EXPECT_NEAR(display.picStats[1]->filledShare(), 0.375, 1e-6);
    EXPECT_GT(display.picStats[2]->filledShare(), 0);

    // Exactly the space the choice needs is not enough.
    drives().setSpace(tempPath(), {8'000'000'000, 6656});
    // Free space equal to the requirement, 6,656, counts as short. One byte more, 6,657, is
    // enough.
    EXPECT_EQ(display.ShowDriveStats(tempPath(), chosen, false), true);
    drives().setSpace(tempPath(), {8'000'000'000, 6657});
    EXPECT_EQ(display.ShowDriveStats(tempPath(), chosen, false), false);
    drives().setSpace(tempPath(), {8'000'000'000, 3'000'000'000});
    display.ShowDriveStats(tempPath(), chosen, false);
    // Checking the space creates any list files that were missing in the program folder.
    EXPECT_TRUE(QFileInfo::exists(programPath("GrdFav.ovgfl"))) << "the space check makes missing list files";

    // The longest counts a disk of this age shows still fit their labels.
    window.show();
    display.showStatus(true, true);
    for (QLabel *label : {display.lblStats[0], display.lblStats[1], display.lblStats[2], display.lblStats[4]}) {
        // Builds the widest text each label could hold: its own caption followed by a
        // fifteen-digit count with separators. The text is measured in the label's own font.
        const QString longest = label->text().section(':', 0, 0) + ":  999,999,999,999,999 bytes";
        EXPECT_LE(label->fontMetrics().horizontalAdvance(longest), label->width()) << longest.toStdString();
    }

    // A drive that does not exist gives no answer and clears the used-space bar to zero.
    EXPECT_FALSE(display.ShowDriveStats(tempPath("no such drive"), chosen, false));
    EXPECT_EQ(display.picStats[0]->filledShare(), 0);
}

TEST_F(BackupStatusDisplayTest, SoundsFallBackToTheProgramsOwnWave)
{
    // With no sound set for the event, the program's own wave resource is played from memory,
    // asynchronously and with no system default sound as fallback.
    PlayBackupSound();
    ASSERT_EQ(sound().calls().size(), 1);
    EXPECT_EQ(sound().calls()[0].kind, test::SoundCall::Data);
    EXPECT_EQ(sound().calls()[0].data, resourceData(502, "WAVE").value());
    EXPECT_EQ(sound().calls()[0].flags & (SND_NODEFAULT | SND_ASYNC), unsigned(SND_NODEFAULT | SND_ASYNC));

    sound().clear();
    const QString wave = writeFile(programPath("ASounds/restore.wav"), "RIFF");
    // A path set under the current scheme for RestoreBackUp is played instead of the built-in
    // wave.
    registry().setValue("HKEY_USERS\\.Default\\AppEvents\\Schemes\\Apps\\Orvanta\\RestoreBackUp\\.current", {}, wave);
    PlayRestoreSound();
    ASSERT_EQ(sound().calls().size(), 1);
    EXPECT_EQ(sound().calls()[0].path, wave);

    sound().clear();
    // evtsnds saved as "0" turns event sounds off, so the backup sound plays nothing.
    settings().save("CColors", "evtsnds", "0");
    PlayBackupSound();
    EXPECT_TRUE(sound().calls().isEmpty());
}

TEST_F(BackupStatusDisplayTest, TheClipsPlayWithoutEndUntilClosed)
{
    display.StartMovingFilesAnimation();
    // The moving-files clip starts at frame 5, runs up to frame 27 and comes back to 5, so it
    // repeats instead of stopping at its end.
    EXPECT_EQ(display.Animation1->frame(), 5);
    QTRY_COMPARE_WITH_TIMEOUT(display.Animation1->frame(), 27, 6000);
    QTRY_COMPARE(display.Animation1->frame(), 5);
    display.StartWorkingAnimation();
    QTRY_VERIFY(display.Animation1->frame() > 0);
    // Closing the clip leaves no clip selected.
    display.closeAnimation();
    EXPECT_EQ(display.Animation1->clip(), BackupAnimation::Clip::None);
}

} // namespace
} // namespace orv
