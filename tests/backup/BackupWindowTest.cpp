/*
 * Drives the backup/restore window (frmBackup) and its prompts through the fixture's fakes.
 * Answers queued on dialogs() are consumed in the order the window asks, and onModal handlers run
 * when a modal window opens. Drives, settings, sound and help calls are also faked, so each test
 * can set them up first and inspect them afterwards. Each test calls load() before touching the
 * window, and in most of them a click on cmd or cmddum2 runs a whole backup or restore before
 * returning. Timers started before that click poll inside the work's own event-loop turns to close
 * the window, plant damage or ask an end at a chosen phase. Tests on FUSE sticks skip where no
 * such disk can be mounted.
 */
#include "backup/BackupDamageRecord.h"
#include "backup/BackupReaders.h"
#include "backup/ui/BackupStatusDisplay.h"
#include "backup/ui/StatusBanner.h"
#include "backup/ui/frmBackup.h"
#include "backup/ui/frmFileReplace.h"
#include "backup/ui/frmPromtprevious.h"
#include "common/StringTable.h"
#include "common/ui/ExitAll.h"
#include "platform/Drives.h"
#include "platform/Settings.h"
#include "support/EndFromOutside.h"
#include "support/EndWithThisProcess.h"
#include "support/FileSizeLimit.h"
#include "support/FuseMount.h"
#include "support/PlatformFixture.h"
#include "support/PrivateFatDisk.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace orv::test {
namespace {

// A fixed UTC time given to every data file, so backups can be checked for keeping modification
// times and restores can compare dates.
const QDateTime kFileTime(QDate(2024, 3, 1), QTime(10, 0, 0), Qt::UTC);

class BackupWindowTest : public PlatformFixture {
  protected:
    // The argument is called each time the window reloads the colour bar, and counting the calls
    // shows whether a restore applied its settings.
    BackupWindowTest() : window(std::make_unique<frmBackup>([this] { ++colourBarReloads; })) {}
    // ExitAllFlag is global, so a test that sets it must not leave it set for the next one.
    ~BackupWindowTest() override { ExitAllFlag = 0; }

    void load()
    {
        // Form_Load runs first. removalPauseMs is set after it, so the window's pause during
        // removals is zero whatever Form_Load chose.
        window->Form_Load();
        window->removalPauseMs = 0;
    }
    QString dataFile(const QString &relative, const QByteArray &bytes, const QDateTime &when = kFileTime)
    {
        const QString path = writeFile(programPath(relative), bytes);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadWrite));
        // Sets the file's time after writing, so every data file carries kFileTime unless the
        // caller gives another.
        EXPECT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
        return path;
    }
    // Hard disk, exactly these categories ticked.
    void choose(std::initializer_list<int> categories)
    {
        // Button 3 selects the hard disk. Boxes 1 to 10 are then ticked or cleared to match the
        // list exactly.
        window->optDisktype[3]->click();
        for (int i = 1; i <= 10; ++i)
            window->chkReg[size_t(i)]->setChecked(std::find(categories.begin(), categories.end(), i) !=
                                                  categories.end());
    }
    // Runs "Make Back Up Now" into target, confirming the path.
    void backUpTo(const QString &target)
    {
        QDir().mkpath(target);
        // Answers are taken in the order the window asks: the folder picker gets the path, then
        // the path confirmation gets Yes.
        dialogs().queue({Answer::text(target), Answer::button(vbYes)});
        window->cmd->click();
    }
    void restoreFrom(const QString &target)
    {
        // The open dialog is answered with the manifest's full path inside the backup folder.
        dialogs().queue(Answer::text(target + QLatin1String("/OrvantaBackUp/OrvantaBup.ovrbf")));
        window->cmddum2->click();
    }
    QString banner() const { return window->status->banner->text(); }
    // A hard disk backup of the font list whose close box is pressed once
    // the work has begun, right after beforeClose.
    void closeDuringABackup(const std::function<void()> &beforeClose)
    {
        load();
        dataFile("fontlst.ovfts", "\"Arial\"\r\n");
        choose({1});
        QTimer closer;
        // A zero-interval timer fires each time the window's work turns the event loop. Once
        // inProg is -1 the backup is under way, and the timer stops itself so beforeClose and
        // close run exactly once.
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (window->inProg == -1) {
                closer.stop();
                beforeClose();
                window->close();
            }
        });
        closer.start(0);
        QDir().mkpath(tempPath("disk"));
        dialogs().queue({Answer::text(tempPath("disk")), Answer::button(vbYes)});
        // The click returns only after the backup ends, having been closed from the timer along
        // the way.
        window->cmd->click();
    }

    // Runs whileChecking once, as soon as a backup begins to read its copies
    // back; tells whether it did.
    class DuringReadBack {
      public:
        DuringReadBack(frmBackup &window, std::function<void()> whileChecking)
        {
            // Polls on every event-loop turn and recognises the read-back phase by a status line
            // beginning with "Checking". checking_ keeps whileChecking from running a second time.
            QObject::connect(&timer_, &QTimer::timeout, [this, &window, whileChecking] {
                if (checking_ || !window.status->statusLine().startsWith(QLatin1String("Checking")))
                    return;
                checking_ = true;
                whileChecking();
            });
            timer_.start(0);
        }
        // True once whileChecking has run, which tests compare with whether a read-back was
        // expected at all.
        bool checked() const { return checking_; }

      private:
        // The timer belongs to the object, so polling stops when the object goes out of scope.
        QTimer timer_;
        bool checking_ = false;
    };
    // Loads the window with the stick's mount among its drives; false where
    // this machine mounts no stick for a test (skipped) or this one failed.
    bool loadWithStick(const PrivateFatDisk &stick)
    {
        if (const QString why = PrivateFatDisk::unavailable(); !why.isEmpty()) {
            // GTEST_SKIP returns from the function it sits in, and that function must return void.
            // The inner lambda gives it one, and the false below then tells the caller to stop as
            // well.
            [&why] { GTEST_SKIP() << "No fusefat disk here: " << why.toStdString(); }();
            return false;
        }
        EXPECT_EQ(stick.failure(), "");
        // A stick that failed to mount ends the test after recording the failure above.
        if (!stick.failure().isEmpty())
            return false;
        load();
        // The drive list is filled from MountTableDrives so the stick's mount is among the
        // window's drives.
        drives().setDrives(MountTableDrives().drives());
        return true;
    }
    // Answers the previous backup's prompt with that button.
    void answerPrevious(int button)
    {
        // When the previous-backup prompt opens, the handler presses the button with that index.
        onModal([button](QWidget *shown) { static_cast<frmPromtprevious *>(shown)->cmdprevious[button]->click(); });
    }

    static QByteArray contents(const QString &path)
    {
        QFile file(path);
        // A file that cannot be opened reads as empty, which tests use to check that a file is
        // gone.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Shows a window given to the modal handler and waits until it can take keys.
    static void showActive(QWidget *window)
    {
        window->show();
        // Activating the window and waiting for it lets key clicks reach it rather than another
        // window.
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    std::unique_ptr<frmBackup> window;
    int colourBarReloads = 0;
};

TEST_F(BackupWindowTest, ItOpensOnTheFloppyWithTheListFilesTickedUnlessTheChoicesAreKept)
{
    load();
    // The title begins with two spaces.
    EXPECT_EQ(window->windowTitle(), QLatin1String("  BackUp/Restore"));
    const QStringList intro = window->lbldum[0]->text().split(u'\n');
    // The intro label holds ten lines split on newline.
    ASSERT_EQ(intro.size(), 10);
    EXPECT_EQ(intro[0], QLatin1String("To  make a backup of your Registry settings."));
    EXPECT_EQ(intro[8], QLatin1String("Choose the path from the \"Make Back Up Now\" Button."));
    // With nothing saved, the window opens on disk type 0, the floppy, with only categories 1 to 3
    // ticked and usable and box 0 disabled.
    EXPECT_TRUE(window->optDisktype[0]->isChecked());
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(window->chkReg[size_t(i)]->isChecked(), i <= 3) << i;
        EXPECT_EQ(window->chkReg[size_t(i)]->isEnabled(), i <= 3) << i;
    }
    EXPECT_FALSE(window->chkReg[0]->isEnabled());
    EXPECT_FALSE(window->status->fmStatus->isVisible());

    // With these keys saved, a new window shows them: disk type 2, category 10 ticked and usable,
    // never replacing older files, and the first menu item unchecked.
    settings().save("CColors", "buOSS", "1");
    settings().save("CColors", "buOPD", "2");
    settings().save("CColors", "buTem", "1");
    settings().save("CColors", "bBOvRd", "True");
    frmBackup kept;
    kept.Form_Load();
    EXPECT_TRUE(kept.optDisktype[2]->isChecked());
    EXPECT_TRUE(kept.chkReg[10]->isChecked() && kept.chkReg[10]->isEnabled());
    EXPECT_TRUE(kept.neverReplaceOlder());
    EXPECT_FALSE(kept.mnuDiskOperations[0]->isChecked());
}

