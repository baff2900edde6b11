/*
 * Tests the options window frmLUO as a whole. The areas covered are the default progress style,
 * which page's changes Apply and OK write, the moving progress sample, checks on names as they are
 * typed, every way of closing, a single open window, What's This help, Ctrl+Tab and F1. Every
 * message box is answered OK unless a test queues other answers. The destructor puts the program's
 * progress style back to 15, 4, 6, because Apply changes these shared values and other tests
 * expect them.
 */
#include "common/Progress.h"
#include "options/OptionsWindowFixture.h"
#include "options/ui/OptionsCursorPage.h"
#include "options/ui/OptionsDriveSkipPage.h"
#include "options/ui/OptionsOtherPage.h"
#include "options/ui/OptionsProgressPage.h"
#include "options/ui/OptionsSavingNamesPage.h"
#include "platform/Settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QWhatsThis>

namespace orv::test {
namespace {

class frmLUOTest : public OptionsWindowTest {
  protected:
    frmLUOTest() { dialogs().setDefault(Answer::button(vbOK)); }
    ~frmLUOTest() override
    {
        // These are program-wide values, so a test that applies a style would otherwise leave it
        // for the tests after it.
        ProgressBackColor = 15;
        ProgressForeColor = 4;
        ProgressDrawMode = 6;
    }

