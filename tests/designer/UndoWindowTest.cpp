/*
 * Drives the designer's undo menu commands against real design controls, the shared undo store and
 * the paint tool state. mnuundoF_Click takes an index: 0 undoes one step on the top or bottom
 * panel, depending on ActivePanel, and 4 does so on the end label; 1, 2 and 5 open the modal
 * frmPicundo window for the top, bottom and end-label stacks. The window is scripted through
 * answerWith, which clicks thumbnails and then OK (Command2_Click) or Cancel (Command1_Click).
 * Each test then checks the panel pictures, the store entries, DirtyFlag, PopupPending, and how
 * often the undo sound named in the registry was played.
 */
#include "designer/ui/UndoCommands.h"

#include "designer/PaintTools.h"
#include "designer/UndoStore.h"
#include "designer/ui/DesignControls.h"
#include "designer/ui/frmPicundo.h"
#include "platform/Canvas.h"
#include "platform/Registry.h"
#include "platform/Units.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/VbLabel.h"
#include "platform/ui/VbShape.h"
#include "support/PlatformFixture.h"

#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QWidget>

namespace orv {
namespace {

// Colours as they read back from an RGB32 image, compared with the centre pixels of panels and
// thumbnails.
const QColor kRedPixel(255, 0, 0), kGreenPixel(0, 255, 0), kBluePixel(0, 0, 255), kGreyPixel(90, 90, 90);

QImage solid(QSize size, const QColor &color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

QColor colourOf(const QImage &image)
{
    // Reads the centre pixel; a null image gives an invalid QColor, which the tests compare with
    // QColor() to mean an empty slot.
    return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}

struct StackCase {
    const char *name;
    UndoStack stack;
    int activePanel;
    int undoIndex; // the one-step command
    int moreIndex; // the window command
};

// Top and bottom share the one-step index 0 and are told apart by ActivePanel: -1 for the top
// panel and 0 for the bottom one.
const StackCase kStackCases[] = {
    {"top", UndoStack::Top, -1, 0, 1},
    {"bottom", UndoStack::Bottom, 0, 0, 2},
    {"end label", UndoStack::EndLabel, -1, 4, 5},
};

class UndoWindowTest : public test::PlatformFixture {
  protected:
    UndoWindowTest()
    {
        createDesignControls(controls, &client);
        // The store and the tool state are process-wide, so both are reset here and again in the
        // destructor to keep the tests independent.
        undoStore().ClearUndoHistory();
        paintToolState() = PaintToolState{};
        // The undo sound is looked up through this registry value; undoSounds counts the sound
        // calls that played this file.
        undoWave = writeFile(programPath("ASounds/undo.wav"), "RIFF");
        registry().setValue("HKEY_USERS\\.Default\\AppEvents\\Schemes\\Apps\\Orvanta\\Undo\\.current", {}, undoWave);
    }
    ~UndoWindowTest() override
    {
        undoStore().ClearUndoHistory();
        paintToolState() = PaintToolState{};
    }

    PictureBox *panelOf(UndoStack stack) const
    {
        // The end label's entries restore onto pic[4], and pic[5] receives the same picture, which
        // is why paintPanel paints both.
        return stack == UndoStack::Top      ? controls.picTpictureB
               : stack == UndoStack::Bottom ? controls.picDPictureB
                                            : controls.pic[4];
    }
    QSize sizeOf(UndoStack stack) const { return panelOf(stack)->image().size(); }
    QColor panelColour(UndoStack stack) const { return colourOf(panelOf(stack)->image()); }
    void paintPanel(UndoStack stack, const QColor &color)
    {
        panelOf(stack)->canvas().setPicture(solid(sizeOf(stack), color));
        if (stack == UndoStack::EndLabel)
            controls.pic[5]->canvas().setPicture(solid(sizeOf(stack), color));
    }
    void push(UndoStack stack, const QColor &color) { undoStore().push(stack, solid(sizeOf(stack), color)); }
    QColor entry(UndoStack stack, int position) const
    {
        // Position 0 is the newest entry, 1 the one before it.
        return colourOf(undoStore().imgUndo(UndoStore::newestSlot(stack) + position));
    }

    int undoSounds()
    {
        return int(std::count_if(sound().calls().begin(), sound().calls().end(),
                                 [this](const test::SoundCall &call) { return call.path == undoWave; }));
    }

    // Answers the undo window with what the test does in it.
    void answerWith(std::function<void(frmPicundo &)> act)
    {
        // The modal widget is cast to frmPicundo, the window that indices 1, 2 and 5 open.
        onModal([act = std::move(act)](QWidget *window) { act(*static_cast<frmPicundo *>(window)); });
    }

    QWidget client;
    DesignControls controls;
    UndoCommands commands{controls, &client};
    QString undoWave;
};

TEST_F(UndoWindowTest, OneStepUndoRestoresTheNewestEntryOfItsOwnStackOnly)
{
    for (const StackCase &c : kStackCases) {
        SCOPED_TRACE(c.name);
        undoStore().ClearUndoHistory();
        sound().clear();
        // Each case starts from an empty store, no sounds, a clean design and PopupPending -1, so
        // the checks below see only this undo's effects.
        controls.DirtyFlag = false;
        paintToolState().ActivePanel = c.activePanel;
        paintToolState().PopupPending = -1;
        // The other picture's stack must survive the undo.
        const UndoStack other = c.stack == UndoStack::Top ? UndoStack::Bottom : UndoStack::Top;
        push(other, kBluePixel);
        // The red entry is what the undo must bring back over the green panel.
        push(c.stack, kRedPixel);
        paintPanel(c.stack, kGreenPixel);

        commands.mnuundoF_Click(c.undoIndex);
        EXPECT_EQ(panelColour(c.stack), kRedPixel);
        if (c.stack == UndoStack::EndLabel) {
            EXPECT_EQ(colourOf(controls.pic[5]->image()), kRedPixel);
        }
        EXPECT_TRUE(undoStore().isEmpty(c.stack));
        EXPECT_EQ(entry(other, 0), kBluePixel);
        EXPECT_TRUE(controls.DirtyFlag);
        // The undo resets PopupPending from -1 to 0.
        EXPECT_EQ(paintToolState().PopupPending, 0);
        // Exactly one play of the undo file, for the one undo that restored a picture.
        EXPECT_EQ(undoSounds(), 1);

        // Nothing left: the panel stays, and no sound tells of an undo.
        paintPanel(c.stack, kGreenPixel);
        commands.mnuundoF_Click(c.undoIndex);
        EXPECT_EQ(panelColour(c.stack), kGreenPixel);
        EXPECT_EQ(undoSounds(), 1);
    }
}

TEST_F(UndoWindowTest, UndoOnAnEmptyStackLeavesTheDesignClean)
{
    paintToolState().ActivePanel = -1;
    // With ActivePanel -1, index 0 targets the empty top stack and 4 the empty end-label stack;
    // neither marks the design dirty or plays the sound.
    commands.mnuundoF_Click(0);
    commands.mnuundoF_Click(4);
    EXPECT_FALSE(controls.DirtyFlag);
    EXPECT_EQ(undoSounds(), 0);
}

TEST_F(UndoWindowTest, OkPutsTheChosenEntryBackAndKeepsTheReplacedPictureAsNewest)
{
    for (const StackCase &c : kStackCases) {
        SCOPED_TRACE(c.name);
        undoStore().ClearUndoHistory();
        controls.DirtyFlag = false;
        paintToolState() = PaintToolState{};
        paintToolState().ActivePanel = c.activePanel;
        push(c.stack, kRedPixel);
        push(c.stack, kGreenPixel);
        push(c.stack, kBluePixel);
        paintPanel(c.stack, kGreyPixel);
        // Three pushes put blue at newestSlot, green one slot on and red, the oldest, two slots
        // on.
        const int oldest = UndoStore::newestSlot(c.stack) + 2;

        answerWith([&](frmPicundo &window) {
            // The frame of the stack on view is expected at 4140 for every stack.
            EXPECT_EQ(window.frameLeft(int(c.stack)), 4140);
            // The thumbnails show the store as it is now.
            EXPECT_EQ(colourOf(window.imgUndo[size_t(oldest)]->pixmap().toImage()), kRedPixel);
            // Thumbnail 0 is the preview, which starts on the newest entry.
            EXPECT_EQ(colourOf(window.imgUndo[0]->pixmap().toImage()), kBluePixel);
            // Clicking the red thumbnail loads it into the preview and moves the highlight: its
            // label turns opaque in 0xFFFF00 while the newest entry's label becomes transparent.
            window.imgUndo_Click(oldest);
            EXPECT_EQ(colourOf(window.imgUndo[0]->pixmap().toImage()), kRedPixel);
            EXPECT_EQ(window.lblUndoo[size_t(oldest)]->foreColor(), BgrColor(0xFFFF00));
            EXPECT_FALSE(window.lblUndoo[size_t(oldest)]->isTransparent());
            EXPECT_TRUE(window.lblUndoo[size_t(oldest - 2)]->isTransparent());
            // OK puts red on the panel; the grey picture it replaced becomes the newest entry and
            // red leaves the stack, so blue follows grey.
            window.Command2_Click();
        });
        commands.mnuundoF_Click(c.moreIndex);

        EXPECT_EQ(panelColour(c.stack), kRedPixel);
        if (c.stack == UndoStack::EndLabel) {
            EXPECT_EQ(colourOf(controls.pic[5]->image()), kRedPixel);
        }
        EXPECT_EQ(entry(c.stack, 0), kGreyPixel);
        EXPECT_EQ(entry(c.stack, 1), kBluePixel);
        EXPECT_TRUE(controls.DirtyFlag);
        // PopupPending is reset to 0 here too, as after a one-step undo.
        EXPECT_EQ(paintToolState().PopupPending, 0);
        const frmPicundo &window = commands.window();
        // Once the window has closed, it reports no stack on view.
        EXPECT_FALSE(window.shownStack());
        // The highlight goes back to the newest thumbnail.
        EXPECT_FALSE(window.lblUndoo[size_t(UndoStore::newestSlot(c.stack))]->isTransparent());

        // The choice made in the window is itself one step that can be undone.
        commands.mnuundoF_Click(c.undoIndex);
        // Undoing the window's choice gives the grey picture back.
        EXPECT_EQ(panelColour(c.stack), kGreyPixel);
    }
}

TEST_F(UndoWindowTest, OkWithThePlaceholderInThePreviewChangesNothing)
{
    struct Case {
        const char *name;
        int entries;
        int clicked; // thumbnail position, -1 none
    };
    // An empty stack leaves the preview on its placeholder, and so does clicking thumbnail 6, an
    // empty slot because the top stack holds one entry.
    const Case cases[] = {{"empty stack", 0, -1}, {"empty slot", 1, 5}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        undoStore().ClearUndoHistory();
        sound().clear();
        for (int i = 0; i < c.entries; ++i)
            push(UndoStack::Top, kRedPixel);
        paintPanel(UndoStack::Top, kGreyPixel);

        answerWith([&](frmPicundo &window) {
            // The title is matched exactly, leading space included.
            EXPECT_EQ(window.windowTitle(), " Multiple Undo Top");
            if (c.clicked >= 0)
                window.imgUndo_Click(1 + c.clicked);
            const QImage preview = window.imgUndo[0]->pixmap().toImage();
            // The placeholder is a 270 × 270 white picture, and OK with it in the preview must
            // change nothing.
            EXPECT_EQ(preview.size(), QSize(270, 270));
            EXPECT_EQ(colourOf(preview), QColor(Qt::white));
            window.Command2_Click();
        });
        commands.mnuundoF_Click(1);

        EXPECT_EQ(panelColour(UndoStack::Top), kGreyPixel);
        EXPECT_EQ(entry(UndoStack::Top, 0), c.entries ? kRedPixel : QColor());
        EXPECT_EQ(entry(UndoStack::Top, 1), QColor());
        // Nothing was applied, so the design stays clean and no undo sound plays.
        EXPECT_FALSE(controls.DirtyFlag);
        EXPECT_EQ(undoSounds(), 0);
    }
}

TEST_F(UndoWindowTest, CancelLeavesPanelsAndStoreAsTheyWere)
{
    push(UndoStack::Bottom, kRedPixel);
    push(UndoStack::Bottom, kGreenPixel);
    paintPanel(UndoStack::Bottom, kGreyPixel);
    paintToolState().PopupPending = -1;

    // Slot 50 holds red, the older bottom entry, and Cancel discards that choice.
    answerWith([](frmPicundo &window) {
        window.imgUndo_Click(50);
        window.Command1_Click();
    });
    commands.mnuundoF_Click(2);

    EXPECT_EQ(panelColour(UndoStack::Bottom), kGreyPixel);
    EXPECT_EQ(entry(UndoStack::Bottom, 0), kGreenPixel);
    EXPECT_EQ(entry(UndoStack::Bottom, 1), kRedPixel);
    EXPECT_FALSE(controls.DirtyFlag);
    // PopupPending still goes from -1 to 0, though nothing was applied.
    EXPECT_EQ(paintToolState().PopupPending, 0);
    // The highlight returns to slot 49, the bottom's newest entry, and leaves slot 50.
    EXPECT_FALSE(commands.window().lblUndoo[49]->isTransparent());
    EXPECT_TRUE(commands.window().lblUndoo[50]->isTransparent());
}

TEST_F(UndoWindowTest, ThumbnailsOfAStackNotOnViewIgnoreClicks)
{
    push(UndoStack::Top, kRedPixel);
    push(UndoStack::Bottom, kGreenPixel);
    frmPicundo &window = commands.window();
    // Prepared with -1, the window shows the top stack, so a click on bottom slot 50 must not
    // change the preview, move Shape2 or shift the highlight.
    window.PrepareUndoWindow(-1, false);
    window.Form_Activate();
    const QPoint shape2 = window.Shape2->pos();

    window.imgUndo_Click(50);
    EXPECT_EQ(colourOf(window.imgUndo[0]->pixmap().toImage()), kRedPixel);
    EXPECT_EQ(window.Shape2->pos(), shape2);
    EXPECT_FALSE(window.lblUndoo[49]->isTransparent());
}

TEST_F(UndoWindowTest, ScrollBarPagesTheStripAndEachShowingStartsAtTheFirstPage)
{
    frmPicundo &window = commands.window();
    // With 0 the window is prepared for the bottom stack, whose strip is picRoll[1], scrolled by
    // vscPic[1].
    window.PrepareUndoWindow(0, false);
    window.vscPic[1]->setValue(10);
    // Each scroll step moves the strip up by 1377 twips, so 10 steps give -13770, converted to
    // pixels with px.
    EXPECT_EQ(window.picRoll[1]->y(), px(-13770));
    // The last page still shows the last row of thumbnails.
    EXPECT_GE(window.picRoll[1]->y() + window.imgUndo[96]->geometry().bottom(), 0);
    // Thumbnail 96, the bottom stack's oldest, must still lie inside the visible frame
    // picFalses[1].
    EXPECT_LE(window.picRoll[1]->y() + window.imgUndo[96]->geometry().bottom(), window.picFalses[1]->height());

    window.Form_Activate();
    // Form_Activate scrolls the strip back to its top.
    EXPECT_EQ(window.picRoll[1]->y(), 0);
}

TEST_F(UndoWindowTest, UnloadAtExitPlaysCloseSecondaryAndEmptiesTheStore)
{
    const QString closeWave = writeFile(programPath("ASounds/closesec.wav"), "RIFF");
    // The close sound is found the same way as the undo sound, through its own registry value.
    registry().setValue("HKEY_USERS\\.Default\\AppEvents\\Schemes\\Apps\\Orvanta\\CloseSecondary\\.current", {},
                        closeWave);
    push(UndoStack::Top, kRedPixel);
    QPointer<frmPicundo> window = &commands.window();

    // Unloading the window plays that sound last and empties the top stack pushed above.
    EXPECT_TRUE(Forms::instance().unload(window));
    ASSERT_FALSE(sound().calls().isEmpty());
    EXPECT_EQ(sound().calls().last().path, closeWave);
    EXPECT_TRUE(undoStore().isEmpty(UndoStack::Top));
}

} // namespace
} // namespace orv