TEST_F(BackupWindowTest, TheFloppyDisablesTheFolderBoxesWithoutUntickingThem)
{
    load();
    window->show();
    // A click six pixels in, at half height, lands on the button's indicator, so it toggles the
    // button.
    QTest::mouseClick(window->optDisktype[3], Qt::LeftButton, {}, QPoint(6, window->optDisktype[3]->height() / 2));
    ASSERT_TRUE(window->chkReg[9]->isEnabled());
    QTest::mouseClick(window->chkReg[9], Qt::LeftButton, {}, QPoint(6, window->chkReg[9]->height() / 2));
    EXPECT_TRUE(window->chkReg[9]->isChecked());
    // Going back to the floppy disables box 9 but keeps its tick.
    QTest::mouseClick(window->optDisktype[0], Qt::LeftButton, {}, QPoint(6, window->optDisktype[0]->height() / 2));
    EXPECT_FALSE(window->chkReg[9]->isEnabled());
    EXPECT_TRUE(window->chkReg[9]->isChecked());
    // A box that is ticked but disabled is not part of the choice.
    EXPECT_FALSE(window->choices().chosen(9));

    // While a command runs a click leaves the box as it is.
    window->inProg = -1;
    QTest::mouseClick(window->chkReg[1], Qt::LeftButton, {}, QPoint(6, window->chkReg[1]->height() / 2));
    EXPECT_TRUE(window->chkReg[1]->isChecked());
    window->inProg = 0;
    QTest::mouseClick(window->chkReg[1], Qt::LeftButton, {}, QPoint(6, window->chkReg[1]->height() / 2));
    EXPECT_FALSE(window->chkReg[1]->isChecked());
}

TEST_F(BackupWindowTest, ARightPressOnAPictureOpensThePopupWhoseMarksAreKept)
{
    load();
    window->show();
    // A right press on a category picture opens the mnuFile popup.
    QTest::mousePress(window->img1[3], Qt::RightButton);
    QTRY_VERIFY(window->mnuFile->isVisible());
    // In a QAction text, "&&" shows one ampersand, whereas a single & would mark a shortcut
    // letter.
    EXPECT_EQ(window->mnuDiskOperations[2]->text(),
              QLatin1String("Do not show - Restore overwrite dialog && never replace with an older file"));
    window->mnuFile->hide();
    // Each trigger flips the item and saves it at once: item 0 once gives bBusy True, and item 2
    // twice ends back at False.
    window->mnuDiskOperations[0]->trigger();
    window->mnuDiskOperations[2]->trigger();
    window->mnuDiskOperations[2]->trigger();
    EXPECT_EQ(settings().get("CColors", "bBusy"), QLatin1String("True"));
    EXPECT_EQ(settings().get("CColors", "bBOvRd"), QLatin1String("False"));
}

TEST_F(BackupWindowTest, F1OpensItsHelpTopic)
{
    load();
    window->show();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // F1 goes to whichever widget holds focus, or to the window itself when none does.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.get(), Qt::Key_F1);
    ASSERT_EQ(help().requests().size(), 1);
    // The help request joins the help file path and the window name with '>' and carries 20002 as
    // its data.
    EXPECT_EQ(help().requests()[0].address, programPath("Help/index.html") + QLatin1String(">MyWindow"));
    EXPECT_EQ(help().requests()[0].data, 20002);
}

TEST_F(BackupWindowTest, EscapeAndTheCloseBoxCloseItKeepingTheChoicesWhenAsked)
{
    // buOSS set to 1 asks for the choices to be kept, so both ways of closing must save them.
    settings().save("CColors", "buOSS", "1");
    for (bool closeBox : {false, true}) {
        QWidget owner;
        owner.show();
        QWidget iconBar;
        iconBar.setObjectName(QStringLiteral("frmicnViewer"));
        // Registered with Forms under the name frmicnViewer, this widget is treated as the icon
        // bar, which the window minimises along with its owner while it is open.
        Forms::instance().show(&iconBar);
        bool minimisedWhileOpen = false;
        // Runs once the modal window opens: records whether both windows were minimised by then,
        // changes two choices and closes the window by Escape or by a close event.
        onModal([&](QWidget *shown) {
            auto *w = static_cast<frmBackup *>(shown);
            minimisedWhileOpen = owner.isMinimized() && iconBar.isMinimized();
            w->optDisktype[1]->click();
            w->chkReg[2]->setChecked(false);
            showActive(w);
            if (closeBox) {
                QCloseEvent close;
                // The close event goes to the window handle, as the window system would send it.
                QApplication::sendEvent(w->windowHandle(), &close);
            } else {
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Escape);
            }
            EXPECT_FALSE(w->isVisible());
        });
        // Returns when the modal window closes, after which owner and icon bar must be restored.
        frmBackup::showBackupWindow(&owner, {});
        EXPECT_TRUE(minimisedWhileOpen) << closeBox;
        EXPECT_FALSE(owner.isMinimized()) << closeBox;
        EXPECT_FALSE(iconBar.isMinimized()) << closeBox;
        // Both changes are saved on closing: buOPD as 1 and buGL as 0.
        EXPECT_EQ(settings().get("CColors", "buOPD"), QLatin1String("1")) << closeBox;
        EXPECT_EQ(settings().get("CColors", "buGL"), QLatin1String("0")) << closeBox;
        // Removing the icon bar from Forms keeps it out of the next round and the next test.
        Forms::instance().remove(&iconBar);
    }
}

// Once the program has begun to end, the window leaves the main window and
// the icon bar minimised as it closes: in the program's own final exit, and
// from the moment an end is asked from outside (a signal), before the event
// loop has carried it out, with a backup under way or not. Nothing comes
// back on screen just before the program goes.
TEST_F(BackupWindowTest, OnceTheProgramEndsTheMainWindowStaysMinimised)
{
    dataFile("fontlst.ovfts", "\"Arial\"\r\n");
    QDir().mkpath(tempPath("disk"));
    enum class End { FinalExit, FromOutside, FromOutsideDuringABackup };
    const std::pair<const char *, End> cases[] = {
        {"final exit", End::FinalExit},
        {"asked from outside", End::FromOutside},
        {"asked from outside during a backup", End::FromOutsideDuringABackup},
    };
    for (const auto &[name, end] : cases) {
        SCOPED_TRACE(name);
        QWidget owner;
        owner.show();
        QWidget iconBar;
        iconBar.setObjectName(QStringLiteral("frmicnViewer"));
        Forms::instance().show(&iconBar);
        EndFromOutside fromOutside;
        QTimer asker;
        onModal([&](QWidget *shown) {
            auto *w = static_cast<frmBackup *>(shown);
            showActive(w);
            if (end == End::FinalExit) {
                // ExitAllFlag set to -1 marks the program's own final exit.
                ExitAllFlag = -1;
            } else if (end == End::FromOutside) {
                // Asks the end from outside; the event loop has not yet acted on it when the
                // window closes.
                fromOutside.ask();
            } else {
                w->removalPauseMs = 0;
                w->optDisktype[3]->click();
                for (int i = 1; i <= 10; ++i)
                    w->chkReg[size_t(i)]->setChecked(i == 1);
                // The end is asked only once inProg is -1, so the signal arrives while the backup
                // is working.
                QObject::connect(&asker, &QTimer::timeout, [&] {
                    if (w->inProg == -1) {
                        asker.stop();
                        fromOutside.ask();
                    }
                });
                asker.start(0);
                dialogs().queue({Answer::text(tempPath("disk")), Answer::button(vbYes)});
                w->cmd->click();
                // The click returns after the backup ends; a timer still active would mean the end
                // was never asked.
                EXPECT_FALSE(asker.isActive()) << "the backup ended before the signal";
            }
            // As the end closes a modal window: its close box.
            QCloseEvent close;
            // The end closes a modal window through its close box, so a close event is sent here
            // as well.
            QApplication::sendEvent(w->windowHandle(), &close);
            EXPECT_FALSE(w->isVisible());
        });
        frmBackup::showBackupWindow(&owner, {});
        // Lets anything posted while closing run, so a restore of the windows queued for later
        // would show up before the checks.
        QCoreApplication::processEvents();
        EXPECT_TRUE(owner.isMinimized());
        EXPECT_TRUE(iconBar.isMinimized());
        Forms::instance().remove(&iconBar);
        // Cleared after each case so the next one starts with the program not ending.
        ExitAllFlag = 0;
    }
}

