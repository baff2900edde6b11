#include "common/MainWindowNeighbours.h"
#include "designer/PaintTools.h"
#include "designer/UndoStore.h"
#include "options/ui/OptionsOtherPage.h"
#include "options/ui/frmLUO.h"
#include "platform/AtomicFileFaults.h"
#include "platform/Settings.h"
#include "shell/ui/frmQuillon.h"
#include "shell/ui/frmaboutbox2.h"
#include "support/PlatformFixture.h"
#include "support/QuietNeighbours.h"

#include <QAction>
#include <QKeySequence>
#include <QCheckBox>
#include <QPushButton>
#include <QTabBar>
#include <cerrno>

namespace orv::test {
namespace {

class OptionsWindowCommandsTest : public PlatformFixture {
  protected:
    OptionsWindowCommandsTest()
    {
        undoStore().ClearUndoHistory();
        paintToolState() = PaintToolState{};
        settings().save(QStringLiteral("CColors"), QStringLiteral("sTips"), QStringLiteral("0"));
        main = std::make_unique<frmQuillon>(CommandLine{}, neighbours);
        main->Load();
    }
    ~OptionsWindowCommandsTest() override
    {
        main.reset(); // with the options window it owns
        Forms::instance().discardAll();
        frmaboutbox2::setOptionsOpener({});
    }

    // The about box's way in: its logo clicked once the animation has run
    // through its eleven ticks. The window it opens, if any.
    frmLUO *openThroughTheAboutBox()
    {
        frmaboutbox2 about(main.get());
        about.Form_Load();
        for (int i = 0; i < 11; ++i)
            about.Timer1_Timer();
        about.Image1_MouseDown(Qt::LeftButton);
        return frmLUO::openWindow();
    }

    QuietNeighbours neighbours;
    std::unique_ptr<frmQuillon> main;
};

TEST_F(OptionsWindowCommandsTest, PrepsMenuOpensTheWindowWhoseSwitchesChangeTheMenus)
{
    ASSERT_EQ(frmLUO::openWindow(), nullptr);
    main->mnuAssembly[1]->trigger();
    frmLUO *options = frmLUO::openWindow();
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(dialogs().prompts().isEmpty());

    options->tbsOptions->setCurrentIndex(frmLUO::OtherPage);
    ASSERT_TRUE(main->mnuPictureSearch[2]->isVisible());
    ASSERT_FALSE(main->mnuExitEndBar->isVisible());
    options->page3->wlCheck1[10]->click();
    options->page3->wlCheck1[1]->click();
    options->page3->wlCheck1[9]->click();
    options->cmdApply->click();
    EXPECT_FALSE(main->mnuPictureSearch[2]->isVisible());
    EXPECT_TRUE(main->mnuExitEndBar->isVisible());
    EXPECT_FALSE(main->mnuTemplates[3]->isVisible());
    EXPECT_EQ(settings().get(QStringLiteral("CColors"), QStringLiteral("BDr")), QStringLiteral("0"));
    options->cmdCancel->click();
    EXPECT_EQ(settings().get(QStringLiteral("LUO"), QStringLiteral("OUL")), QStringLiteral("1"));
}

TEST_F(OptionsWindowCommandsTest, TheAboutBoxLogoOpensTheWindow)
{
    EXPECT_NE(openThroughTheAboutBox(), nullptr);
}

// The about box puts its statistics file in place when there is none; one it
// could not write (the disk lost its bytes) is told once.
TEST_F(OptionsWindowCommandsTest, TheAboutBoxTellsAStatisticsFileItCouldNotWrite)
{
    dialogs().setDefault(Answer::enter());
    frmaboutbox2 about(main.get());
    {
        const PlantedAtomicFileFaults lostBytes({.syncError = EIO});
        about.Form_Load();
    }

    ASSERT_EQ(dialogs().prompts().size(), 1);
    EXPECT_TRUE(dialogs().last().text.contains(
        QStringLiteral("the file %1 could not be written").arg(programPath(QStringLiteral("OVVerStats.vsui")))))
        << dialogs().last().text.toStdString();
}

// The window's first close puts Preps > LUO on the menu from the next start
// on, with no step through the Tools menu's Reserved list.
TEST_F(OptionsWindowCommandsTest, OnceClosedTheWindowIsOnThePrepsMenuFromTheNextStartOn)
{
    ASSERT_FALSE(main->mnuAssembly[1]->isVisible());
    frmLUO *options = openThroughTheAboutBox();
    ASSERT_NE(options, nullptr);
    options->close();
    ASSERT_EQ(frmLUO::openWindow(), nullptr);

    main.reset();
    Forms::instance().discardAll();
    main = std::make_unique<frmQuillon>(CommandLine{}, neighbours);
    main->Load();
    QAction *luo = main->mnuAssembly[1];
    EXPECT_TRUE(luo->isVisible());
    EXPECT_EQ(luo->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
    luo->trigger();
    EXPECT_NE(frmLUO::openWindow(), nullptr);
}

} // namespace
} // namespace orv::test
