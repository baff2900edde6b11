/*
 * Drives the icon dropper through its design controls. Choosing an entry in the icon list loads
 * that file as the shown icon and numbers it, and dragging an entry carries its path. Entries that
 * cannot be loaded bring up the invalid-picture prompt or message boxes, and their answers decide
 * whether the entry is kept, removed or sent to the trash. Modal prompts are answered by handlers
 * set with onModal before the action that opens them, and message boxes by answers queued on
 * dialogs() beforehand. shell() records trash calls instead of making them. A second fixture adds
 * the side panel and tool palette.
 */
#include "designer/ui/IconDropper.h"
#include "PaintCanvas.h"
#include "SyntheticMouse.h"
#include "common/ShellDelete.h"
#include "common/ui/HintBar.h"
#include "common/ui/frmSPPRespnces.h"
#include "designer/DragSourceTypes.h"
#include "designer/PaintTools.h"
#include "designer/ui/DesignControls.h"
#include "designer/ui/SidePanelView.h"
#include "designer/ui/ToolPalette.h"
#include "platform/Images.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/VbLabel.h"
#include "support/PlatformFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QDrag>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace orv::test {
namespace {

class IconDropperTest : public PlatformFixture {
  protected:
    // The shared paint-tool state is reset before the dropper is built and again in the
    // destructor, so no test sees another test's tool choice.
    IconDropperTest()
    {
        createDesignControls(c, &client);
        paintToolState() = PaintToolState{};
        dropper = std::make_unique<IconDropper>(c);
    }
    ~IconDropperTest() override { paintToolState() = PaintToolState{}; }

    // An icon file of its own colour; "bad" makes a text file under an icon's name.
    QString iconFile(const QString &name, bool bad = false)
    {
        const QString path = tempPath(QStringLiteral("icons/") + name);
        if (bad) {
            writeFile(path, "this is no icon");
        } else {
            QImage image(16, 16, QImage::Format_RGB32);
            // The hue is the name's hash modulo 360, so differently named files usually get
            // different colours.
            image.fill(QColor::fromHsv(int(qHash(name) % 360), 200, 200));
            writeFile(path, {});
            EXPECT_EQ(savePictureFile(image, path), PictureError::None);
        }
        return path;
    }

    // Adds entries named icon1.ico up to icon<count>.ico. badRow is zero-based, so badRow 4 makes
    // icon5.ico the text file, and -1 makes none.
    void fillList(int count, int badRow = -1)
    {
        for (int i = 0; i < count; ++i)
            c.List3->addItem(iconFile(QStringLiteral("icon%1.ico").arg(i + 1), i == badRow));
    }

    // Answers the invalid-picture prompt with a button and keeps its message.
    void answerPrompt(int button)
    {
        onModal([this, button](QWidget *window) {
            auto *prompt = qobject_cast<frmSPPRespnces *>(window);
            ASSERT_NE(prompt, nullptr);
            promptText << prompt->Label1->text();
            // The button constant, such as kSppRemove, is used directly as the index into
            // cmdSpecRsponces.
            prompt->cmdSpecRsponces[size_t(button)]->click();
        });
    }

