/*
 * Drives the colour bar's swatches with real mouse, drag, key and menu events, then compares a
 * snapshot of everything its commands can touch with an expected snapshot. The fixture builds the
 * design controls on a shown client, a five-item replace menu and the bar. It then gives each of
 * the 27 swatches its own colour, so any effect shows which swatch it came from. Table tests reset
 * the swatches, the dirty flag, the popup flag and the undo history before each case, so no case
 * sees another's leftovers. The replace tests call the menu handler directly with a chosen active
 * panel and then check the picture, the undo stacks and the panel value.
 */
#include "designer/ui/ColorBar.h"
#include "designer/ColorBarDefaults.h"
#include "designer/PaintTools.h"
#include "designer/PaletteColorDrag.h"
#include "designer/UndoStore.h"
#include "designer/ui/ControlDrag.h"
#include "designer/ui/DesignControls.h"
#include "platform/Canvas.h"
#include "platform/Settings.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/VbLabel.h"
#include "platform/ui/VbShape.h"
#include "support/PlatformFixture.h"

#include <QCheckBox>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace orv::test {
namespace {

// Swatch i holds a colour of its own, so every effect shows which swatch it came from.
BgrColor swatch(int i)
{
    // The index is added to the lowest byte. For example, swatch(0) is 0x102030 and swatch(26) is
    // 0x10204A, so the 27 indexes never collide.
    return BgrColor(quint32(0x102030 + i));
}

// What the colour bar's commands can change.
struct BarState {
    // Swatch 0 is the drawing colour and swatch 26 is the replacer. The fills and the outline
    // colours are where the tests expect those two swatches to be copied.
    BgrColor drawing, replacer, topFill, bottomFill, outlineBack, outlineBorder;
    BgrColor upperText, lowerText, lowerStrip, upperStrip;
    // Pixels sampled from the two strip pictures, so a strip command is seen in the image and not
    // only in the label's back colour.
    QRgb lowerStripPixel = 0, upperStripPixel = 0;
    bool dirty = false;
    // True when the end-label undo stack holds at least one entry, which only strip commands are
    // expected to create.
    bool endLabelUndo = false;
    // Copy of PopupPending. The fixture sets it to -1, so a command that resets it to 0 shows up
    // as a difference.
    int popupPending = 0;

    // The defaulted equality compares every field, so one EXPECT_EQ on two snapshots fails on any
    // single difference.
    friend bool operator==(const BarState &, const BarState &) = default;
};

// googletest calls this to print a failing BarState. Colours print in hex, so the swatch index can
// be read from the low byte.
void PrintTo(const BarState &s, std::ostream *os)
{
    *os << std::hex << "drawing " << s.drawing.value << " replacer " << s.replacer.value << " fills " << s.topFill.value
        << "/" << s.bottomFill.value << " outline " << s.outlineBack.value << "/" << s.outlineBorder.value << " text "
        << s.upperText.value << "/" << s.lowerText.value << " strips " << s.lowerStrip.value << "/"
        << s.upperStrip.value << " pixels " << s.lowerStripPixel << "/" << s.upperStripPixel << " dirty " << s.dirty
        << " undo " << s.endLabelUndo << " popup " << s.popupPending;
}

class ColorBarTest : public PlatformFixture {
  protected:
    // The undo store and the paint tool state are reached through free functions rather than owned
    // by the fixture. They are reset first so a previous test cannot leak into this one.
    ColorBarTest()
    {
        undoStore().ClearUndoHistory();
        paintToolState() = PaintToolState{};
        client.resize(kMainClientWidth / 15, kMainClientHeight / 15);
        createDesignControls(c, &client);
        // mnuSpraybars_Click takes an item index. The tests use 0 for the bottom picture, 2 for
        // the top picture and 4 for Cancel, with the "-" entries filling indexes 1 and 3, so this
        // order must not change.
        for (const char *caption :
             {"Replace colors in bottom picture", "-", "Replace colors in top picture", "-", "Cancel"})
            menu.addAction(QString::fromLatin1(caption));
        // The bar is built only after the controls and the menu exist, since it is given both.
        bar = std::make_unique<ColorBar>(c, &menu);
        for (int i = 0; i < 27; ++i)
            c.lblDrwcolor[size_t(i)]->setBackColor(swatch(i));
        // -1 is a value no command writes, so a reset to 0 is visible in state().
        paintToolState().PopupPending = -1;
        client.show();
    }
    // Resets the shared tool state again so the next fixture starts from defaults whatever this
    // test did.
    ~ColorBarTest() override { paintToolState() = PaintToolState{}; }