TEST_F(BackupWindowTest, AHardDiskBackupCopiesTheChosenFilesWithTheirTimes)
{
    load();
    dataFile("fontlst.ovfts", "\"Arial\"\r\n");
    dataFile("Iconlsts/Mine.ovilst", "icons");
    dataFile("Palettes/Stdpal.ovcp", "palette");
    // A file one folder down inside a chosen category, which must not be copied.
    dataFile("Palettes/sub/inner.ovcp", "not copied");
    dataFile("Pictures/p.ovp", "not chosen");
    // Categories 1, 4 and 7 choose the font list, the icon lists and the palettes.
    choose({1, 4, 7});
    const QString target = tempPath("disk");
    backUpTo(target);

    const QString backup = target + QLatin1String("/OrvantaBackUp/");
    const auto manifest = readBackupFile(backup + QLatin1String("OrvantaBup.ovrbf"), 100);
    ASSERT_TRUE(std::holds_alternative<QStringList>(manifest));
    const QStringList lines = std::get<QStringList>(manifest);
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines.mid(7, 3), (QStringList{"fontlst.ovfts", "Iconlsts", "Palettes"}));
    // The registry dumps are written into the backup and none is left behind in the program
    // folder.
    for (const char *file :
         {"CColors.ovrbu", "CCF.ovrbu", "CCRM.ovrbu", "CCRMs.ovrbu", "CCur.ovrbu", "QLNFts.ovrbu", "Pboard.ovrbu"}) {
        EXPECT_TRUE(QFile::exists(backup + QLatin1String(file))) << file;
        EXPECT_FALSE(QFile::exists(programPath(QLatin1String(file)))) << file;
    }
    // Copies carry the source's modification time, kFileTime.
    for (const QString &copy : {QStringLiteral("fontlst.ovfts"), QStringLiteral("Iconlsts/Mine.ovilst"),
                                QStringLiteral("Palettes/Stdpal.ovcp")})
        EXPECT_EQ(QFileInfo(backup + copy).lastModified(), kFileTime) << copy.toStdString();
    // Only the top level of a chosen folder is copied, and a category that was not chosen leaves
    // no folder.
    EXPECT_FALSE(QFileInfo::exists(backup + QLatin1String("Palettes/sub")));
    EXPECT_FALSE(QFileInfo::exists(backup + QLatin1String("Pictures")));
    // The target is remembered with a trailing slash as the path of the last backup.
    EXPECT_EQ(settings().get("CColors", "BKUPTH"), target + u'/');
    EXPECT_EQ(banner(), QLatin1String("BackUp Operation Successful"));
    // After the work, inProg is back at 0 and the button can be used again.
    EXPECT_EQ(window->inProg, 0);
    EXPECT_TRUE(window->cmd->isEnabled());
    EXPECT_EQ(window->txtDest->text(), backup);

    // The last prompt was the path confirmation, whose text names the target twice.
    const Prompt &confirm = dialogs().last();
    EXPECT_EQ(confirm.title, QLatin1String("Path Confirmation?"));
    EXPECT_EQ(confirm.style, vbYesNo + vbInformation + vbSystemModal);
    EXPECT_EQ(confirm.text, QStringLiteral("The Folder;   OrvantaBackUp \r\nwill be created in      %1/\r\n  \r\n"
                                           "Save to Path;  \r\n  \r\n%1/OrvantaBackUp")
                                .arg(target));
}

TEST_F(BackupWindowTest, ABackupThatRunsOutOfRoomSaysSoAndIsNotKeptAsTheLastOne)
{
    load();
    dataFile("CaseProjects/a.QLN", "project");
    dataFile("CaseProjects/b.ovp", QByteArray(256 * 1024, 'p'));
    choose({6});
    const QString target = tempPath("disk");
    QDir().mkpath(target);
    // Three answers: the path, Yes to confirm, and OK for the box listing what failed.
    dialogs().queue({Answer::text(target), Answer::button(vbYes), Answer::button(vbOK)});
    {
        // The limit lasts only for the click, so the checks after it can read and write freely.
        const FileSizeLimit full(64 * 1024);
        window->cmd->click();
    }
    EXPECT_EQ(banner(), QLatin1String("BackUp Operation Failed!!  Error: 61 4"));
    // A failed backup is not remembered as the last backup.
    EXPECT_FALSE(settings().contains("CColors", "BKUPTH"));
    const Prompt &notCopied = dialogs().last();
    EXPECT_EQ(notCopied.title, QLatin1String("BackUp"));
    EXPECT_TRUE(notCopied.text.startsWith(QLatin1String("These files could not be copied:\n\nb.ovp: ")))
        << notCopied.text.toStdString();
    const QString copies = target + QLatin1String("/OrvantaBackUp/CaseProjects");
    EXPECT_EQ(contents(copies + QLatin1String("/a.QLN")), "project");
    // Only a.QLN is there: the 256 KiB file that crossed the 64 KiB limit left no partial copy
    // under any name.
    EXPECT_EQ(QDir(copies).entryList(QDir::Files | QDir::Hidden), QStringList{"a.QLN"}) << "no half copy";
    EXPECT_EQ(window->inProg, 0);
    EXPECT_TRUE(window->cmd->isEnabled());
}

