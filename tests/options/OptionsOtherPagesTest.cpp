/*
 * Tests the Other options, font smoother and drive skip pages of frmLUO through OptionsWindowTest.
 * Every request the window makes of the main window lands in host, ready to be checked. Settings
 * are saved under CColors before open(), so the pages read them as they load. dialogs() answers
 * each message box from a default or a queue and records it as a prompt, which the tests count by
 * title and inspect. The sound tests change the sound device count, or run a sound server of their
 * own, to see what OK does to the two sound switches.
 */
#include "options/OptionsWindowFixture.h"
#include "options/ui/OptionsDriveSkipPage.h"
#include "options/ui/OptionsFontSmootherPage.h"
#include "options/ui/OptionsOtherPage.h"
#include "platform/DesktopSound.h"
#include "platform/Settings.h"
#include "support/PrivateSoundServer.h"
#include "support/SwappedService.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <csignal>

namespace orv::test {
namespace {

using MenuGroup = OptionsWindowHost::MenuGroup;

class OptionsOtherPagesTest : public OptionsWindowTest {
  protected:
    // Saves a CColors key; it only shows on a page if called before open().
    void save(const char *key, const char *value)
    {
        settings().save(QStringLiteral("CColors"), QLatin1String(key), QLatin1String(value));
    }
    // Counts the recorded prompts with this title. dialogs() is reached through a const_cast
    // because this helper is const.
    int promptsTitled(const QString &title) const
    {
        int count = 0;
        for (const Prompt &prompt : const_cast<OptionsOtherPagesTest *>(this)->dialogs().prompts())
            count += prompt.title == title;
        return count;
    }
};

TEST_F(OptionsOtherPagesTest, BoxesShowTheirSettingsAndTheFunSoundRange)
{
    // Every value here is one a box loads by its own rule: ECMmb 5 leaves box 1 unticked, sTips 5
    // ticks box 0, and funws 2 greys box 11.
    save("ECMmb", "5");
    save("sTips", "5");
    save("RFbut", "True");
    save("funws", "2");
    save("funwsrs", "2");
    save("sGrips", "12");
    OptionsOtherPage &p = *open().page3;
    EXPECT_EQ(p.wlCheck1[0]->checkState(), Qt::Checked);
    EXPECT_EQ(p.wlCheck1[1]->checkState(), Qt::Unchecked);
    EXPECT_EQ(p.wlCheck1[6]->checkState(), Qt::Checked);
    EXPECT_EQ(p.wlCheck1[9]->checkState(), Qt::Checked); // tmpM's default 1
    EXPECT_EQ(p.wlCheck1[11]->checkState(), Qt::PartiallyChecked);
    EXPECT_TRUE(p.WLfreg[2]->isChecked());
    // The stored grip size 12 shows as 4 on the size bar.
    EXPECT_EQ(p.WLVSgrip->value(), 4);
    // In a Qt button text "&&" shows as one ampersand.
    EXPECT_EQ(p.wlCheck1[2]->text(), QStringLiteral("Show clean file path time && ask for confirmation"));
}

// The box says that all sound functions are off, once for each sound switch.
TEST_F(OptionsOtherPagesTest, WithoutASoundDeviceOkTurnsBothSoundSwitchesOff)
{
    // Both sound switches start on, so OK finds each of them set while no device is counted.
    save("evtsnds", "1");
    save("funws", "1");
    sound().setDeviceCount(0);
    dialogs().setDefault(Answer::button(vbOK));
    open().cmdOK->click();
    EXPECT_EQ(promptsTitled(QStringLiteral("Sound Card Check . . .")), 2);
    EXPECT_EQ(dialogs().last().text,
              QStringLiteral("Orvanta could not detect your sound card \nall sound functions have been turned off."));
    EXPECT_EQ(dialogs().last().icon(), int(vbCritical));
    EXPECT_EQ(setting("CColors", "evtsnds"), QStringLiteral("0"));
    EXPECT_EQ(setting("CColors", "funws"), QStringLiteral("0"));
    // With no device, sound events were never registered at all, not even registered as off.
    EXPECT_TRUE(host.soundRegistrations.isEmpty());
}

// The program's sound on a server of the test's own, counted once as the
// program's start counts it; the server then ends (asked to, or killed,
// which leaves its socket) and the program notices, a new one starts on its
// socket or none does, and nothing is played meanwhile. A restarted server
// is the sound card: OK with nothing changed told twice that there was none
// and turned both sounds off, and ticking the fun sounds was refused the
// same way; while none runs the box tells it for each switch.
TEST_F(OptionsOtherPagesTest, TheSoundCardCheckFindsAServerRestartedWhileTheProgramRuns)
{
    // How long each wait for the program to notice a change in the server may take.
    constexpr int kServerWaitMs = 20000;
    PrivateSoundServer server;
    // An empty failure() means the server started; otherwise its text is the message.
    ASSERT_TRUE(server.failure().isEmpty()) << server.failure().toStdString();
    const SoundServerInUse inUse(server);
    // DesktopSoundDevice is put in as the platform's sound service, so the device count comes from
    // the server and not from the test's own device.
    const SwappedService<&PlatformServices::sound> desktop(std::make_unique<DesktopSoundDevice>());
    // The running server must be counted as a device before any case ends it.
    ASSERT_GE(platform::sound().outputDeviceCount(), 1);
    dialogs().setDefault(Answer::button(vbOK));
    const struct {
        const char *name;
        int signal;
        bool startedAgain;
        const char *soundsBefore; // evtsnds and funws
        bool tickFunSounds;
        const char *eventSoundsAfter;
        const char *funSoundsAfter;
        int boxes;
    } cases[] = {
        {"asked to end, OK", SIGTERM, true, "1", false, "1", "1", 0},
        {"killed, OK", SIGKILL, true, "1", false, "1", "1", 0},
        {"asked to end, fun sounds ticked", SIGTERM, true, "0", true, "0", "1", 0},
        {"killed, fun sounds ticked", SIGKILL, true, "0", true, "0", "1", 0},
        {"killed and none started, OK", SIGKILL, false, "1", false, "0", "0", 2},
    };
    // The cases share one server and one program: each ends the server, waits until the count
    // drops to zero, then starts it again or leaves it down.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        save("evtsnds", c.soundsBefore);
        save("funws", c.soundsBefore);
        ASSERT_TRUE(server.end(c.signal));
        ASSERT_TRUE(QTest::qWaitFor([] { return platform::sound().outputDeviceCount() == 0; }, kServerWaitMs))
            << "the program never noticed that its server went";
        if (c.startedAgain) {
            // startAgain returns an empty string when the server came back.
            ASSERT_EQ(server.startAgain().toStdString(), "");
        }
        // The prompts are counted before this case, so earlier cases' boxes do not count towards
        // it.
        const int boxesBefore = promptsTitled(QStringLiteral("Sound Card Check . . ."));
        frmLUO &w = open();
        // The fun sounds box can only be clicked on its shown page; it starts unticked here
        // because soundsBefore saved "0".
        if (c.tickFunSounds) {
            showPage(frmLUO::OtherPage);
            w.page3->wlCheck1[BoxFunSounds]->click();
        }
        w.cmdOK->click();
        // With the server back, OK asks nothing and both switches keep what the case expects. Only
        // the case left without a server gets two boxes and both switches saved "0".
        EXPECT_EQ(promptsTitled(QStringLiteral("Sound Card Check . . .")) - boxesBefore, c.boxes);
        EXPECT_EQ(setting("CColors", "evtsnds"), QLatin1String(c.eventSoundsAfter));
        EXPECT_EQ(setting("CColors", "funws"), QLatin1String(c.funSoundsAfter));
    }
}

TEST_F(OptionsOtherPagesTest, ApplyWritesTheSwitchesAndChangesTheMainWindow)
{
    frmLUO &w = open();
    showPage(frmLUO::OtherPage);
    OptionsOtherPage &p = *w.page3;
    p.wlCheck1[10]->click(); // "Maintain selections on Button Dropper" off
    p.wlCheck1[1]->click();  // the Exit entry on
    p.wlCheck1[6]->click();  // raised tool buttons off
    p.wlCheck1[5]->click();  // event sounds off
    // Picks the fourth fun sound range, which Apply saves as "3".
    p.WLfreg[3]->click();
    w.cmdApply->click();
    EXPECT_EQ(setting("CColors", "BDr"), QStringLiteral("0"));
    EXPECT_EQ(setting("CColors", "ECMmb"), QStringLiteral("1"));
    EXPECT_EQ(setting("CColors", "RFbut"), QStringLiteral("False"));
    EXPECT_EQ(setting("CColors", "evtsnds"), QStringLiteral("0"));
    EXPECT_EQ(setting("CColors", "funwsrs"), QStringLiteral("3"));
    // tmpM was not clicked; it keeps its default "1" and is written by Apply anyway.
    EXPECT_EQ(setting("CColors", "tmpM"), QStringLiteral("1"));
    // The second argument of value() is what an untouched group gives. Each is the opposite of the
    // expected value, so a group the window never set fails the check.
    EXPECT_EQ(host.menus.value(MenuGroup::ButtonDropper, true), false);
    EXPECT_EQ(host.menus.value(MenuGroup::ExitOnMenuBar, false), true);
    EXPECT_EQ(host.menus.value(MenuGroup::ExportImport, true), false);
    // The raised-button change redraws the tool button frames once.
    EXPECT_EQ(host.frameRedraws, 1);
    // Turning event sounds off registers sound events once, with false.
    EXPECT_EQ(host.soundRegistrations, QList<bool>{false});
}

TEST_F(OptionsOtherPagesTest, ShiftAloneGreysTheFunSoundBoxWhichThenSavesTwo)
{
    frmLUO &w = open();
    w.show();
    showPage(frmLUO::OtherPage);
    QCheckBox *box = w.page3->wlCheck1[11];
    // A Control click ticks the box like a plain click.
    QTest::mouseClick(box, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(box->checkState(), Qt::Checked);
    // With Shift held the click greys the box instead of changing its tick.
    QTest::mouseClick(box, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(box->checkState(), Qt::PartiallyChecked);
    box->setCheckState(Qt::Unchecked);
    box->setFocus();
    // Shift with Space greys the box as the Shift click does.
    QTest::keyClick(box, Qt::Key_Space, Qt::ShiftModifier);
    EXPECT_EQ(box->checkState(), Qt::PartiallyChecked);
    w.cmdOK->click();
    // The grey state is saved as "2".
    EXPECT_EQ(setting("CColors", "funws"), QStringLiteral("2"));
}

TEST_F(OptionsOtherPagesTest, ShiftRightClickOnOverWriteKeysOpensTheGripPage)
{
    // The stored grip colour 30 loads as the third colour button ticked.
    save("cGrips", "30");
    frmLUO &w = open();
    w.show();
    showPage(frmLUO::OtherPage);
    OptionsOtherPage &p = *w.page3;
    // The page opens on the press; each button goes up again before a check
    // can stop the test, or the next test's pointer would move with it held.
    QTest::mousePress(p.WLCommand5, Qt::RightButton);
    const bool shownOnAPlainPress = p.gripPageShown();
    QTest::mouseRelease(p.WLCommand5, Qt::RightButton);
    EXPECT_FALSE(shownOnAPlainPress);
    QTest::mousePress(p.WLCommand5, Qt::RightButton, Qt::ShiftModifier);
    const bool shownOnAShiftPress = p.gripPageShown();
    QTest::mouseRelease(p.WLCommand5, Qt::RightButton, Qt::ShiftModifier);
    ASSERT_TRUE(shownOnAShiftPress);
    EXPECT_TRUE(p.WLGripC[2]->isChecked());
    EXPECT_EQ(p.WLGripC[2]->toolTip(), QStringLiteral("Active Title Bar"));
    // The Shift right-click opens the grip page without the Restore Registry Keys box that a left
    // click on the same button shows.
    EXPECT_TRUE(dialogs().prompts().isEmpty());

    p.WLVSgrip->setValue(10);
    EXPECT_EQ(p.Label5->text(), QStringLiteral("Size - 10"));
    // With size 10, square 1 stands 10 left of and 10 above the corner of shpGrip[0], and is 10 by
    // 10.
    EXPECT_EQ(p.shpGrip[1]->geometry(), QRect(p.shpGrip[0]->x() - 10, p.shpGrip[0]->y() - 10, 10, 10));
    p.WLGripC[13]->click();
    // WLCommand7 saves the size and the ticked colour button's index, then hides the grip page.
    QTest::mouseClick(p.WLCommand7, Qt::LeftButton);
    EXPECT_EQ(setting("CColors", "sGrips"), QStringLiteral("10"));
    EXPECT_EQ(setting("CColors", "cGrips"), QStringLiteral("13"));
    EXPECT_FALSE(p.gripPageShown());
}

TEST_F(OptionsOtherPagesTest, ServiceButtonsAskBeforeTheyChangeAnything)
{
    OptionsOtherPage &p = *open().page3;
    showPage(frmLUO::OtherPage);
    // The first click gets No and the second Yes.
    dialogs().queue({Answer::button(vbNo), Answer::button(vbYes)});
    p.WLCommand5->click();
    EXPECT_EQ(dialogs().last().title, QStringLiteral("Restore Registry Keys"));
    EXPECT_TRUE(dialogs().last().text.endsWith(QStringLiteral(" .CTZ   \nDo you want to restore these keys?")));
    // No left the file types as they were.
    EXPECT_EQ(host.fileTypeRewrites, 0);
    p.WLCommand5->click();
    // Yes rewrote them once.
    EXPECT_EQ(host.fileTypeRewrites, 1);

    // "DRMS": nothing saved, nothing asked; then only Yes deletes.
    p.WLCommand6->click();
    // Still only the two prompts of WLCommand5: with nothing under CCRMs, WLCommand6 asks nothing.
    EXPECT_EQ(dialogs().prompts().size(), 2);
    // One saved reserved menu entry gives WLCommand6 something to delete.
    settings().save(QStringLiteral("CCRMs"), QStringLiteral("0"), QStringLiteral("1Reserved"));
    dialogs().queue(Answer::button(vbNo));
    p.WLCommand6->click();
    EXPECT_EQ(dialogs().last().text, QStringLiteral("Delete Reserved Menu Settings?"));
    // No is the default button, so pressing Enter keeps the settings.
    EXPECT_EQ(dialogs().last().defaultButton(), int(vbDefaultButton2));
    EXPECT_TRUE(settings().contains(QStringLiteral("CCRMs"), QStringLiteral("0")));
    // Yes deletes; OK answers the box that then reports the deletion.
    dialogs().queue({Answer::button(vbYes), Answer::button(vbOK)});
    p.WLCommand6->click();
    EXPECT_FALSE(settings().contains(QStringLiteral("CCRMs"), QStringLiteral("0")));
    EXPECT_EQ(dialogs().last().title, QStringLiteral("Reserved menu settings have been deleted"));

    p.WLCommand3->click();
    // WLCommand3 stores sTips as "2" and shows the tip of the day once.
    EXPECT_EQ(setting("CColors", "sTips"), QStringLiteral("2"));
    EXPECT_EQ(host.tips, 1);

    QString shown;
    // The handler closes whatever modal window opens, so the click returns; it keeps the window's
    // object name for the check.
    onModal([&](QWidget *modal) {
        shown = modal->objectName();
        modal->close();
    });
    p.WLCommand4->click();
    EXPECT_EQ(shown, QStringLiteral("frmCodePrint"));

    p.cmdSoundPanel->click();
    // The sound panel button only beeps once here.
    EXPECT_EQ(sound().beeps(), 1);
}

TEST_F(OptionsOtherPagesTest, FontSmootherPageSaysItCannotSmooth)
{
    frmLUO &w = open();
    showPage(frmLUO::FontSmootherPage);
    OptionsFontSmootherPage &p = *w.page4;
    // The page reports that smoothing cannot be set, and both of its buttons stay disabled.
    EXPECT_EQ(p.lblDum[0]->text(), QStringLiteral("Is Plus! installed - No"));
    EXPECT_EQ(p.lblDum[1]->text(), QStringLiteral("Can not set font smoothing no Plus! installed."));
    EXPECT_FALSE(p.WLSetSmoothOn->isEnabled());
    EXPECT_FALSE(p.WLSetSmoothOff->isEnabled());
    ASSERT_TRUE(p.WLCommand8->isVisibleTo(&p));
    p.WLCommand8->click();
    ASSERT_EQ(help().requests().size(), 1);
    // The help button asks for context 20040 in the QLNHelp window type.
    EXPECT_EQ(help().requests()[0].data, 20040);
    EXPECT_TRUE(help().requests()[0].address.endsWith(QStringLiteral(">QLNHelp")));
    // Apply on this page writes nothing and opens no box.
    w.cmdApply->click(); // saves nothing
    EXPECT_TRUE(dialogs().prompts().isEmpty());
}

TEST_F(OptionsOtherPagesTest, DriveSkipBoxesNameTheirDrivesAndSaveTheirChoice)
{
    // The trailing "/" of each mount point is dropped in captions except for the root, so "/home/"
    // shows as "/home".
    drives().setDrives({{QStringLiteral("/"), DriveType::Fixed},
                        {QStringLiteral("/home/"), DriveType::Fixed},
                        {QStringLiteral("/media/cd/"), DriveType::CdRom}});
    // Fixed drives are stored as skipped, so their box opens ticked.
    settings().save(QStringLiteral("DRVS"), QStringLiteral("1"), QStringLiteral("1"));
    frmLUO &w = open();
    showPage(frmLUO::DriveSkipPage);
    OptionsDriveSkipPage &p = *w.page5;
    EXPECT_EQ(p.WLchkDrvSkp[1]->text(), QStringLiteral("Fixed drives (/,/home,)"));
    EXPECT_EQ(p.WLchkDrvSkp[2]->text(), QStringLiteral("Remote drives ()"));
    EXPECT_TRUE(p.WLchkDrvSkp[1]->isChecked());
    // Unticks fixed drives and ticks cdrom drives.
    p.WLchkDrvSkp[1]->click();
    p.WLchkDrvSkp[3]->click();
    w.cmdApply->click();
    // Apply writes all five kinds, with "0" even for kinds never stored before.
    const char *expected[] = {"0", "0", "0", "1", "0"};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(settings().get(QStringLiteral("DRVS"), QString::number(k)), QLatin1String(expected[k])) << k;
}

} // namespace
} // namespace orv::test