    // Reads the snapshot from the live widgets, images, undo store and tool state. Call it both
    // before an action and after it.
    BarState state()
    {
        BarState s;
        s.drawing = c.lblDrwcolor[0]->backColor();
        s.replacer = c.lblDrwcolor[26]->backColor();
        s.topFill = c.picTpictureB->canvas().fillColor();
        s.bottomFill = c.picDPictureB->canvas().fillColor();
        s.outlineBack = c.shpPBrh[0]->backColor();
        s.outlineBorder = c.shpPBrh[1]->borderColor();
        // The two brush outlines must always agree, so every snapshot checks that. Only outline
        // 0's back colour and outline 1's border colour are stored.
        EXPECT_EQ(c.shpPBrh[0]->backColor(), c.shpPBrh[1]->backColor());
        EXPECT_EQ(c.shpPBrh[0]->borderColor(), c.shpPBrh[1]->borderColor());
        s.upperText = c.lbl1[0]->foreColor();
        s.lowerText = c.lbl1[1]->foreColor();
        s.lowerStrip = c.lbl1[4]->backColor();
        s.upperStrip = c.lbl1[5]->backColor();
        // The lower strip is sampled at its far corner (262, 21) and the upper strip at (0, 0), so
        // only a fill covering the whole 263×22 image matches both.
        s.lowerStripPixel = c.pic[4]->image().pixel(262, 21);
        s.upperStripPixel = c.pic[5]->image().pixel(0, 0);
        s.dirty = c.DirtyFlag;
        s.endLabelUndo = !undoStore().isEmpty(UndoStack::EndLabel);
        s.popupPending = paintToolState().PopupPending;
        return s;
    }