    // A change on every page that saves something.
    void changeEveryPage()
    {
        // The scroll bar and text box take values while their page is hidden. Each button is
        // clicked only after showPage, since the tests show pages other than the current one as
        // disabled, and Qt ignores a click on a disabled button.
        window->page0->VScroll2->setValue(3);
        window->page1->txtdfnMs[0]->setText(QStringLiteral("Disc"));
        showPage(frmLUO::CursorPage);
        window->page2->aniM[0]->click();
        showPage(frmLUO::OtherPage);
        window->page3->wlCheck1[4]->click();
        showPage(frmLUO::DriveSkipPage);
        window->page5->WLchkDrvSkp[3]->click();
    }
};

TEST_F(frmLUOTest, OpensWithTheDefaultStyleAndOkNeverSavesIt)
{
    frmLUO &w = open();
    OptionsProgressPage &p = *w.page0;
    for (QLabel *label : {p.lblb, p.lblf, p.Label1})
        EXPECT_FALSE(label->text().isEmpty());
    // The three style labels show back colour 15, fore colour 4 and draw mode 6.
    EXPECT_EQ(QStringList({p.lblb->text(), p.lblf->text(), p.Label1->text()}),
              QStringList({QStringLiteral("15"), QStringLiteral("4"), QStringLiteral("6")}));
    EXPECT_EQ(QStringList({p.lblCsCb[0]->text(), p.lblCsCb[1]->text(), p.lblCsCb[2]->text()}),
              QStringList({QStringLiteral("15"), QStringLiteral("4"), QStringLiteral("6")}));
    EXPECT_EQ(w.tbsOptions->currentIndex(), 0);
    EXPECT_TRUE(w.page0->isEnabled());
    // Only the current page is enabled.
    EXPECT_FALSE(w.page1->isEnabled());

    p.VScroll2->setValue(3);
    EXPECT_EQ(p.lblb->text(), QStringLiteral("3"));
    // OK closes the window without saving the changed back colour or making it the program's.
    w.cmdOK->click();
    EXPECT_EQ(setting("CColors", "Pwcbc"), QStringLiteral("<none>"));
    EXPECT_EQ(ProgressBackColor, 15);
    EXPECT_EQ(frmLUO::openWindow(), nullptr);
}

TEST_F(frmLUOTest, ApplySavesTheShownPageAndOkAllButTheProgressStyle)
{
    // Which setting each page's changes write, and whether OK writes it.
    const struct {
        // page 6 stands for OK; byOk tells whether OK writes the key; a null value means the key
        // is expected to hold the default .cur hourglass path.
        const char *section, *key;
        int page;
        bool byOk;
        const char *value;
    } keys[] = {{"CColors", "Pwcbc", 0, false, "3"}, {"CColors", "pName", 1, true, "Disc"},
                {"ANIM", "aniWw", 2, true, "0"},     {"ANIM", "aniCWw", 2, false, nullptr},
                {"CColors", "buOSS", 3, true, "1"},  {"DRVS", "3", 5, true, "1"}};
    // Pages 0 to 5 are applied one at a time with every page changed, so each round shows which
    // keys Apply writes for that page alone.
    for (int page = 0; page <= 6; ++page) {
        SCOPED_TRACE(page == 6 ? "OK" : "Apply on page " + std::to_string(page));
        // The three sections are emptied so each round starts with nothing saved.
        settings().removeSection(QStringLiteral("CColors"));
        settings().removeSection(QStringLiteral("ANIM"));
        settings().removeSection(QStringLiteral("DRVS"));
        open();
        changeEveryPage();
        if (page == 6) {
            window->cmdOK->click();
        } else {
            showPage(page);
            window->cmdApply->click();
        }
        for (const auto &k : keys) {
            // OK writes the keys marked byOk; Apply writes only the shown page's keys.
            const bool saved = page == 6 ? k.byOk : page == k.page;
            const QString value = setting(k.section, k.key);
            if (!saved)
                EXPECT_EQ(value, QStringLiteral("<none>")) << k.key;
            else if (k.value)
                EXPECT_EQ(value, QLatin1String(k.value)) << k.key;
            else
                EXPECT_EQ(value, programPath(QStringLiteral("Anicon/FsHourglass.cur"))) << k.key;
        }
        // OK has already closed the window and turned the pointer null; only an applied page still
        // needs closing.
        if (window)
            window->cmdCancel->click();
    }
}

TEST_F(frmLUOTest, AppliedStyleBecomesTheProgramsAndResetWritesAtOnce)
{
    frmLUO &w = open();
    w.page0->VScroll2->setValue(2);
    w.page0->VScroll3->setValue(14);
    w.page0->VScroll1->setValue(13);
    w.cmdApply->click();
    // VScroll2 is saved as Pwcbc, VScroll3 as Pwcfc and VScroll1 as Pwcbrc.
    EXPECT_EQ(setting("CColors", "Pwcbc"), QStringLiteral("2"));
    EXPECT_EQ(setting("CColors", "Pwcfc"), QStringLiteral("14"));
    EXPECT_EQ(setting("CColors", "Pwcbrc"), QStringLiteral("13"));
    // Apply also makes the style the program's own.
    EXPECT_EQ(std::tuple(ProgressBackColor, ProgressForeColor, ProgressDrawMode), std::tuple(2, 14, 13));
    EXPECT_EQ(w.page0->lblCsCb[2]->text(), QStringLiteral("13"));

    // The reset button writes 15, 4, 6 at once, so the Cancel after it does not undo the write.
    w.page0->cmdLUO->click();
    w.cmdCancel->click();
    EXPECT_EQ(setting("CColors", "Pwcbc"), QStringLiteral("15"));
    EXPECT_EQ(setting("CColors", "Pwcfc"), QStringLiteral("4"));
    EXPECT_EQ(setting("CColors", "Pwcbrc"), QStringLiteral("6"));
    EXPECT_EQ(std::tuple(ProgressBackColor, ProgressForeColor, ProgressDrawMode), std::tuple(15, 4, 6));
}

TEST_F(frmLUOTest, MovingSampleStepsAtTheScrollBarsPaceAndStopsAtZero)
{
    frmLUO &w = open();
    OptionsProgressPage &p = *w.page0;
    // The first tick draws one step; at speed 0 it then stands.
    QTRY_COMPARE(p.step(), 2);
    QTRY_VERIFY(!p.TimerLUO.isActive());
    p.HScroll1->setValue(1);
    // A nonzero speed restarts the timer, and the sample moves on past step 8.
    QTRY_VERIFY(p.step() > 8);
    p.HScroll1->setValue(0);
    QTRY_VERIFY(!p.TimerLUO.isActive());
    const int stopped = p.step();
    // Ticks are called by hand, so the wrap back to step 2 is reached without the timer.
    p.TimerLUO_Timer(); // counts round after step 100
    for (int i = p.step(); i <= 101; ++i)
        p.TimerLUO_Timer();
    EXPECT_EQ(p.step(), 2);
    EXPECT_GT(stopped, 8);
}

TEST_F(frmLUOTest, ANameWithAForbiddenCharacterGivesWayToTheSavedName)
{
    settings().save(QStringLiteral("CColors"), QStringLiteral("iName"), QStringLiteral("Mine"));
    frmLUO &w = open();
    showPage(frmLUO::SavingNamesPage);
    QLineEdit *box = w.page1->txtdfnMs[3];
    EXPECT_EQ(box->text(), QStringLiteral("Mine"));
    box->setFocus();
    // The colon refuses the whole typed text at once: one box, and the box falls back to the saved
    // name rather than keeping "Mineab".
    QTest::keyClicks(box, QStringLiteral("ab:"));
    ASSERT_EQ(dialogs().prompts().size(), 1);
    EXPECT_EQ(dialogs().last().title, QStringLiteral("Invalid Characters in Name"));
    EXPECT_EQ(dialogs().last().text, QStringLiteral("A Name cannot contain any of the following characters: \n  \n"
                                                    "                        *  <  >  /  \\  :  ?  \"  |"));
    EXPECT_EQ(dialogs().last().icon(), int(vbCritical));
    EXPECT_EQ(box->text(), QStringLiteral("Mine"));
}

TEST_F(frmLUOTest, TheReservedTemplateNameWarnsButIsSaved)
{
    frmLUO &w = open();
    showPage(frmLUO::SavingNamesPage);
    // txtdfnMs[6] is saved as tName.
    QLineEdit *box = w.page1->txtdfnMs[6];
    box->clear();
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("OVTempl"));
    ASSERT_EQ(dialogs().prompts().size(), 1);
    EXPECT_EQ(dialogs().last().title, QStringLiteral("Restricted name  ' OVTempl '"));
    EXPECT_TRUE(
        dialogs().last().text.startsWith(QStringLiteral("It is not recommended you use this name \"OVTempl\"\n")));
    // The warning uses the exclamation icon, not the critical one, and the name is kept.
    EXPECT_EQ(dialogs().last().icon(), int(vbExclamation));
    w.cmdOK->click();
    EXPECT_EQ(setting("CColors", "tName"), QStringLiteral("OVTempl"));
}

TEST_F(frmLUOTest, EveryWayOutMarksTheWindowAsSeen)
{
    const struct {
        const char *way;
        std::function<void(frmLUO &)> close;
    } ways[] = {{"OK", [](frmLUO &w) { w.cmdOK->click(); }},
                {"Cancel", [](frmLUO &w) { w.cmdCancel->click(); }},
                {"Escape", [](frmLUO &w) { QTest::keyClick(w.page1->txtdfnMs[0], Qt::Key_Escape); }},
                {"closed", [](frmLUO &w) { w.close(); }}};
    for (const auto &way : ways) {
        SCOPED_TRACE(way.way);
        // The section is emptied so each way must write OUL itself.
        settings().removeSection(QStringLiteral("LUO"));
        frmLUO &w = open();
        w.show();
        way.close(w);
        // Waits for the window to be deleted, since a close does not delete it at once.
        QTRY_VERIFY(!window);
        EXPECT_EQ(setting("LUO", "OUL"), QStringLiteral("1"));
        EXPECT_EQ(frmLUO::openWindow(), nullptr);
    }
}

TEST_F(frmLUOTest, OnlyOneWindowOpens)
{
    frmLUO &first = open();
    // A second showOptions returns the window already open instead of making another.
    EXPECT_EQ(frmLUO::showOptions(std::make_unique<RecordingOptionsHost>(host)), &first);
}

// The help button's left click starts What's This help: on every control of
// every page the pointer offers help, and a click shows it.
TEST_F(frmLUOTest, WhatsThisHelpAnswersOnEveryControlOfEveryPage)
{
    frmLUO &w = open();
    w.show();
    // Mouse events need the window shown on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::mouseClick(w.cmdWhatsHelp, Qt::LeftButton);
    ASSERT_TRUE(QWhatsThis::inWhatsThisMode());
    for (int page = 0; page < w.tbsOptions->count(); ++page) {
        showPage(page);
        for (QWidget *control : w.findChildren<QWidget *>()) {
            const QPoint centre = control->rect().center();
            // Hidden controls and those whose centre falls outside the window cannot be pointed
            // at, so they are skipped.
            if (!control->isVisible() || !w.rect().contains(control->mapTo(&w, centre)))
                continue;
            QTest::mouseMove(control, centre);
            // What's This mode shows as an override cursor, so its shape tells that help is
            // offered.
            ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
            EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WhatsThisCursor)
                << "page " << page << ": " << control->metaObject()->className() << " "
                << control->objectName().toStdString();
        }
    }
    showPage(frmLUO::ProgressPage);
    const int backColour = w.page0->VScroll2->value();
    // The click on the scroll bar shows its help balloon and ends What's This mode.
    QTest::mouseClick(w.page0->VScroll2, Qt::LeftButton, {}, w.page0->VScroll2->rect().center());
    EXPECT_FALSE(QWhatsThis::inWhatsThisMode());
    QWidget *balloon = QApplication::activePopupWidget();
    ASSERT_NE(balloon, nullptr);
    balloon->close();
    EXPECT_EQ(w.page0->VScroll2->value(), backColour); // the click only asked
}