    // Members are built in the order client, c, dropper and destroyed in reverse, so the dropper
    // goes before the controls it was built on.
    QWidget client;
    DesignControls c;
    std::unique_ptr<IconDropper> dropper;
    QStringList promptText;
};

TEST_F(IconDropperTest, ChoosingAnEntryShowsItsIconAndNumber)
{
    fillList(8);
    // Row 6 is the seventh entry, and lblNeeds[5] shows its one-based number "7".
    c.List3->setCurrentRow(6);
    EXPECT_EQ(c.lblNeeds[5]->caption(), QStringLiteral("7"));
    EXPECT_FALSE(dropper->iconPicture().isNull());
    EXPECT_FALSE(c.Image1->pixmap().isNull());
}

TEST_F(IconDropperTest, AnEntryDraggedOutOfTheListCarriesItsPath)
{
    fillList(3);
    c.List3->resize(200, 100);
    client.show();
    QWidget *rows = c.List3->viewport();
    const QPoint second = c.List3->visualItemRect(c.List3->item(1)).center();
    sendMouse(rows, QEvent::MouseButtonPress, Qt::LeftButton, second);
    EXPECT_EQ(rows->findChild<QDrag *>(), nullptr); // a press alone is no drag
    // The move has to go past the start-drag distance before a drag begins; two extra pixels keep
    // it clearly beyond that threshold.
    sendMouse(rows, QEvent::MouseMove, Qt::LeftButton, second + QPoint(0, QApplication::startDragDistance() + 2));
    const auto *drag = c.List3->findChild<QDrag *>();
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(droppedIconListPath(*drag->mimeData()), c.List3->item(1)->text());
}

TEST_F(IconDropperTest, AnEntryThatIsNoPictureAsksWhatToDo)
{
    fillList(5, 4);
    // Removing icon5.ico, the last of five entries, leaves four. The new last row, 3, becomes
    // current and is numbered "4". SPPListSource is 1 when the prompt comes from this list.
    answerPrompt(kSppRemove);
    c.List3->setCurrentRow(4);
    ASSERT_EQ(promptText.size(), 1);
    EXPECT_EQ(promptText[0], QStringLiteral("The following File---}}  \r\n") +
                                 tempPath(QStringLiteral("icons/icon5.ico")) +
                                 QStringLiteral("\r\nThe File you tried to open is Corrupted or not of the right "
                                                "Format.\r\nYou may ReMove it to your recycling bin and delete it "
                                                "from the list.\r\nOr you can delete it from the list."));
    EXPECT_EQ(SPPListSource, 1);
    EXPECT_EQ(c.List3->count(), 4);
    EXPECT_EQ(c.List3->currentRow(), 3);
    EXPECT_EQ(c.lblNeeds[5]->caption(), QStringLiteral("4"));
}

TEST_F(IconDropperTest, RemovingTheFirstOrOnlyEntry)
{
    fillList(3, 0);
    answerPrompt(kSppRemove);
    c.List3->setCurrentRow(0);
    EXPECT_EQ(c.List3->count(), 2);
    // Once the first entry is gone, the former second entry is row 0 and is numbered "1". Removing
    // the only entry leaves no current row, which is -1.
    EXPECT_EQ(c.List3->currentRow(), 0);
    EXPECT_EQ(c.lblNeeds[5]->caption(), QStringLiteral("1"));

    c.List3->clear();
    c.List3->addItem(iconFile(QStringLiteral("only.ico"), true));
    c.List3->setCurrentRow(0);
    EXPECT_EQ(c.List3->count(), 0);
    EXPECT_EQ(c.List3->currentRow(), -1);
}

TEST_F(IconDropperTest, RetryAsksAgainAndCancelKeepsTheEntry)
{
    fillList(2, 1);
    int asked = 0;
    onModal([&asked](QWidget *window) {
        auto *prompt = qobject_cast<frmSPPRespnces *>(window);
        // ++asked counts each prompt. Answers 1 and 2 are Retry, which reloads and prompts again,
        // and the third is Cancel, so the failing entry stays and no picture is shown.
        prompt->cmdSpecRsponces[size_t(++asked < 3 ? kSppRetry : kSppCancel)]->click();
    });
    c.List3->setCurrentRow(1);
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(c.List3->count(), 2);
    EXPECT_TRUE(dropper->iconPicture().isNull());
}

TEST_F(IconDropperTest, RecyclingAsksForTheFileAndTheEntryGoesEitherWay)
{
    fillList(3, 2);
    const QString bad = c.List3->item(2)->text();
    answerPrompt(kSppRecycle);
    // Answering No to moving the file makes no shell call, yet the entry still leaves the list.
    dialogs().queue(Answer::button(vbNo));
    c.List3->setCurrentRow(2);
    EXPECT_TRUE(dialogs().last().text.contains(bad));
    EXPECT_TRUE(shell().calls().isEmpty());
    EXPECT_EQ(c.List3->count(), 2);

    // The bad path goes back in as row 2. This time Yes is answered, the trash fails and its
    // report is closed with OK, and the entry leaves the list again.
    c.List3->addItem(bad);
    dialogs().queue(Answer::button(vbYes));
    shell().setTrashResult(false);
    dialogs().queue(Answer::button(vbOK)); // the failed move is reported
    c.List3->setCurrentRow(2);
    ASSERT_EQ(shell().calls().size(), 1);
    EXPECT_EQ(shell().calls()[0].kind, ShellCall::Trash);
    EXPECT_EQ(shell().calls()[0].target, bad);
    EXPECT_EQ(c.List3->count(), 2);
}

TEST_F(IconDropperTest, OnlyPlainFilesGoToTheTrash)
{
    const QString folder = tempPath(QStringLiteral("icons"));
    iconFile(QStringLiteral("a.ico"));
    // ShellDelete gets a folder and a path that does not exist. It returns 2, trashes neither, and
    // shows no prompt.
    EXPECT_EQ(ShellDelete({folder, tempPath(QStringLiteral("gone.ico"))}), 2);
    EXPECT_TRUE(shell().calls().isEmpty());
    EXPECT_TRUE(dialogs().prompts().isEmpty());
}

TEST_F(IconDropperTest, MissingFilesAndFoldersAreReportedWithRetry)
{
    const QString missingFile = tempPath(QStringLiteral("icons/gone.ico"));
    const QString missingFolder = tempPath(QStringLiteral("nowhere/gone.ico"));
    iconFile(QStringLiteral("a.ico"));
    c.List3->addItems({missingFile, missingFolder});
    // Retry checks the missing file again and shows the same box a second time; Cancel then stops,
    // so two prompts are recorded.
    dialogs().queue({Answer::button(vbRetry), Answer::button(vbCancel)});
    c.List3->setCurrentRow(0);
    ASSERT_EQ(dialogs().prompts().size(), 2);
    EXPECT_EQ(dialogs().last().title, QStringLiteral("  File Not Found "));
    EXPECT_EQ(dialogs().last().text,
              QStringLiteral("The following File---}}   \r\n") + missingFile +
                  QStringLiteral("\r\n Was not found at this Path. \r\n Possible condition you have moved this file "
                                 "sence your last search. \r\n Ether you can restore this file or do another search."));
    // The style adds Retry/Cancel buttons, the exclamation icon, and the second button (Cancel) as
    // the default.
    EXPECT_EQ(dialogs().last().style, vbRetryCancel + vbExclamation + vbDefaultButton2);

    dialogs().queue(Answer::button(vbCancel));
    // An entry whose folder does not exist gets a different title. Both entries are still in the
    // list after Cancel.
    c.List3->setCurrentRow(1);
    EXPECT_EQ(dialogs().last().title, QStringLiteral(" File Path Error Reported"));
    EXPECT_EQ(c.List3->count(), 2);
}

TEST_F(IconDropperTest, AnEntryThatCannotBeReadIsReportedByItsErrorNumber)
{
    // A folder named like an icon file cannot be read as a file. This gives error 75 in an OK-only
    // box, and the entry stays in the list.
    const QString folder = tempPath(QStringLiteral("icons/folder.ico"));
    ASSERT_TRUE(QDir().mkpath(folder));
    c.List3->addItem(folder);
    dialogs().queue(Answer::button(vbOK));
    c.List3->setCurrentRow(0);
    ASSERT_EQ(dialogs().prompts().size(), 1);
    EXPECT_EQ(dialogs().last().text, QStringLiteral("Error number 75  |  Path/File access error"));
    EXPECT_EQ(dialogs().last().style, vbOKOnly);
    EXPECT_TRUE(dropper->iconPicture().isNull());
    EXPECT_EQ(c.List3->count(), 1);
}

TEST_F(IconDropperTest, OpeningAnIconFileFillsTheImageAndCancelKeepsIt)
{
    const QString icon = iconFile(QStringLiteral("open.ico"));
    dialogs().queue({Answer::text(icon), Answer::cancel()});
    // The first click answers the open-file dialog with the icon path. The second click is
    // cancelled and must leave the shown icon as it was.
    c.cmdIISB->click();
    EXPECT_EQ(dialogs().last().file.initialDir, programPath(QStringLiteral("Duvuzivudi")));
    EXPECT_EQ(dialogs().last().file.filter, QStringLiteral("Icon Files (*.ico)|*.ico|Cur Files (*.cur)|*.cur|"));
    const QImage shown = dropper->iconPicture();
    EXPECT_EQ(shown.size(), QSize(16, 16));
    c.cmdIISB->click();
    EXPECT_EQ(dropper->iconPicture(), shown);
}

TEST_F(IconDropperTest, PromptWithoutAKnownListOnlyBeepsAndStillAnswers)
{
    // With SPPListSource 0 the prompt has no list to describe, so Form_Load leaves the message
    // empty. The title is 34 spaces followed by the words, Remove is the default, and a click
    // still records its answer.
    SPPListSource = 0;
    frmSPPRespnces prompt;
    prompt.Form_Load(QStringLiteral("/some/path.ico"));
    EXPECT_TRUE(prompt.Label1->text().isEmpty());
    EXPECT_EQ(prompt.windowTitle(), QString(34, QLatin1Char(' ')) + QStringLiteral("Invalid Picture Format"));
    EXPECT_TRUE(prompt.cmdSpecRsponces[kSppRemove]->isDefault());
    prompt.cmdSpecRsponces[kSppRecycle]->click();
    EXPECT_EQ(prompt.answer(), kSppRecycle);
}

// These members are built after the base fixture's controls. palette is declared before side
// because side takes the palette and the action when it is built.
class SidePanelToggleTest : public IconDropperTest {
  protected:
    QAction showPaintTools;
    ToolPalette palette{c, nullptr};
    SidePanelView side{c, palette, &showPaintTools};
};

TEST_F(SidePanelToggleTest, TwoTogglesRestoreEveryControlAndTheCurrentToolsPage)
{
    palette.startUp();
    QList<QPoint> before;
    const QList<QWidget *> controls{c.Picture5, c.cmdIISB, c.lblNeeds[5], c.Command6,
                                    c.Image1,   c.List3,   c.cmdIICHolder};
    for (QWidget *control : controls)
        before << control->pos();
    side.Command5_Click();
    EXPECT_TRUE(side.iconDropperShown());
    EXPECT_TRUE(showPaintTools.isEnabled());
    // Tool 4 is chosen while the dropper shows. The second toggle must bring the paint tools back
    // on that tool's page.
    palette.ImageBttun_Click(4); // the airbrush is chosen while the dropper shows
    side.Command5_Click();
    for (int i = 0; i < controls.size(); ++i)
        EXPECT_EQ(controls[i]->pos(), before[i]) << i;
    // -3495 twips at 15 twips per pixel is -233 pixels.
    EXPECT_EQ(c.Frame1->x(), -233); // the airbrush page, -3495 twips
    EXPECT_FALSE(showPaintTools.isEnabled());
}

TEST_F(SidePanelToggleTest, IconSearchWhileSearchingOnlyAsksTheSearchToStop)
{
    // With the caption "Searching", a click sets chkSearchStop. The box is cleared in between so
    // that the Escape key is checked on its own.
    c.Command6->setText(QStringLiteral("Searching"));
    c.Command6->click();
    EXPECT_TRUE(c.chkSearchStop->isChecked());
    c.chkSearchStop->setChecked(false);
    QTest::keyClick(c.Command6, Qt::Key_Escape);
    EXPECT_TRUE(c.chkSearchStop->isChecked());
}

TEST_F(SidePanelToggleTest, MovingOverTheDroppersControlsShowsTheirHints)
{
    HintBar hints(c.lblHlp);
    dropper->addHints(hints);
    side.showIconDropper();
    // The client has to be shown and exposed before mouse moves reach the controls.
    client.resize(632, 420);
    client.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&client));
    const std::pair<QWidget *, const char *> cases[] = {
        {c.Command5, "  Toggle between the Icon Dropper and the Paint Tools   "},
        {c.List3->viewport(), "  Shows your available Icons you found in your Icon search.       Click or scroll with "
                              "the arrow keys.    "},
        {c.Image1, "  Shows the Current Icon in the ListBox.    Drag and drop the Icons to your Pictures.  "},
        {c.cmdIISB, "  Click here to open an icon file "},
        {c.cmdIICHolder, "  Click here to Show the Icon Bar you can place up to 500 of your favorite Icons here.  "},
        {c.Command6, "  Click here to search your system for available Icons  "},
    };
    for (const auto &[control, hint] : cases) {
        // Clearing the caption before each move means a hint left by the previous control cannot
        // pass the check.
        c.lblHlp->setCaption({});
        QTest::mouseMove(control, QPoint(3, 3));
        EXPECT_EQ(c.lblHlp->caption(), QLatin1String(hint)) << control->objectName().toStdString();
    }
}

} // namespace
} // namespace orv::test
