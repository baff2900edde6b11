/*
 * Tests the about box by building it, running Form_Load, then calling its handlers directly and
 * checking what it shows. The handlers driven are the timer tick, the mouse handlers and button
 * clicks. The checks cover list rows, form heights, logo visibility, the stored splash setting and
 * the dialogs raised. Settings and dialog answers come from PlatformFixture, and each dialog
 * answer is queued before the action that shows the box. The options opener is a static hook on
 * frmaboutbox2, so the fixture clears it after every test.
 */
#include "shell/ui/frmaboutbox2.h"

#include "platform/Settings.h"
#include "shell/ui/StatsPanelX.h"
#include "support/PlatformFixture.h"

#include <QFile>
#include <QHash>
#include <QLabel>
#include <QMovie>
#include <QScreen>
#include <QToolButton>
#include <QTreeWidget>

namespace orv {
namespace {

class AboutBoxTest : public test::PlatformFixture {
  protected:
    // The hook is static and one test sets it to a lambda holding a local counter by reference, so
    // leaving it set would let a later test call into a finished test's stack.
    ~AboutBoxTest() override { frmaboutbox2::setOptionsOpener({}); }

    // Every test goes through Form_Load, because the list rows, labels and extracted files checked
    // below are filled there.
    std::unique_ptr<frmaboutbox2> loaded()
    {
        auto about = std::make_unique<frmaboutbox2>();
        about->Form_Load();
        return about;
    }
    // Steps the blink timer by calling its handler, so no test waits on a real timer.
    static void tick(frmaboutbox2 &about, int times)
    {
        for (int i = 0; i < times; ++i)
            about.Timer1_Timer();
    }
    // The stored splash choice as text; the tests expect "1" for on and "0" for off.
    QString splash() { return settings().get(QStringLiteral("CColors"), QStringLiteral("splash")); }
};

TEST_F(AboutBoxTest, ListsSystemFactsThenSiblingTools)
{
    const auto about = loaded();
    QTreeWidget *list = about->LstVFstatus;
    // Seventeen rows in all; only the first five names are checked, and row 16 is the last row.
    ASSERT_EQ(list->topLevelItemCount(), 17);
    const QStringList names = {QStringLiteral("System"), QStringLiteral("Resolution"),
                               QStringLiteral("Total Physical Memory"), QStringLiteral("Color"),
                               QStringLiteral("OV Help")};
    for (int row = 0; row < names.size(); ++row)
        EXPECT_EQ(list->topLevelItem(row)->text(0), names[row]);
    const QScreen *screen = about->screen();
    ASSERT_NE(screen, nullptr);
    // Built from the box's own screen, so a 1920 by 1080 screen gives "1920 x 1080".
    EXPECT_EQ(list->topLevelItem(1)->text(1),
              QString::number(screen->size().width()) + " x " + QString::number(screen->size().height()));
    // The memory figure is grouped in thousands, so a comma appears in it.
    EXPECT_TRUE(list->topLevelItem(2)->text(1).contains(QLatin1Char(',')));
    const QHash<int, QString> depths = {
        {16, "65,536 (16 bit) colors."}, {24, "16,777,216 (24 bit) colors."}, {32, "16,777,216 (32 bit) colors."}};
    // Only depths 16, 24 and 32 have an expected text; any other depth fails here and prints the
    // depth.
    ASSERT_TRUE(depths.contains(screen->depth())) << screen->depth();
    EXPECT_EQ(list->topLevelItem(3)->text(1), depths[screen->depth()]);
    // No help file is configured in this test, so the help row reads Missing.
    EXPECT_EQ(list->topLevelItem(4)->text(1), QStringLiteral("Missing"));
    EXPECT_EQ(list->topLevelItem(16)->text(1), QStringLiteral("Ver. Missing"));
    EXPECT_EQ(about->Label5->text().left(7), QStringLiteral("Ver. - "));
    EXPECT_EQ(about->windowTitle(), QStringLiteral(" About"));
}

TEST_F(AboutBoxTest, HelpRowDatesTheFileBesideTheConfiguredHelp)
{
    // The file and the dfHlpF setting must exist before loading, because the help row is filled at
    // Form_Load.
    writeFile(tempPath(QStringLiteral("help/index.html")), "help");
    settings().save(QStringLiteral("CColors"), QStringLiteral("dfHlpF"), tempPath(QStringLiteral("help/index.html")));
    const auto about = loaded();
    EXPECT_NE(about->LstVFstatus->topLevelItem(4)->text(1), QStringLiteral("Missing"));
}

TEST_F(AboutBoxTest, ExtractedFilesLiveWhileTheBoxIsOpen)
{
    auto about = loaded();
    about->show();
    ASSERT_NE(about->clip, nullptr);
    EXPECT_TRUE(about->clip->isValid());
    EXPECT_TRUE(QFile::exists(about->animationFile()));
    EXPECT_TRUE(QFile::exists(about->statsFile()));
    EXPECT_TRUE(about->StatsPanelX1->ShowStats());
    EXPECT_FALSE(about->StatsPanelX1->figures().isEmpty());
    EXPECT_FALSE(about->StatsPanelX1->picture().isNull());

    // The paths are taken before close so the files can be checked once the box has gone.
    const QString clipFile = about->animationFile();
    const QString statsFile = about->statsFile();
    about->close();
    EXPECT_FALSE(QFile::exists(clipFile));
    EXPECT_FALSE(QFile::exists(statsFile));
}

TEST_F(AboutBoxTest, KeepsAStatsFileThatIsAlreadyThere)
{
    // A stats file already in the program folder is read, not replaced: its first line is the
    // title, then one tab-separated name and value per line.
    writeFile(programPath(QStringLiteral("OVVerStats.vsui")), "Mine\nRuns\t3\n");
    const auto about = loaded();
    EXPECT_EQ(about->StatsPanelX1->title(), QStringLiteral("Mine"));
    ASSERT_EQ(about->StatsPanelX1->figures().size(), 1);
    EXPECT_EQ(about->StatsPanelX1->figures()[0].second, QStringLiteral("3"));
}

TEST_F(AboutBoxTest, DetailsToggleHeights)
{
    const auto about = loaded();
    const QString down{QChar(frmaboutbox2::kArrowDown)}, up{QChar(frmaboutbox2::kArrowUp)};
    const struct {
        QString caption;
        int height, clientPixels, listPixels;
    } states[] = {{down, 4260, 259, 71}, {up, 6420, 403, 132}, {down, 4260, 259, 71}};
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            about->cmdVerstats->click();
        SCOPED_TRACE(i);
        EXPECT_EQ(about->cmdVerstats->text(), states[i].caption);
        EXPECT_EQ(about->Height(), states[i].height);
        EXPECT_EQ(about->height(), states[i].clientPixels);
        EXPECT_EQ(about->LstVFstatus->height(), states[i].listPixels);
    }
    // Shown so that childAt hit-tests real geometry; the opened list must lie over the animation's
    // centre.
    about->show();
    about->cmdVerstats->click();
    const QWidget *overAnimation = about->childAt(about->Animation1->geometry().center());
    EXPECT_TRUE(overAnimation && about->LstVFstatus->isAncestorOf(overAnimation))
        << "the open list covers the animation";
}

TEST_F(AboutBoxTest, LogoBlinksInForOneTickEveryTen)
{
    const auto about = loaded();
    // The logo stays hidden for ten ticks and shows on the eleventh. The twelfth hides it, and
    // nine more bring it back on tick 21, so it shows for one tick in every ten.
    tick(*about, 10);
    EXPECT_FALSE(about->logoShowing());
    tick(*about, 1);
    EXPECT_TRUE(about->logoShowing());
    tick(*about, 1);
    EXPECT_FALSE(about->logoShowing());
    tick(*about, 9);
    EXPECT_TRUE(about->logoShowing());
    // Moving the mouse over the label hides the logo at once.
    about->Label_MouseMove();
    EXPECT_FALSE(about->logoShowing());
}

TEST_F(AboutBoxTest, LeftClickOnTheLogoOpensTheOptionsInstead)
{
    int opened = 0;
    frmaboutbox2::setOptionsOpener([&] { ++opened; });
    auto about = loaded();
    about->show();
    // The logo is not up yet, so the click lands on the icon and nothing opens.
    about->Image1_MouseDown(Qt::LeftButton); // the icon: nothing
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(about->isVisible());

    // Eleven ticks bring the logo up. The same left click then calls the opener, hides the box and
    // removes the extracted animation.
    tick(*about, 11);
    about->Image1_MouseDown(Qt::LeftButton);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(about->isVisible());
    EXPECT_FALSE(QFile::exists(about->animationFile()));
}

TEST_F(AboutBoxTest, RightClickOnTheLogoAsksForTheWideSplash)
{
    const auto about = loaded();
    tick(*about, 11);
    // Each answer is queued before its right click; Yes stores "1" and No stores "0".
    for (MsgBoxResult answer : {vbYes, vbNo}) {
        dialogs().queue(test::Answer::button(answer));
        about->Image1_MouseDown(Qt::RightButton);
        EXPECT_EQ(splash(), answer == vbYes ? QStringLiteral("1") : QStringLiteral("0"));
    }
    EXPECT_EQ(dialogs().last().title, QStringLiteral("Splash It!"));
    EXPECT_EQ(dialogs().last().style, vbYesNo + vbQuestion);
    EXPECT_EQ(dialogs().last().text, QStringLiteral("Splash screen wide to cover the whole screen at start up?\n\n"
                                                    "                Yes = On              No = Off"));
    // Releasing the button hides the logo again.
    about->Image1_MouseUp(Qt::LeftButton);
    EXPECT_FALSE(about->logoShowing());
}

TEST_F(AboutBoxTest, SplashToggleStoresAndExplains)
{
    // "2" is neither on nor off, so the tooltip reports Off as the error default. From there the
    // first click stores "0" and the second stores "1".
    settings().save(QStringLiteral("CColors"), QStringLiteral("splash"), QStringLiteral("2"));
    const auto about = loaded();
    EXPECT_EQ(about->WLCsplashW->toolTip(), QStringLiteral("Splash It!  is Off - (ERROR DEFAULT)"));
    about->WLCsplashW->click();
    EXPECT_EQ(splash(), QStringLiteral("0"));
    about->WLCsplashW->click();
    EXPECT_EQ(splash(), QStringLiteral("1"));
    EXPECT_EQ(about->WLCsplashW->toolTip(), QStringLiteral("Splash It!  is On"));
}

TEST_F(AboutBoxTest, CreditsInAPlainBox)
{
    const auto about = loaded();
    // The OK answer is queued first so the modal credits box returns at once.
    dialogs().queue(test::Answer::button(vbOK));
    about->WLCredits->click();
    EXPECT_EQ(dialogs().last().title, QStringLiteral("Credits"));
    EXPECT_EQ(dialogs().last().style, vbOKOnly);
}

} // namespace
} // namespace orv