    // Drops the data of a drag on swatch i; whether the swatch took it.
    bool drop(QMimeData *dragData, int index)
    {
        // Takes ownership of the mime data, so it stays alive through both events and is freed on
        // return.
        std::unique_ptr<QMimeData> data(dragData);
        QWidget *target = c.lblDrwcolor[size_t(index)];
        // Both events go straight to the swatch. The result is true only if it accepted the enter
        // and the drop, so a refusal at either step counts as refusing the drag.
        QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        QDropEvent event(QPointF(2, 2), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
        return enter.isAccepted() && event.isAccepted();
    }

    QWidget client;
    DesignControls c;
    QMenu menu;
    std::unique_ptr<ColorBar> bar;
};

TEST_F(ColorBarTest, MouseDownTable)
{
    using Change = std::function<void(BarState &)>;
    // A left click on a saved colour is expected to set the drawing colour, both picture fills and
    // both outline colours.
    const auto drawing = [](int i) -> Change {
        return [i](BarState &s) { s.drawing = s.topFill = s.bottomFill = s.outlineBack = s.outlineBorder = swatch(i); };
    };
    // A right click sets the replacer and the outlines but leaves the picture fills alone.
    const auto replacer = [](int i) -> Change {
        return [i](BarState &s) { s.replacer = s.outlineBack = s.outlineBorder = swatch(i); };
    };
    // Shift+left recolours the lower title text, and the upper one only when both labels are
    // chosen. It dirties the design and clears PopupPending, but pushes no undo entry.
    const auto text = [](int i, bool both) -> Change {
        return [i, both](BarState &s) {
            s.lowerText = swatch(i);
            if (both)
                s.upperText = swatch(i);
            s.dirty = true;
            s.popupPending = 0;
        };
    };
    // Shift+right recolours the lower strip label, and the upper one only with both labels. Both
    // strip pictures are repainted even for one label, and an end-label undo entry is pushed.
    const auto strip = [](int i, bool both) -> Change {
        return [i, both](BarState &s) {
            s.lowerStrip = swatch(i);
            if (both)
                s.upperStrip = swatch(i);
            s.lowerStripPixel = s.upperStripPixel = swatch(i).toRgb();
            s.dirty = s.endLabelUndo = true;
            s.popupPending = 0;
        };
    };
    const Change nothing = [](BarState &) {};
    struct Case {
        const char *name;
        int index;
        Qt::MouseButton button;
        Qt::KeyboardModifiers keys;
        bool bothLabels;
        Change change;
    };
    // Index 26 is the replacer and 0 is the drawing colour. A left click or Shift click on 26 and
    // a right click on 0 change nothing. A right click on 26 sets the replacer to its own colour,
    // which still recolours the outlines. Ctrl combinations change nothing.
    const Case cases[] = {
        {"left on a saved colour", 7, Qt::LeftButton, {}, true, drawing(7)},
        {"left on the last saved colour", 25, Qt::LeftButton, {}, true, drawing(25)},
        {"left on the replacer", 26, Qt::LeftButton, {}, true, nothing},
        {"right on a saved colour", 1, Qt::RightButton, {}, true, replacer(1)},
        {"right on the replacer", 26, Qt::RightButton, {}, true, replacer(26)},
        {"right on the drawing colour", 0, Qt::RightButton, {}, true, nothing},
        {"shift left, both labels", 3, Qt::LeftButton, Qt::ShiftModifier, true, text(3, true)},
        {"shift left, one label", 0, Qt::LeftButton, Qt::ShiftModifier, false, text(0, false)},
        {"shift left on the replacer", 26, Qt::LeftButton, Qt::ShiftModifier, true, nothing},
        {"shift right, both labels", 4, Qt::RightButton, Qt::ShiftModifier, true, strip(4, true)},
        {"shift right, one label", 0, Qt::RightButton, Qt::ShiftModifier, false, strip(0, false)},
        {"shift right on the replacer", 26, Qt::RightButton, Qt::ShiftModifier, true, nothing},
        {"ctrl left", 5, Qt::LeftButton, Qt::ControlModifier, true, nothing},
        {"shift ctrl right", 5, Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier, true, nothing},
    };
    for (const Case &tc : cases) {
        SCOPED_TRACE(tc.name);
        // Each case restores the swatches, the flags and the undo history, because earlier cases
        // recolour swatches and push undo entries.
        undoStore().ClearUndoHistory();
        for (int i = 0; i < 27; ++i)
            c.lblDrwcolor[size_t(i)]->setBackColor(swatch(i));
        c.DirtyFlag = false;
        paintToolState().PopupPending = -1;
        // Opt3 chooses whether text and strip commands reach both labels or only the lower one.
        c.Opt3->setChecked(tc.bothLabels);
        // The expectation is the snapshot before the click, edited by the case's change. Untouched
        // fields must therefore stay exactly as they were.
        BarState expected = state();
        tc.change(expected);
        QTest::mousePress(c.lblDrwcolor[size_t(tc.index)], tc.button, tc.keys);
        QTest::mouseRelease(c.lblDrwcolor[size_t(tc.index)], tc.button, tc.keys);
        // A right release on the replacer opens the replace menu (see the next test), so it is
        // hidden before the next case.
        menu.hide();
        EXPECT_EQ(state(), expected);
    }
}

TEST_F(ColorBarTest, StripColourPushesTheLowerStripBeforePainting)
{
    // One red pixel makes the strip differ from its initial image, so the check shows the pushed
    // copy was taken before the repaint.
    c.pic[4]->canvas().pset(QPointF(15, 15), BgrColor(0x0000FF));
    const QImage before = c.pic[4]->image();
    QTest::mousePress(c.lblDrwcolor[9], Qt::RightButton, Qt::ShiftModifier);
    EXPECT_EQ(undoStore().PopUndoEndLabel(), before);
}

TEST_F(ColorBarTest, RightReleaseOnTheReplacerOpensTheReplaceMenu)
{
    // A right click on swatch 25 must not open the menu, so only the replacer's release does.
    QTest::mouseClick(c.lblDrwcolor[25], Qt::RightButton);
    EXPECT_FALSE(menu.isVisible());
    QTest::mouseClick(c.lblDrwcolor[26], Qt::RightButton);
    EXPECT_TRUE(menu.isVisible());
    menu.hide();
}

struct ReplaceCase {
    int item;
    bool top;
};

// Parameterised by menu item: 0 replaces in the bottom picture and 2 in the top one.
class ReplaceColoursTest : public ColorBarTest, public ::testing::WithParamInterface<ReplaceCase> {};

TEST_P(ReplaceColoursTest, ReplacesExactlyTheDrawingColourAndCanBeUndone)
{
    const ReplaceCase rc = GetParam();
    PictureBox *target = rc.top ? c.picTpictureB : c.picDPictureB;
    PictureBox *other = rc.top ? c.picDPictureB : c.picTpictureB;
    // nearOld is one unit off in one channel and must survive, which proves the match is exact.
    const BgrColor old(0x0000FF), replacement(0xFF0000), nearOld(0x0000FE);
    c.lblDrwcolor[0]->setBackColor(old);
    c.lblDrwcolor[26]->setBackColor(replacement);
    // Both pictures get the same pixels, so a replacement in the wrong picture would show in the
    // untouched check.
    for (PictureBox *picture : {target, other}) {
        picture->canvas().pset(QPointF(3, 4), old);
        picture->canvas().pset(QPointF(200, 250), old);
        picture->canvas().pset(QPointF(5, 5), nearOld);
    }
    const QImage original = target->image();
    const QImage untouched = other->image();
    // ActivePanel starts at the opposite of the value checked at 234, so the test sees the command
    // set it.
    paintToolState().ActivePanel = rc.top ? 0 : -1;

    bar->mnuSpraybars_Click(rc.item);

    QImage expected = original;
    expected.setPixel(3, 4, replacement.toRgb());
    expected.setPixel(200, 250, replacement.toRgb());
    EXPECT_EQ(target->image(), expected);
    EXPECT_EQ(other->image(), untouched);
    EXPECT_TRUE(c.DirtyFlag);
    EXPECT_EQ(paintToolState().ActivePanel, rc.top ? -1 : 0);
    const UndoStack stack = rc.top ? UndoStack::Top : UndoStack::Bottom;
    // Only the replaced picture's stack gets an entry, and popping it gives back the picture as it
    // was before.
    EXPECT_TRUE(undoStore().isEmpty(rc.top ? UndoStack::Bottom : UndoStack::Top));
    EXPECT_EQ(undoStore().pop(stack), original);
}

INSTANTIATE_TEST_SUITE_P(Pictures, ReplaceColoursTest, ::testing::Values(ReplaceCase{0, false}, ReplaceCase{2, true}));

TEST_F(ColorBarTest, ReplacingAColourByItselfStillPushesAndDirties)
{
    // With the replacer equal to the drawing colour, the picture cannot change, but the command
    // must still push undo and set the dirty flag.
    c.lblDrwcolor[26]->setBackColor(c.lblDrwcolor[0]->backColor());
    c.picDPictureB->canvas().pset(QPointF(1, 1), c.lblDrwcolor[0]->backColor());
    const QImage original = c.picDPictureB->image();
    bar->mnuSpraybars_Click(0);
    EXPECT_EQ(c.picDPictureB->image(), original);
    EXPECT_TRUE(c.DirtyFlag);
    EXPECT_FALSE(undoStore().isEmpty(UndoStack::Bottom));
}

TEST_F(ColorBarTest, CancelItemChangesNothing)
{
    c.picDPictureB->canvas().pset(QPointF(1, 1), c.lblDrwcolor[0]->backColor());
    const QImage bottom = c.picDPictureB->image();
    // Item 4 is Cancel: no repaint, no dirty flag and no undo entry on either stack.
    bar->mnuSpraybars_Click(4);
    EXPECT_EQ(c.picDPictureB->image(), bottom);
    EXPECT_FALSE(c.DirtyFlag);
    EXPECT_TRUE(undoStore().isEmpty(UndoStack::Bottom));
    EXPECT_TRUE(undoStore().isEmpty(UndoStack::Top));
}

TEST_F(ColorBarTest, CustomColourBecomesTheDrawingColourAndCancelKeepsAll)
{
    const BarState before = state();
    // The colour dialog must be seeded with the current drawing colour, swatch(0). Cancelling it
    // leaves every field as it was.
    dialogs().queue(Answer::cancel());
    QTest::mouseClick(c.Command7, Qt::LeftButton);
    EXPECT_EQ(state(), before);
    ASSERT_EQ(dialogs().prompts().size(), 1);
    EXPECT_EQ(dialogs().last().color, swatch(0));

    // A chosen colour becomes the drawing colour, both fills and both outline colours. The
    // replacer and text colours stay as they were.
    dialogs().queue(Answer::color(BgrColor(0x00FF80)));
    bar->Command7_Click();
    BarState expected = before;
    expected.drawing = expected.topFill = expected.bottomFill = BgrColor(0x00FF80);
    expected.outlineBack = expected.outlineBorder = BgrColor(0x00FF80);
    EXPECT_EQ(state(), expected);
}

TEST_F(ColorBarTest, DropsOnSavedColours)
{
    // A plain label whose name looks like a palette cell is still an ordinary control drag: it is
    // accepted with one beep and changes nothing.
    QLabel namedLikeACell;
    namedLikeACell.setObjectName(QStringLiteral("lbl2_12"));
    using DragData = std::function<QMimeData *()>;
    // Builds the drag data lazily, so each case creates fresh mime data that drop() then owns.
    const auto control = [](const QWidget *source, std::optional<BgrColor> color = {}) -> DragData {
        return [source, color] { return controlDragData(*source, color); };
    };
    const auto palette = [](const char *name, int cell, BgrColor color) -> DragData {
        return [=] { return paletteColorDragData({QString::fromLatin1(name), cell, color}); };
    };
    struct Case {
        const char *name;
        DragData data;
        int index;
        std::optional<Answer> answer;
        bool accepted;
        BgrColor expected;
        int beeps;
    };
    const BgrColor chosen(0x336699), carried(0x996633);
    // Dragging Label5 (the X) onto a saved colour opens a colour dialog seeded with that swatch's
    // colour. On 0 or 26 the drop is accepted but ignored. Palette cells and the mixer carry a
    // colour that only saved swatches 1–25 take. Other labels are accepted with a beep, and a
    // non-label is refused silently.
    const Case cases[] = {
        {"X on a saved colour", control(c.Label5), 3, Answer::color(chosen), true, chosen, 0},
        {"X, dialog cancelled", control(c.Label5), 3, Answer::cancel(), true, swatch(3), 0},
        {"X on the drawing colour", control(c.Label5), 0, {}, true, swatch(0), 0},
        {"X on the replacer", control(c.Label5), 26, {}, true, swatch(26), 0},
        {"palette cell", palette("lbl2", 12, carried), 25, {}, true, carried, 0},
        {"palette cell on the replacer", palette("lbl2", 12, carried), 26, {}, true, swatch(26), 0},
        {"palette cell on the drawing colour", palette("lbl2", 12, carried), 0, {}, true, swatch(0), 0},
        {"mixer", palette("lblCp", -1, carried), 1, {}, true, carried, 0},
        {"a label named like a cell", control(&namedLikeACell, carried), 2, {}, true, swatch(2), 1},
        {"another label", control(c.lbl1[0], carried), 2, {}, true, swatch(2), 1},
        {"not a label", control(c.Command7, carried), 2, {}, false, swatch(2), 0},
    };
    for (const Case &tc : cases) {
        SCOPED_TRACE(tc.name);
        dialogs().clear();
        if (tc.answer)
            dialogs().queue(*tc.answer);
        const int beepsBefore = sound().beeps();
        EXPECT_EQ(drop(tc.data(), tc.index), tc.accepted);
        EXPECT_EQ(sound().beeps() - beepsBefore, tc.beeps);
        EXPECT_EQ(c.lblDrwcolor[size_t(tc.index)]->backColor(), tc.expected);
        EXPECT_EQ(dialogs().prompts().size(), tc.answer ? 1 : 0);
        if (tc.answer) {
            EXPECT_EQ(dialogs().last().color, swatch(tc.index));
        }
        // Restores the swatch so a later case on the same index starts from its own colour.
        c.lblDrwcolor[size_t(tc.index)]->setBackColor(swatch(tc.index));
    }
    EXPECT_FALSE(c.DirtyFlag);
    // No drop dirties the design or writes the saved colours under "CCF", the section rldColor
    // reads.
    EXPECT_TRUE(settings().all(QStringLiteral("CCF")).isEmpty());
}

TEST_F(ColorBarTest, MovingOverTheBarHidesTheBrushOutlinesAndShowsItsHint)
{
    const struct {
        int index;
        const char *hint;
    } cases[] = {
        {0, "Shows the current drawing color for all painting operations "},
        {13, "Left click(DrawingColor) Right click(ReplacerColor) sets one of 25 saved colors, Drop the X on any box "
             "to pick a custom color"},
        {26, "Shows the current replacer color"},
    };
    for (const auto &tc : cases) {
        SCOPED_TRACE(tc.index);
        // The outlines are shown before each move so that hiding them is observable.
        for (VbShape *outline : c.shpPBrh)
            outline->show();
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(c.lblDrwcolor[size_t(tc.index)], &move);
        EXPECT_EQ(c.lblHlp->caption(), QString::fromLatin1(tc.hint));
        for (VbShape *outline : c.shpPBrh)
            EXPECT_FALSE(outline->isVisible());
    }
}

TEST_F(ColorBarTest, KeyUpWithoutModifiersRestoresTheFillColour)
{
    const struct {
        Qt::KeyboardModifiers keys;
        bool restored;
    } cases[] = {{{}, true}, {Qt::ShiftModifier, false}, {Qt::ControlModifier, false}, {Qt::AltModifier, false}};
    for (const auto &tc : cases) {
        SCOPED_TRACE(int(tc.keys));
        // Both fills are first set to a colour no swatch has, so a restore is visible.
        for (PictureBox *picture : {c.picTpictureB, c.picDPictureB})
            picture->canvas().setFillColor(BgrColor(0xABCDEF));
        bar->windowKeyUp(Qt::Key_A, tc.keys);
        const BgrColor expected = tc.restored ? swatch(0) : BgrColor(0xABCDEF);
        EXPECT_EQ(c.picTpictureB->canvas().fillColor(), expected);
        EXPECT_EQ(c.picDPictureB->canvas().fillColor(), expected);
    }
}

TEST_F(ColorBarTest, ReloadTakesEachStoredColourToItsOwnSwatch)
{
    // "CCF" keys are swatch indexes and values are decimal BGR numbers: "255" becomes 0xFF in
    // swatch 0 and "65280" becomes 0xFF00 in swatch 20. Every other swatch keeps its default.
    settings().save(QStringLiteral("CCF"), QStringLiteral("0"), QStringLiteral("255"));
    settings().save(QStringLiteral("CCF"), QStringLiteral("20"), QStringLiteral("65280"));
    bar->rldColor();
    ColorBarColors expected = defaultColorBar();
    expected[0] = BgrColor(0xFF);
    expected[20] = BgrColor(0xFF00);
    EXPECT_EQ(bar->colors(), expected);
}

} // namespace
} // namespace orv::test