// The room asked about is the stick's own, whether the drive list names its
// FUSE mount or leaves it out: a stick too small is refused before anything
// is written on it.
TEST_F(BackupWindowTest, AFuseStickTooSmallForTheBackupIsRefusedUpFront)
{
    // A 2 MiB stick with 4096-byte clusters; the twelve 256 KiB files below make 3 MiB, more than
    // it can hold.
    const PrivateFatDisk stick(4096, 2 * 1024 * 1024);
    if (!PrivateFatDisk::unavailable().isEmpty())
        GTEST_SKIP() << "No fusefat disk here: " << PrivateFatDisk::unavailable().toStdString();
    ASSERT_EQ(stick.failure(), "");
    load();
    for (int i = 0; i < 12; ++i)
        dataFile(QStringLiteral("CaseProjects/p%1.ovp").arg(i), QByteArray(256 * 1024, 'p'));
    choose({6});
    // A drive list holding only the root, so the stick's mount is not in it.
    const QList<Drive> mountLeftOut{{"/", DriveType::Fixed}};
    // Runs once with the mount listed and once without; in both, the space asked about must be the
    // stick's own.
    for (const QList<Drive> &listed : {MountTableDrives().drives(), mountLeftOut}) {
        drives().setDrives(listed);
        // Queues the path, then OK for the box that says space is short.
        dialogs().queue({Answer::text(stick.folder()), Answer::button(vbOK)});
        window->cmd->click();
        EXPECT_EQ(dialogs().last().title, QLatin1String("Not Enough Disk Space!"));
        EXPECT_EQ(dialogs().last().text, "There is not enough disk space on drive:\r\n  \r\n" + stick.folder() + u'/');
        // The stick is still empty, so nothing was written before the refusal.
        EXPECT_EQ(entriesOnceFuseLetsGo(stick.folder(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList());
    }
}

// fusefat with 512-byte clusters tells no size at all: such a stick is not
// refused for it, and once it is full the backup says so, each copy left
// whole under its name or not there.
TEST_F(BackupWindowTest, AFuseStickThatTellsNoRoomTakesTheBackupUntilFullAndSaysSo)
{
    // With 512-byte clusters the stick gives no size, so there is nothing to refuse it on before
    // copying.
    const PrivateFatDisk stick(512, 2 * 1024 * 1024);
    if (!PrivateFatDisk::unavailable().isEmpty())
        GTEST_SKIP() << "No fusefat disk here: " << PrivateFatDisk::unavailable().toStdString();
    ASSERT_EQ(stick.failure(), "");
    load();
    QStringList names;
    for (int i = 0; i < 12; ++i) {
        // Two-digit names and a different fill byte per file, so a copy that held another file's
        // bytes would not match its source.
        names << QStringLiteral("p%1.ovp").arg(i, 2, 10, QLatin1Char('0'));
        dataFile("CaseProjects/" + names.last(), QByteArray(256 * 1024, char('a' + i)));
    }
    choose({6});
    drives().setDrives(MountTableDrives().drives());
    // Queues the path, Yes to confirm, and OK for the box listing what could not be copied.
    dialogs().queue({Answer::text(stick.folder()), Answer::button(vbYes), Answer::button(vbOK)});
    window->cmd->click();

    EXPECT_EQ(window->status->lblStats[3]->text(), "Selected Drive:  " + stick.folder() + u'/');
    // The free space the drive would not tell is shown as unknown.
    EXPECT_EQ(window->status->lblStats[1]->text(), QLatin1String("Free Space:  unknown"));
    EXPECT_EQ(banner(), QLatin1String("BackUp Operation Failed!!  Error: 61 4"));
    EXPECT_FALSE(settings().contains("CColors", "BKUPTH"));
    EXPECT_EQ(dialogs().last().title, QLatin1String("BackUp"));
    EXPECT_TRUE(dialogs().last().text.startsWith(QLatin1String("These files could not be copied:")))
        << dialogs().last().text.toStdString();
    const QString copies = stick.folder() + QLatin1String("/OrvantaBackUp/CaseProjects/");
    const QStringList copied = entriesOnceFuseLetsGo(copies, QDir::Files | QDir::Hidden | QDir::System);
    EXPECT_FALSE(copied.isEmpty());
    // Some of the files fit, but not all of them.
    EXPECT_LT(copied.size(), names.size());
    for (const QString &name : copied) {
        EXPECT_TRUE(names.contains(name)) << "a stray file: " << name.toStdString();
        // Every copy that exists is whole and equal to its own source.
        EXPECT_TRUE(contents(copies + name) == contents(programPath("CaseProjects/" + name))) << name.toStdString();
    }
}

// fusefat botches a rename or a deletion whose folder entries cross one of
// the folder's clusters: a copy gets another file's bytes and old names stay
// behind. That takes hundreds of files; here the same damage is planted once
// the copies are made. A backup that replaced or removed files on such a
// stick reads them back, names what the disk did not keep as written and is
// not kept as the last backup; on a plain disk nothing is read back.
TEST_F(BackupWindowTest, ABackupOverAnotherOnAFuseStickTellsWhatTheDiskDidNotKeep)
{
    const PrivateFatDisk stick(4096, 8 * 1024 * 1024);
    if (!PrivateFatDisk::unavailable().isEmpty())
        GTEST_SKIP() << "No fusefat disk here: " << PrivateFatDisk::unavailable().toStdString();
    ASSERT_EQ(stick.failure(), "");
    load();
    // Eight files whose sizes differ by one byte and whose bytes differ from file to file.
    for (int i = 0; i < 8; ++i)
        dataFile(QStringLiteral("CaseProjects/CasB_D%1.ovp").arg(i, 4, 10, QLatin1Char('0')),
                 QByteArray(5000 + i, char('a' + i)));
    choose({6});
    drives().setDrives(MountTableDrives().drives());
    // Old short names by the dozen: the box names 15 and counts the rest.
    QStringList strays{"CasT_D0027.ov", "~85"};
    for (int i = 0; i < 16; ++i)
        strays << QStringLiteral("~9%1").arg(i, 2, 10, QLatin1Char('0'));
    QString told = "This backup cannot be trusted: the disk did not keep what was written to it.\n\n"
                   "These copies differ from the files they were copied from:\n"
                   "CaseProjects/CasB_D0004.ovp\n\n"
                   "These files are in the backup, but the backup did not write them:\n";
    for (const QString &stray : strays.mid(0, 15))
        told += "CaseProjects/" + stray + u'\n';
    told += "... and 3 more.\n\n"
            "A restore from this backup would bring them back. Check the disk for errors and make the "
            "backup again, on another disk if you can.";
    // Told: the box names the damage. Stopped: the window is closed while
    // the backup reads back, which ends it as cancelled, unchecked.
    enum class Outcome { Told, Stopped, NotReadBack };
    // One way of making the second backup: the folder it goes to, the button answering the
    // previous-backup prompt, and what must follow.
    struct Way {
        const char *what;
        QString target;
        int answer;
        Outcome outcome;
    };
    // Each way gets its own folder, so one way's damage does not touch another's.
    const std::vector<Way> ways = {
        {"appended on the stick", stick.folder() + "/appended", frmPromtprevious::kAppend, Outcome::Told},
        {"previous deleted on the stick", stick.folder() + "/deleted", frmPromtprevious::kDeletePrevious,
         Outcome::Told},
        {"closed while read back", stick.folder() + "/closed", frmPromtprevious::kAppend, Outcome::Stopped},
        {"appended on a plain disk", tempPath("plain"), frmPromtprevious::kAppend, Outcome::NotReadBack},
    };
    for (const Way &way : ways) {
        SCOPED_TRACE(way.what);
        // The first backup gives the second something to append to or delete.
        backUpTo(way.target);
        ASSERT_EQ(banner(), QLatin1String("BackUp Operation Successful"));
        // A value the second backup replaces only if it is kept as the last backup.
        settings().save("CColors", "BKUPTH", "elsewhere");

        const QString copies = way.target + "/OrvantaBackUp/CaseProjects/";
        bool checking = false;
        QTimer planter;
        // During the second backup's read-back, plants damage. CasB_D0004.ovp is rewritten at its
        // own size, 5000 + 4 = 5004 bytes, but with other bytes, so only its contents differ; the
        // strays appear as entries the backup never wrote.
        QObject::connect(&planter, &QTimer::timeout, [&] {
            if (checking || !window->status->statusLine().startsWith(QLatin1String("Checking")))
                return;
            checking = true;
            QFile copy(copies + "CasB_D0004.ovp");
            ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
            ASSERT_EQ(copy.write(QByteArray(5004, 'x')), 5004);
            copy.close();
            for (const QString &stray : strays)
                writeFile(copies + stray, "what a removed entry held");
            // Closing here asks whether to abort, and the queued Yes ends the backup as cancelled
            // before any damage is told.
            if (way.outcome == Outcome::Stopped) {
                dialogs().queue(Answer::button(vbYes));
                window->close();
            }
        });
        planter.start(0);
        onModal([&way](QWidget *shown) { static_cast<frmPromtprevious *>(shown)->cmdprevious[way.answer]->click(); });
        // Counted before the click, so the prompts of this backup alone can be checked.
        const int prompts = dialogs().prompts().size();
        dialogs().queue({Answer::text(way.target), Answer::button(vbYes)});
        // Only a backup that is told of damage shows the box, which needs its OK.
        if (way.outcome == Outcome::Told)
            dialogs().queue(Answer::button(vbOK));
        window->cmd->click();

        // The plain disk is never read back, so the planter never fires there.
        EXPECT_EQ(checking, way.outcome != Outcome::NotReadBack);
        if (way.outcome == Outcome::Told) {
            EXPECT_EQ(banner(), QLatin1String("BackUp Operation Failed!!  Error: 57 10"));
            EXPECT_EQ(settings().get("CColors", "BKUPTH"), QLatin1String("elsewhere"));
            // The path, its confirmation and the box of damage make three prompts.
            ASSERT_EQ(dialogs().prompts().size(), prompts + 3);
            EXPECT_EQ(dialogs().last().title, QLatin1String("BackUp"));
            EXPECT_EQ(dialogs().last().text.toStdString(), told.toStdString());
        } else if (way.outcome == Outcome::Stopped) {
            EXPECT_EQ(banner(), QLatin1String("BackUp Operation Canceled by User  Error: 0 0"));
            EXPECT_EQ(settings().get("CColors", "BKUPTH"), QLatin1String("elsewhere"));
            // The path, its confirmation and the question whether to abort.
            ASSERT_EQ(dialogs().prompts().size(), prompts + 3);
            EXPECT_EQ(dialogs().last().title, QLatin1String("Abort or Continue?"));
        } else {
            EXPECT_EQ(banner(), QLatin1String("BackUp Operation Successful"));
            EXPECT_EQ(settings().get("CColors", "BKUPTH"), way.target + u'/');
            // Only the path and its confirmation.
            EXPECT_EQ(dialogs().prompts().size(), prompts + 2);
        }
    }
}

// A stick's file system takes none of " * : < > ? \\ | in a name (vfat,
// and fusefat by the same rules), and through fusefat no letter outside
// ASCII and no control character either: a design named so is not backed
// up, the list of files not copied says why in words, and the banner tells
// a name refused, not a stick that refuses to be written.
TEST_F(BackupWindowTest, AFuseStickSaysWhichCharactersItsNamesCannotHold)
{
    const PrivateFatDisk stick;
    if (!PrivateFatDisk::unavailable().isEmpty())
        GTEST_SKIP() << "No fusefat disk here: " << PrivateFatDisk::unavailable().toStdString();
    ASSERT_EQ(stick.failure(), "");
    load();
    // Names with a double quote, a letter outside ASCII, an emoji and a tab, plus one plain name
    // that alone can be written on the stick.
    dataFile("CaseProjects/Bob\"s.QLN", "project");
    dataFile("CaseProjects/Bob\"s.ovp", "design");
    dataFile("CaseProjects/Caf\u00e9.ovp", "design");
    dataFile("CaseProjects/\U0001F4BF.ovp", "design");
    dataFile("CaseProjects/Tab\t.ovp", "design");
    dataFile("CaseProjects/Plain.ovp", "design");
    choose({6});
    drives().setDrives(MountTableDrives().drives());
    dialogs().queue({Answer::text(stick.folder()), Answer::button(vbYes), Answer::button(vbOK)});
    window->cmd->click();

    EXPECT_EQ(banner(), QLatin1String("BackUp Operation Failed!!  Error: 52 4"));
    EXPECT_EQ(dialogs().last().title, QLatin1String("BackUp"));
    // Every reason shares this start and ends by naming what the file system refuses.
    const QString why = QStringLiteral("could not be copied (Bad file name or number: the disk's file system allows ");
    const QString characters = why + QStringLiteral("none of \" * : < > ? \\ | in a name)");
    const QString outsideAscii = why + QStringLiteral("no characters outside ASCII in a name)");
    const QString controls = why + QStringLiteral("no control characters in a name)");
    QStringList told = dialogs().last().text.split(u'\n');
    ASSERT_GE(told.size(), 2);
    EXPECT_EQ(told.mid(0, 2).join(u'\n').toStdString(), "These files could not be copied:\n");
    // After the header and a blank line, the remaining lines are sorted so that the order in which
    // files were tried does not matter.
    told = told.mid(2);
    told.sort();
    EXPECT_EQ(told.join(u'\n').toStdString(),
              QStringList({"Bob\"s.QLN: " + characters, "Bob\"s.ovp: " + characters, "Caf\u00e9.ovp: " + outsideAscii,
                           "Tab\t.ovp: " + controls, "\U0001F4BF.ovp: " + outsideAscii})
                  .join(u'\n')
                  .toStdString());
    // Only Plain.ovp reached the stick.
    EXPECT_EQ(entriesOnceFuseLetsGo(stick.folder() + "/OrvantaBackUp/CaseProjects", QDir::Files | QDir::Hidden),
              QStringList{"Plain.ovp"});
}

// On a stick that tells no room, a backup appended to an earlier one writes
// each file in place of its earlier copy; one that fills the stick has lost
// that copy, and the list of files not copied says so.
TEST_F(BackupWindowTest, AnEarlierCopyLostOnAFuseStickThatFillsIsNamedAsLost)
{
    const PrivateFatDisk stick(512, 4 * 1024 * 1024);
    if (!PrivateFatDisk::unavailable().isEmpty())
        GTEST_SKIP() << "No fusefat disk here: " << PrivateFatDisk::unavailable().toStdString();
    ASSERT_EQ(stick.failure(), "");
    load();
    // A first backup of a 200 KiB file fits; the source then grows to 3 MiB.
    dataFile("CaseProjects/p.ovp", QByteArray(200 * 1024, 'o'));
    choose({6});
    drives().setDrives(MountTableDrives().drives());
    backUpTo(stick.folder());
    ASSERT_EQ(banner(), QLatin1String("BackUp Operation Successful"));
    dataFile("CaseProjects/p.ovp", QByteArray(3 * 1024 * 1024, 'n'));
    {
        // Full but for half a megabyte: room for the backup's own small files.
        QFile filler(stick.folder() + "/Filler");
        // Unbuffered, each write reaches the stick at once, so the loop ends at the first write
        // the full stick refuses.
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        while (filler.write(QByteArray(64 * 1024, 'f')) > 0) {
        }
        // Freeing 512 KiB leaves room for the backup's small files but not for the 3 MiB design.
        ASSERT_TRUE(filler.resize(filler.size() - 512 * 1024));
    }
    onModal([](QWidget *shown) {
        static_cast<frmPromtprevious *>(shown)->cmdprevious[frmPromtprevious::kAppend]->click();
    });
    // The stick filled to its end also garbles what was written on it before
    // (fusefat), which the read-back of the appended backup names last.
    dialogs().queue({Answer::text(stick.folder()), Answer::button(vbYes), Answer::button(vbOK), Answer::button(vbOK)});
    window->cmd->click();

    EXPECT_EQ(banner(), QLatin1String("BackUp Operation Failed!!  Error: 61 4"));
    const QList<Prompt> boxes = dialogs().promptsOf(Prompt::MsgBox);
    ASSERT_GE(boxes.size(), 2);
    // The box before the last names the design as lost; the last one reports the damage found on
    // read-back.
    EXPECT_EQ(boxes[boxes.size() - 2].text.toStdString(),
              "These files could not be copied:\n\np.ovp: could not be copied (Disk full: the earlier copy of this "
              "file was lost)");
    EXPECT_TRUE(boxes.last().text.startsWith(QLatin1String("This backup cannot be trusted")));
}

// A backup onto a fusefat stick that kept all it was given is a sound
// backup, whatever else stands or happens: folders it made though a ticked
// category had nothing to copy (a fresh home's Palettes and Anicon), a file
// that stood in the folder before, a source saved again after its copy was
// made, an earlier copy that another program holds open while it is
// replaced (FUSE keeps it under a hidden name). A first backup into an empty
// folder replaces and removes nothing there and is not read back.
TEST_F(BackupWindowTest, ABackupThatAFuseStickKeptAsWrittenIsTrusted)
{
    const PrivateFatDisk stick(4096, 8 * 1024 * 1024);
    // Returns when the stick could not be mounted (skipped) or failed.
    if (!loadWithStick(stick))
        return;
    // None marks a way that has no backup before it.
    enum Previous { None = -1 };
    struct Way {
        const char *what;
        // Holds a button index from frmPromtprevious, or None.
        int previous; // the answer to the previous backup's prompt; None: no previous backup
        std::function<void(const QString &backup)> before;
        std::function<void()> whileChecking;
        bool holdAnEarlierCopy;
        bool readBack;
    };
    const auto nothing = [](const QString &) {};
    // In every way the backup must end successful with no note of damage; the ways differ in what
    // stands or happens around it.
    const std::vector<Way> ways = {
        {"a first backup into an empty folder", None, nothing, {}, false, false},
        {"a first backup into a folder that holds a file",
         None,
         [this](const QString &b) { writeFile(b + "notes.txt", "mine"); },
         {},
         false,
         true},
        {"the previous backup deleted", frmPromtprevious::kDeletePrevious, nothing, {}, false, true},
        {"appended to a backup that lacks the empty folders",
         frmPromtprevious::kAppend,
         [](const QString &b) {
             QDir().rmdir(b + "Palettes");
             QDir().rmdir(b + "Anicon");
         },
         {},
         false,
         true},
        {"a source saved again while read back", frmPromtprevious::kAppend, nothing,
         [this] { dataFile("CaseProjects/c1.ovp", "saved again by another program"); }, false, true},
        {"appended while another program holds an earlier copy open",
         frmPromtprevious::kAppend,
         nothing,
         {},
         true,
         true},
    };
    int n = 0;
    for (const Way &way : ways) {
        SCOPED_TRACE(way.what);
        // Every way starts from the same two sources and the same four categories.
        dataFile("fontlst.ovfts", "\"Arial\"\r\n");
        dataFile("CaseProjects/c1.ovp", "design one");
        choose({1, 6, 7, 8});
        // A fresh folder for each way: way1, way2 and so on.
        const QString target = stick.folder() + QStringLiteral("/way%1").arg(++n);
        const QString backup = target + "/OrvantaBackUp/";
        // Where a previous backup is wanted it is made first, and the prompt it raises on the next
        // backup is answered.
        if (way.previous != None) {
            backUpTo(target);
            ASSERT_EQ(banner(), QLatin1String("BackUp Operation Successful"));
            answerPrevious(way.previous);
        }
        // The backup folder exists before way.before runs, even for a first backup.
        QDir().mkpath(backup);
        way.before(backup);
        settings().save("CColors", "BKUPTH", "elsewhere");
        QProcess holder;
        // A process whose standard input is the earlier copy keeps that file open through the
        // second backup; endWithThisProcess ties its life to this test's process.
        if (way.holdAnEarlierCopy) {
            endWithThisProcess(holder);
            holder.setStandardInputFile(backup + "CaseProjects/c1.ovp");
            holder.start("sleep", {"600"});
            ASSERT_TRUE(holder.waitForStarted());
        }
        // during lives to the end of the iteration, so its timer polls through the whole backup.
        const DuringReadBack during(*window, [&way] {
            if (way.whileChecking)
                way.whileChecking();
        });
        const int prompts = dialogs().prompts().size();
        backUpTo(target);

        EXPECT_EQ(during.checked(), way.readBack);
        EXPECT_EQ(banner(), QLatin1String("BackUp Operation Successful"));
        EXPECT_EQ(settings().get("CColors", "BKUPTH"), target + u'/');
        // Only the path and its confirmation were asked; no box of damage or failure appeared.
        EXPECT_EQ(dialogs().prompts().size(), prompts + 2) << dialogs().last().text.toStdString();
        EXPECT_FALSE(QFileInfo::exists(backup + "OrvantaDamage.ovrbd"));
        // The copy keeps what was written, even where the source was saved again during the
        // read-back.
        EXPECT_EQ(contents(backup + "CaseProjects/c1.ovp"), "design one");
        if (way.holdAnEarlierCopy) {
            EXPECT_EQ(QDir(backup + "CaseProjects").entryList({".fuse_hidden*"}, QDir::Files | QDir::Hidden).size(), 1)
                << "the earlier copy is still held under FUSE's hidden name";
        }
        QFile::remove(programPath("CaseProjects/c1.ovp"));
        // Ends the holder, and waitForFinished then waits for it to exit before the next way.
        holder.kill();
        holder.waitForFinished();
    }
}

// A deleted backup, whether the room was short or its prompt said so, leaves
// none of its names to the next: one that comes back on the stick (fusefat
// botched the deletion) is named. The note of the damage travels with the
// backup, and a restore from it tells of it before it changes anything.
TEST_F(BackupWindowTest, ANameOfADeletedBackupThatComesBackIsNamedAndARestoreToldOfIt)
{
    const PrivateFatDisk stick(4096, 4 * 1024 * 1024);
    if (!loadWithStick(stick))
        return;
    const QString told = "This backup cannot be trusted: the disk did not keep what was written to it.\n\n"
                         "These files are in the backup, but the backup did not write them:\n"
                         "CaseProjects/Old.ovp\n\n"
                         "A restore from this backup would bring them back. Check the disk for errors and make the "
                         "backup again, on another disk if you can.";
    const QString restoreTold = "When this backup was made, the check of it found that the disk did not keep what "
                                "was written to it.\n\n"
                                "These files are in the backup, but the backup did not write them:\n"
                                "CaseProjects/Old.ovp\n\n"
                                "A restore from this backup would put them back. Restore from it all the same?";
    for (const bool shortOfRoom : {true, false}) {
        SCOPED_TRACE(shortOfRoom ? "deleted to make room" : "deleted by the previous backup's prompt");
        // The previous backup fills most of the stick: the next one fits only once it is gone.
        dataFile("CaseProjects/Old.ovp", "an old design");
        // When room is short, the 2600 KiB picture fills most of the 4 MiB stick, so the 2000 KiB
        // design of the next backup fits only once the first is gone. Otherwise both are 10 bytes,
        // and the prompt is what deletes.
        dataFile("Pictures/big.bmp", QByteArray(shortOfRoom ? 2600 * 1024 : 10, 'b'));
        choose({6, 9});
        const QString target = stick.folder() + (shortOfRoom ? "/short" : "/prompt");
        backUpTo(target);
        ASSERT_EQ(banner(), QLatin1String("BackUp Operation Successful"));
        QFile::remove(programPath("CaseProjects/Old.ovp"));
        QFile::remove(programPath("Pictures/big.bmp"));
        dataFile("CaseProjects/New.ovp", QByteArray(shortOfRoom ? 2000 * 1024 : 10, 'n'));
        // Only category 6 this time, so nothing from the picture folder is written again.
        choose({6});
        const QString backup = target + "/OrvantaBackUp/";
        // During read-back, the old design's name is written back into the backup, as if the
        // deletion had not held.
        const DuringReadBack during(*window, [&] { writeFile(backup + "CaseProjects/Old.ovp", "an old entry"); });
        dialogs().queue(Answer::text(target));
        // Short of room, the offer to delete the previous backup takes Yes; otherwise the
        // previous-backup prompt answers Delete.
        if (shortOfRoom)
            dialogs().queue(Answer::button(vbYes));
        else
            answerPrevious(frmPromtprevious::kDeletePrevious);
        // Yes confirms the path, and OK closes the box of damage.
        dialogs().queue({Answer::button(vbYes), Answer::button(vbOK)});
        window->cmd->click();

        const QList<Prompt> boxes = dialogs().promptsOf(Prompt::MsgBox);
        ASSERT_GE(boxes.size(), 3);
        // Third from last is the offer to delete the previous backup, present only when room was
        // short.
        EXPECT_EQ(boxes[boxes.size() - 3].title == QLatin1String("Disk Space..."), shortOfRoom);
        EXPECT_TRUE(during.checked());
        EXPECT_EQ(banner(), QLatin1String("BackUp Operation Failed!!  Error: 57 10"));
        EXPECT_EQ(dialogs().last().text.toStdString(), told.toStdString());

        // A restore hears of it first; No changes nothing.
        settings().save("CColors", "CC1", "7");
        QFile::remove(programPath("CaseProjects/New.ovp"));
        const int prompts = dialogs().prompts().size();
        // Queues the manifest's path, then No for the warning.
        dialogs().queue({Answer::text(backup + "OrvantaBup.ovrbf"), Answer::button(vbNo)});
        window->cmddum2->click();
        ASSERT_EQ(dialogs().prompts().size(), prompts + 2);
        EXPECT_EQ(dialogs().last().title, QLatin1String("Restore"));
        EXPECT_EQ(dialogs().last().style, vbYesNo + vbExclamation + vbDefaultButton2);
        EXPECT_EQ(dialogs().last().text.toStdString(), restoreTold.toStdString());
        EXPECT_EQ(banner(), QLatin1String("Restore Operation Canceled by User  Error: 0"));
        EXPECT_EQ(settings().get("CColors", "CC1"), QLatin1String("7"));
        // No design came back and no setting changed.
        EXPECT_FALSE(QFileInfo::exists(programPath("CaseProjects/New.ovp")));
    }
}

// A stick taken away while its backup is read back: the backup ends as
// failed, and a box says that the disk went away, not that the copies it
// could no longer read differ.
TEST_F(BackupWindowTest, AStickTakenAwayWhileReadBackIsToldAsGone)
{
    const PrivateFatDisk stick(4096, 8 * 1024 * 1024);
    if (!loadWithStick(stick))
        return;
    for (int i = 0; i < 4; ++i)
        dataFile(QStringLiteral("CaseProjects/c%1.ovp").arg(i), QByteArray(2000, char('a' + i)));
    choose({6});
    const QString target = stick.folder() + "/gone";
    backUpTo(target);
    ASSERT_EQ(banner(), QLatin1String("BackUp Operation Successful"));
    // Kept only if this backup succeeds, which it must not.
    settings().save("CColors", "BKUPTH", "elsewhere");
    // Its folder gone from under the mount, as when the stick is unmounted.
    const DuringReadBack during(*window, [&] { QDir(target + "/OrvantaBackUp").removeRecursively(); });
    answerPrevious(frmPromtprevious::kAppend);
    dialogs().queue({Answer::text(target), Answer::button(vbYes), Answer::button(vbOK)});
    window->cmd->click();

    EXPECT_TRUE(during.checked());
    EXPECT_EQ(banner(), QLatin1String("BackUp Operation Failed!!  Error: 57 10"));
    // The failed backup is not remembered as the last one.
    EXPECT_EQ(settings().get("CColors", "BKUPTH"), QLatin1String("elsewhere"));
    EXPECT_EQ(dialogs().last().title, QLatin1String("BackUp"));
    EXPECT_EQ(dialogs().last().text.toStdString(),
              "The disk went away while this backup was read back, so nothing can be said of it.\n\n"
              "Put the disk back, check it for errors and make the backup again.");
}

// A note of damage that cannot be written, where a backup must leave one
// (here the note of an earlier backup could not be read, and so must stay),
// is told, naming the file and why.
TEST_F(BackupWindowTest, ANoteOfDamageThatCannotBeWrittenIsTold)
{
    load();
    dataFile("fontlst.ovfts", "\"Arial\"\r\n");
    choose({1});
    const QString target = tempPath("disk");
    backUpTo(target);
    const QString note = target + "/OrvantaBackUp/OrvantaDamage.ovrbd";
    // A folder standing at the note's path makes writing the note as a file fail.
    writeFile(note + "/inside", "a folder where the note goes");
    answerPrevious(frmPromtprevious::kAppend);
    // Appending keeps the earlier backup, whose note could not be read, so a note must be written.
    dialogs().queue({Answer::text(target), Answer::button(vbYes), Answer::button(vbOK)});
    window->cmd->click();
    EXPECT_EQ(dialogs().last().title, QLatin1String("BackUp"));
    EXPECT_TRUE(dialogs().last().text.startsWith(
        "The note of what the check of this backup found could not be written, so a restore from it may not warn of "
        "damage:"))
        << dialogs().last().text.toStdString();
    // The box names the note's full path.
    EXPECT_TRUE(dialogs().last().text.contains(note)) << dialogs().last().text.toStdString();
    EXPECT_EQ(dialogs().promptsOf(Prompt::MsgBox).size(), 3) << "told once";
}

TEST_F(BackupWindowTest, AShortDriveSaysSoOrOffersToDeleteThePreviousBackup)
{
    load();
    dataFile("fontlst.ovfts", "\"Arial\"\r\n");
    choose({1});
    const QString target = tempPath("disk");
    const QString root = target + u'/';
    const QString manifest = target + QLatin1String("/OrvantaBackUp/OrvantaBup.ovrbf");
    backUpTo(target);
    ASSERT_TRUE(QFileInfo::exists(manifest));
    // The target's root becomes a removable drive of 1,440,000 bytes with 10 free, too little for
    // any backup.
    drives().setDrives({{root, DriveType::Removable}});
    drives().setSpace(root, {1'440'000, 10});

    // A previous backup that is kept: nothing changes.
    dialogs().queue({Answer::text(target), Answer::button(vbNo)});
    // No keeps the previous backup and nothing is deleted.
    window->cmd->click();
    EXPECT_EQ(dialogs().last().title, QLatin1String("Disk Space..."));
    // The space question defaults to its second button, No.
    EXPECT_EQ(dialogs().last().style, vbYesNo + vbExclamation + vbDefaultButton2);
    EXPECT_TRUE(QFileInfo::exists(manifest));

    // Deleting it makes no room here: the check runs again and says so.
    dialogs().queue({Answer::text(target), Answer::button(vbYes), Answer::button(vbOK)});
    // Yes deletes the previous backup, but 10 free bytes are still too few, so the check runs
    // again and refuses.
    window->cmd->click();
    EXPECT_FALSE(QFileInfo::exists(manifest));
    EXPECT_EQ(dialogs().last().title, QLatin1String("Not Enough Disk Space!"));
    EXPECT_EQ(dialogs().last().text, "There is not enough disk space on drive:\r\n  \r\n" + root);
    // The button is usable again after the refusal.
    EXPECT_TRUE(window->cmd->isEnabled());
}

TEST_F(BackupWindowTest, TheFloppyNeverTakesAFolderTickedEarlier)
{
    load();
    dataFile("Pictures/p.ovp", "picture");
    choose({1, 9});
    // Switching to the floppy after ticking category 9.
    window->optDisktype[0]->click();
    const QString target = tempPath("disk");
    backUpTo(target);
    const auto manifest = readBackupFile(target + QLatin1String("/OrvantaBackUp/OrvantaBup.ovrbf"), 100);
    ASSERT_TRUE(std::holds_alternative<QStringList>(manifest));
    EXPECT_FALSE(std::get<QStringList>(manifest).contains(QLatin1String("Pictures")));
    EXPECT_FALSE(QFileInfo::exists(target + QLatin1String("/OrvantaBackUp/Pictures")));
    // The tick survives, even though the floppy leaves the folder out.
    EXPECT_TRUE(window->chkReg[9]->isChecked());
}

TEST_F(BackupWindowTest, CancellingTheBrowserOrThePathWritesNothing)
{
    load();
    // Cancels the folder picker.
    dialogs().queue(Answer::cancel());
    window->cmd->click();
    EXPECT_FALSE(window->status->fmStatus->isVisibleTo(window.get()));
    // Answers No to the path confirmation.
    dialogs().queue({Answer::text(tempPath("disk")), Answer::button(vbNo)});
    window->cmd->click();
    EXPECT_FALSE(window->status->fmStatus->isVisibleTo(window.get()));
    EXPECT_FALSE(QFileInfo::exists(tempPath("disk/OrvantaBackUp")));
    // No registry dump was left in the program folder either.
    EXPECT_FALSE(QFileInfo::exists(programPath("CColors.ovrbu")));
}

TEST_F(BackupWindowTest, AppendingToAPreviousBackupAddsOnlyItsCategories)
{
    load();
    dataFile("fontlst.ovfts", "\"Arial\"\r\n");
    dataFile("Pictures/p.ovp", "picture");
    choose({1});
    const QString target = tempPath("disk");
    backUpTo(target);

    // Category 9 is added to a choice whose previous backup held only category 1.
    choose({1, 9});
    QString promptText;
    // Reads the prompt's text, tries Escape, then presses Append.
    onModal([&promptText](QWidget *shown) {
        auto *prompt = static_cast<frmPromtprevious *>(shown);
        promptText = prompt->lblPrevious->text();
        showActive(prompt);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : prompt, Qt::Key_Escape);
        EXPECT_TRUE(prompt->isVisible()); // no Cancel by Escape: only the buttons answer
        QTest::mouseClick(prompt->cmdprevious[frmPromtprevious::kAppend], Qt::LeftButton);
    });
    backUpTo(target);
    EXPECT_TRUE(
        promptText.startsWith(QStringLiteral("You have a previous backup already in  %1/OrvantaBackUp").arg(target)));
    // The prompt lists the previous backup's categories, each in parentheses on its own line.
    EXPECT_TRUE(promptText.contains(QLatin1String("\r\n(Registry Backup)\r\n(Fonts List)\r\n")));
    // Appending narrows the choice to what the previous backup held, so category 9 is unticked and
    // not copied.
    EXPECT_FALSE(window->chkReg[9]->isChecked());
    EXPECT_FALSE(QFileInfo::exists(target + QLatin1String("/OrvantaBackUp/Pictures")));
    EXPECT_EQ(banner(), QLatin1String("BackUp Operation Successful"));
}

TEST_F(BackupWindowTest, DeletingThePreviousBackupDropsWhatItHeld)
{
    load();
    dataFile("Pictures/p.ovp", "picture");
    choose({9});
    const QString target = tempPath("disk");
    backUpTo(target);
    // No category at all: deleting the previous backup leaves only a manifest.
    choose({});
    onModal([](QWidget *shown) {
        static_cast<frmPromtprevious *>(shown)->cmdprevious[frmPromtprevious::kDeletePrevious]->click();
    });
    backUpTo(target);
    EXPECT_FALSE(QFileInfo::exists(target + QLatin1String("/OrvantaBackUp/Pictures")));
    EXPECT_TRUE(QFileInfo::exists(target + QLatin1String("/OrvantaBackUp/OrvantaBup.ovrbf")));
    onModal([](QWidget *shown) {
        static_cast<frmPromtprevious *>(shown)->cmdprevious[frmPromtprevious::kCancelBackup]->click();
    });
    const int prompts = dialogs().prompts().size();
    backUpTo(target);
    // Cancelling at the prompt takes only the path and its confirmation, and the status frame
    // stays hidden.
    EXPECT_EQ(dialogs().prompts().size(), prompts + 2);
    EXPECT_FALSE(window->status->fmStatus->isVisibleTo(window.get()));
}

TEST_F(BackupWindowTest, ClosingDuringABackupAsksAndAbortEndsItAsCancelled)
{
    closeDuringABackup([this] { dialogs().queue(Answer::button(vbYes)); });
    const Prompt &abort = dialogs().last();
    EXPECT_EQ(abort.title, QLatin1String("Abort or Continue?"));
    EXPECT_EQ(abort.style, vbYesNo + vbExclamation + vbDefaultButton2);
    // The question ends by telling that the work stops once the current folder has finished.
    EXPECT_TRUE(abort.text.endsWith(QLatin1String("[current folder] operation has finished.")));
    EXPECT_EQ(banner(), QLatin1String("BackUp Operation Canceled by User  Error: 0 0"));
    // The font list never reached the backup.
    EXPECT_FALSE(QFileInfo::exists(tempPath("disk/OrvantaBackUp/fontlst.ovfts")));
    EXPECT_EQ(window->inProg, 0);
    EXPECT_TRUE(window->cmdpp->isEnabled());

    // Answering No lets the work go on.
    window->inProg = -1;
    dialogs().queue(Answer::button(vbNo));
    window->close();
    EXPECT_EQ(window->inProg, -1);
    // Put back to 0 so the window can be destroyed with no command running.
    window->inProg = 0;
}

// A program ended from outside (a signal) has nobody to answer whether the
// work is to stop: a close during a backup stops it without asking.
TEST_F(BackupWindowTest, ClosingDuringABackupOfAProgramEndedFromOutsideAbortsWithoutAsking)
{
    closeDuringABackup([] { ExitWithoutQuestionsFromNowOn(); });
    // No question was asked, yet the backup still ended as cancelled.
    EXPECT_NE(dialogs().last().title, QLatin1String("Abort or Continue?"));
    EXPECT_EQ(banner(), QLatin1String("BackUp Operation Canceled by User  Error: 0 0"));
    EXPECT_FALSE(QFileInfo::exists(tempPath("disk/OrvantaBackUp/fontlst.ovfts")));
    EXPECT_EQ(window->inProg, 0);
}

TEST_F(BackupWindowTest, ThePreviousBackupPromptAnswersByItsButtonsOrCancelsWhenClosed)
{
    const struct {
        int button; // -1: the window system's close
        int answer;
        bool busy;
    } cases[] = {{0, frmPromtprevious::kDeletePrevious, true},
                 {1, frmPromtprevious::kAppend, true},
                 {2, frmPromtprevious::kCancelBackup, false},
                 {-1, frmPromtprevious::kCancelBackup, false}};
    for (const auto &c : cases) {
        // Records each value the prompt passes to its callback.
        QList<int> trnumonof;
        const int beeps = sound().beeps();
        onModal([&c](QWidget *shown) {
            auto *prompt = static_cast<frmPromtprevious *>(shown);
            showActive(prompt);
            if (c.button < 0) {
                QCloseEvent close;
                QApplication::sendEvent(prompt->windowHandle(), &close);
            } else {
                QTest::mouseClick(prompt->cmdprevious[size_t(c.button)], Qt::LeftButton);
            }
            EXPECT_FALSE(prompt->isVisible());
        });
        // ask returns the answer; its callback is called with -1 only for the two answers that go
        // on with the work.
        EXPECT_EQ(frmPromtprevious::ask(
                      QStringLiteral("text"), [&](int busy) { trnumonof << busy; }, nullptr),
                  c.answer)
            << c.button;
        EXPECT_EQ(trnumonof, c.busy ? QList<int>{-1} : QList<int>{}) << c.button;
        // Each time the prompt is shown it beeps once.
        EXPECT_EQ(sound().beeps(), beeps + 1) << c.button;
    }
}

class RestoreWindowTest : public BackupWindowTest {
  protected:
    // Makes a backup of three pictures with CC1 at 255, then changes everything: CC1 to 0, a
    // edited an hour later, b deleted, and c rewritten with its old date.
    void SetUp() override
    {
        load();
        a = dataFile("Pictures/a.ovp", "a as backed up");
        b = dataFile("Pictures/b.ovp", "b as backed up");
        c = dataFile("Pictures/c.ovp", "c as backed up");
        settings().save("CColors", "CC1", "255");
        choose({9});
        backUpTo(target);
        settings().save("CColors", "CC1", "0");
        dataFile("Pictures/a.ovp", "a edited", kFileTime.addSecs(3600));
        QFile::remove(b);
        dataFile("Pictures/c.ovp", "c same date", kFileTime);
    }

    // The same disk folder the base fixture's other tests use.
    const QString target = tempPath("disk");
    QString a, b, c;
};

TEST_F(RestoreWindowTest, AnOlderCopyIsPutBackOnlyWhenTheUserSaysSo)
{
    QStringList asked;
    onModal([&asked](QWidget *shown) {
        auto *prompt = static_cast<frmFileReplace *>(shown);
        asked << prompt->QfileinQ;
        prompt->cmdORFS[frmFileReplace::kNo]->click();
    });
    restoreFrom(target);
    // Only a is asked about: b is missing and so put back, and c has the same date and is left
    // alone.
    EXPECT_EQ(asked, QStringList{"a.ovp"});
    EXPECT_EQ(contents(a), "a edited");
    EXPECT_EQ(contents(b), "b as backed up");
    EXPECT_EQ(contents(c), "c same date");
    // Settings are restored and the colour bar is reloaded once.
    EXPECT_EQ(settings().get("CColors", "CC1"), QLatin1String("255"));
    EXPECT_EQ(colourBarReloads, 1);
    EXPECT_EQ(banner(), QLatin1String("Restore Operation Successful"));

    // Yes to the same question puts the backed-up copy of a back.
    onModal([](QWidget *shown) { static_cast<frmFileReplace *>(shown)->cmdORFS[frmFileReplace::kYes]->click(); });
    restoreFrom(target);
    EXPECT_EQ(contents(a), "a as backed up");
}

TEST_F(RestoreWindowTest, NeverReplacingKeepsOlderCopiesWithoutAsking)
{
    // Ticking never-replace keeps a without asking, while the missing b still comes back.
    window->mnuDiskOperations[2]->setChecked(true);
    restoreFrom(target);
    EXPECT_EQ(contents(a), "a edited");
    EXPECT_EQ(contents(b), "b as backed up");
}

TEST_F(RestoreWindowTest, CancellingThePromptOrTheOpenDialogEndsAsCancelled)
{
    onModal([](QWidget *shown) { static_cast<frmFileReplace *>(shown)->cmdORFS[frmFileReplace::kCancel]->click(); });
    restoreFrom(target);
    EXPECT_EQ(banner(), QLatin1String("Restore Operation Canceled by User  Error: 0"));
    EXPECT_EQ(contents(a), "a edited");
    // A cancelled restore leaves the colour bar alone.
    EXPECT_EQ(colourBarReloads, 0);

    dialogs().queue(Answer::cancel());
    window->cmddum2->click();
    const Prompt &open = dialogs().last();
    EXPECT_EQ(open.title, QLatin1String("Restore Orvanta Registry Settings From BackUp"));
    // The open dialog starts in the last backup's folder with the manifest's name filled in.
    EXPECT_EQ(open.file.initialDir, target + QLatin1String("/OrvantaBackUp/"));
    EXPECT_EQ(open.file.fileName, QLatin1String("OrvantaBup.ovrbf"));
    EXPECT_EQ(banner(), QLatin1String("Restore Operation Canceled by User  Error: 0"));
    EXPECT_TRUE(window->cmd->isEnabled());
}

TEST_F(RestoreWindowTest, ADamagedBackupEndsWithItsErrorNumberAndChangesNoSetting)
{
    const struct {
        const char *what;
        const char *file;
        QByteArray bytes; // empty: the file is missing
        const char *banner;
    } cases[] = {
        {"a binary colour bar", "CCF.ovrbu",
         QByteArray("\x7f"
                    "ELF\x02\x01\x01\0\0\0",
                    10),
         "Restore Operation Failed!!  Error: 13"},
        {"no selection outlines", "Pboard.ovrbu", {}, "Restore Operation Failed!!  Error: 53"},
    };
    // A value in another group the restore must not touch; flushing writes it to disk first, so
    // later writes can be counted.
    settings().save("CCur", "PBCur", "1");
    ASSERT_TRUE(settings().flush());
    for (const auto &c : cases) {
        const QString file = target + QLatin1String("/OrvantaBackUp/") + QLatin1String(c.file);
        const QByteArray good = contents(file);
        // An empty bytes value removes the file instead of writing it.
        if (c.bytes.isEmpty())
            ASSERT_TRUE(QFile::remove(file)) << c.what;
        else
            writeFile(file, c.bytes);
        const qsizetype writes = settings().fileWrites();
        restoreFrom(target);
        EXPECT_EQ(banner(), QLatin1String(c.banner)) << c.what;
        EXPECT_EQ(settings().get("CColors", "CC1"), QLatin1String("0")) << c.what;
        EXPECT_EQ(settings().get("CCur", "PBCur"), QLatin1String("1")) << c.what;
        // Lets any deferred settings save run before the writes are counted.
        QCoreApplication::processEvents();
        EXPECT_EQ(settings().fileWrites(), writes) << c.what;
        EXPECT_EQ(contents(a), "a edited") << c.what;
        EXPECT_EQ(colourBarReloads, 0) << c.what;
        // Puts the good file back for the next case.
        writeFile(file, good);
    }
}

// A backup whose check found damage says so before a restore changes
// anything, naming 15 of each kind and counting the rest; No, also by Enter,
// changes nothing. A backup appended to it drops from the note the copies it
// wrote anew; one that replaces it whole leaves no note.
TEST_F(RestoreWindowTest, ARestoreFromABackupFoundDamagedAsksFirst)
{
    const QString backup = target + "/OrvantaBackUp";
    // Damage of both kinds: a.ovp plus sixteen more differing copies, 17 in all, and one stray.
    BackupDamage damage{{"Pictures/a.ovp"}, {"Pictures/~85"}};
    for (int i = 0; i < 16; ++i)
        damage.differing << QStringLiteral("Pictures/d%1.ovp").arg(i, 2, 10, QLatin1Char('0'));
    ASSERT_EQ(writeBackupDamage(backup, damage), std::nullopt);
    QString told = "When this backup was made, the check of it found that the disk did not keep what was written to "
                   "it.\n\nThese copies differ from the files they were copied from:\n";
    for (const QString &name : damage.differing.mid(0, 15))
        told += name + u'\n';
    // 17 − 15 = 2 more.
    told += "... and 2 more.\n\n"
            "These files are in the backup, but the backup did not write them:\nPictures/~85\n\n"
            "A restore from this backup would put them back. Restore from it all the same?";
    // Any replace prompt the restore shows is answered No.
    onModal([](QWidget *shown) { static_cast<frmFileReplace *>(shown)->cmdORFS[frmFileReplace::kNo]->click(); });
    const struct {
        const char *what;
        Answer answer;
        bool restored;
    } answers[] = {
        {"No", Answer::button(vbNo), false}, {"Enter", Answer::enter(), false}, {"Yes", Answer::button(vbYes), true}};
    for (const auto &a : answers) {
        SCOPED_TRACE(a.what);
        const int prompts = dialogs().prompts().size();
        dialogs().queue({Answer::text(backup + "/OrvantaBup.ovrbf"), a.answer});
        window->cmddum2->click();
        ASSERT_EQ(dialogs().prompts().size(), prompts + 2);
        EXPECT_EQ(dialogs().last().title, QLatin1String("Restore"));
        EXPECT_EQ(dialogs().last().style, vbYesNo + vbExclamation + vbDefaultButton2);
        EXPECT_EQ(dialogs().last().text.toStdString(), told.toStdString());
        EXPECT_EQ(settings().get("CColors", "CC1"), QLatin1String(a.restored ? "255" : "0"));
        // b was deleted in SetUp, so it exists only after a restore.
        EXPECT_EQ(contents(b), a.restored ? "b as backed up" : "");
        EXPECT_EQ(banner(), QLatin1String(a.restored ? "Restore Operation Successful"
                                                     : "Restore Operation Canceled by User  Error: 0"));
    }

    // A note that cannot be read still tells of damage.
    writeFile(backup + "/OrvantaDamage.ovrbd", "not a note");
    dialogs().queue({Answer::text(backup + "/OrvantaBup.ovrbf"), Answer::button(vbNo)});
    window->cmddum2->click();
    EXPECT_EQ(dialogs().last().text.toStdString(),
              "When this backup was made, the check of it found that the disk did not keep what was written to it.\n\n"
              "What else was found in it is not known: a note of it could not be read.\n\n"
              "A restore from this backup would put them back. Restore from it all the same?");
    EXPECT_EQ(banner(), QLatin1String("Restore Operation Canceled by User  Error: 0"));
    // Rewrites a readable note for the backups that follow.
    ASSERT_EQ(writeBackupDamage(backup, damage), std::nullopt);

    answerPrevious(frmPromtprevious::kAppend);
    backUpTo(target);
    ASSERT_EQ(banner(), QLatin1String("BackUp Operation Successful"));
    const BackupDamage appended = readBackupDamage(backup);
    // Appending writes Pictures/a.ovp anew, so it leaves the differing list while the stray stays.
    EXPECT_EQ(appended.differing, damage.differing.mid(1));
    EXPECT_EQ(appended.strays, damage.strays);

    answerPrevious(frmPromtprevious::kDeletePrevious);
    backUpTo(target);
    ASSERT_EQ(banner(), QLatin1String("BackUp Operation Successful"));
    // A backup that replaces the previous one whole leaves no note.
    EXPECT_FALSE(QFileInfo::exists(backup + "/OrvantaDamage.ovrbd"));
}

TEST_F(RestoreWindowTest, ABrokenManifestEndsWithItsErrorNumber)
{
    // A manifest whose second line the restore cannot use.
    writeFile(target + QLatin1String("/OrvantaBackUp/OrvantaBup.ovrbf"), "\"CColors.ovrbu\"\r\n\"many\"\r\n");
    restoreFrom(target);
    EXPECT_EQ(banner(), QLatin1String("Restore Operation Failed!!  Error: 13"));
    // CC1 keeps the 0 set in SetUp.
    EXPECT_EQ(settings().get("CColors", "CC1"), QLatin1String("0"));
}

} // namespace
} // namespace orv::test