TEST_F(frmLUOTest, CtrlTabGoesRoundTheTabsAndF1OpensTheHelp)
{
    frmLUO &w = open();
    w.show();
    showPage(frmLUO::DriveSkipPage);
    QWidget *focus = w.page5->WLchkDrvSkp[0];
    focus->setFocus();
    // Ctrl+Tab on the last tab goes round to the first.
    QTest::keyClick(focus, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(w.tbsOptions->currentIndex(), 0);
    EXPECT_EQ(w.currentPage(), frmLUO::ProgressPage);
    QTest::keyClick(w.page0->HScroll1, Qt::Key_Tab, Qt::ControlModifier);
    // From the progress page Ctrl+Tab moves on to the saving names page.
    EXPECT_EQ(w.currentPage(), frmLUO::SavingNamesPage);

    const struct {
        Qt::KeyboardModifiers modifiers;
        bool onCopyPage;
        long context; // 0: no help
        const char *windowType;
    } presses[] = {{Qt::NoModifier, false, 20000, "MyWindow"},
                   {Qt::ControlModifier, false, 20000, "MyWindow"},
                   {Qt::ShiftModifier, false, 0, ""},
                   {Qt::ShiftModifier, true, 20030, "QLNHelp"},
                   {Qt::NoModifier, true, 20000, "MyWindow"}};
    for (const auto &press : presses) {
        help().clear();
        showPage(press.onCopyPage ? frmLUO::CursorPage : frmLUO::SavingNamesPage);
        // wLGotoBack_Click gets 2 before the cursor page presses and 0 before the others, before
        // the key goes to the target control.
        w.page2->wLGotoBack_Click(press.onCopyPage ? 2 : 0);
        QWidget *target = press.onCopyPage ? static_cast<QWidget *>(w.page2->WLCommand2[0]) : w.page1->txtdfnMs[2];
        QTest::keyPress(target, Qt::Key_F1, press.modifiers);
        // Nothing happens on the press; help is asked for on the release.
        EXPECT_TRUE(help().requests().isEmpty()); // acted on when released
        QTest::keyRelease(target, Qt::Key_F1, press.modifiers);
        if (press.context == 0) {
            EXPECT_TRUE(help().requests().isEmpty());
            continue;
        }
        ASSERT_EQ(help().requests().size(), 1);
        EXPECT_EQ(help().requests()[0].data, press.context);
        // The window type is matched as the end of the address, after its ">".
        EXPECT_TRUE(help().requests()[0].address.endsWith(QLatin1Char('>') + QLatin1String(press.windowType)));
    }
}

} // namespace
} // namespace orv::test
