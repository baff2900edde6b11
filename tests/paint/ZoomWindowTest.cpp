/*
 * Runs the zoom window as the designer opens it and checks what its magnifier, paint tools,
 * clipboard commands, floating paste boxes and selection look do. Each test calls open() from the
 * fixture; most then choose a tool by button code and act on srZoomedToppic or srZoomedBotpic with
 * moves and clicks. Closing the window hands the zoomed pictures back to the designer's
 * picTpictureB and picDPictureB, so the tests check results there, along with the undo store and
 * the stored settings. Which picture the select tool and the paste commands act on depends on the
 * pointer's last crossing, which is why the helpers move the pointer twice.
 */
#include "ZoomWindowFixture.h"
#include "designer/SyntheticMouse.h"
#include "designer/ui/PaintingState.h"
#include "designer/ui/PasteBoxes.h"
#include "designer/ui/StrokeStart.h"
#include "designer/ui/UndoCommands.h"
#include "paint/ZoomPowers.h"
#include "paint/ui/ZoomPasteBoxes.h"
#include "paint/ui/ZoomSelectionLookPage.h"
#include "paint/ui/ZoomToolControls.h"
#include "platform/ui/VbLabel.h"
#include "platform/ui/VbShape.h"
#include "support/EndFromOutside.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QScrollBar>

#include <vector>

namespace orv {
namespace {

constexpr int kSelectButton = 25;

// The power text as the option strip shows it: the text alone on the button face.
QImage powerTextArea(PictureBox *strip)
{
    // The power text sits in a 151 x 17 strip from x 1650 at the top of the option strip.
    return strip->image().copy(1650, 0, 151, 17).convertToFormat(QImage::Format_RGB32);
}
// Prints the text into a scratch box with the strip's font and background at the same spot, then
// cuts the same area, so the two images can be compared pixel for pixel.
QImage powerTextOf(const QString &text, PictureBox *strip)
{
    PictureBox box;
    box.resize(strip->size());
    // Pixel scale makes CurrentX and CurrentY below count in pixels.
    box.canvas().setScaleMode(ScaleMode::Pixels);
    box.canvas().setFont(strip->canvas().font());
    box.canvas().setBackColor(strip->canvas().backColor());
    box.canvas().cls();
    box.canvas().setCurrentX(1655);
    box.canvas().setCurrentY(1);
    box.canvas().print(text);
    return powerTextArea(&box);
}

class ZoomWindowTest : public test::ZoomWindowFixture {
  protected:
    void chooseSelectTool() { QTest::mouseClick(window->ImageBttun[kSelectButton], Qt::LeftButton); }
    // The select tool works on the picture the pointer crossed last (the first move only wakes the strip).
    void overPicture(PictureBox *picture)
    {
        QTest::mouseMove(picture, QPoint(5, 5));
        // The second move is the one the select tool takes as a crossing.
        QTest::mouseMove(picture, QPoint(6, 6));
    }
    // A select band dragged with the left button from one corner to the other.
    void band(PictureBox *picture, QPoint from, QPoint to)
    {
        QTest::mouseMove(picture, from);
        // The repeated move wakes the strip and then marks the picture, as magnify() does.
        QTest::mouseMove(picture, from);
        // sendMouse lets each move carry the held left button.
        test::sendMouse(picture, QEvent::MouseButtonPress, Qt::LeftButton, from);
        // The midpoint gives the band one move in between its corners.
        test::sendMouse(picture, QEvent::MouseMove, Qt::LeftButton, (from + to) / 2);
        test::sendMouse(picture, QEvent::MouseMove, Qt::LeftButton, to);
        test::sendMouse(picture, QEvent::MouseButtonRelease, Qt::LeftButton, to);
    }
    static QImage filledPicture(QSize size, Qt::GlobalColor colour)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }
};

TEST_F(ZoomWindowTest, OpeningHidesTheDesignerAndShowsBothPicturesOneToOneWithThePointer)
{
    open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Zoom"));
    // Opening hides the designer's window.
    EXPECT_FALSE(owner.isVisible());
    // Both pictures open at one to one: 270 x 270 at the top and 263 x 301 at the bottom.
    EXPECT_EQ(window->srZoomedToppic->size(), QSize(270, 270));
    EXPECT_EQ(window->srZoomedBotpic->size(), QSize(263, 301));
    EXPECT_EQ(window->srZoomedToppic->image(), controls.picTpictureB->image());
    EXPECT_EQ(window->srZoomedBotpic->image(), controls.picDPictureB->image());
    EXPECT_TRUE(paintToolState().is(PaintTool::Pointer));
    EXPECT_EQ(window->TopZoomed, 0);
    EXPECT_EQ(window->BottomZoomed, 0);
    // The scroll bar appears only once a picture is magnified.
    EXPECT_FALSE(window->hscZoom[1]->isVisible());
}

TEST_F(ZoomWindowTest, StoredPowerDecidesTheTickedItemAndClosingWritesTheTickedOne)
{
    // Non-numeric or out-of-range stored values, here "x", "0" and "5", fall back to item 1; "3"
    // ticks item 3.
    const std::pair<const char *, int> cases[] = {{"x", 1}, {"0", 1}, {"5", 1}, {"3", 3}};
    for (const auto &[value, item] : cases) {
        settings().save(QStringLiteral("CColors"), QStringLiteral("Zmpwr"), QLatin1String(value));
        open();
        EXPECT_TRUE(window->mnuZoom[size_t(item)]->isChecked()) << value;
        PictureBox *strip = window->toolControls().picPtTls;
        // The strip prints the power of the ticked item as text, and the text is checked against a
        // rendering of it.
        EXPECT_EQ(
            powerTextArea(strip),
            powerTextOf(item == 3 ? QStringLiteral("CurrentPower 12 X") : QStringLiteral("CurrentPower 4 X"), strip));
        window->close();
        // Closing stores the ticked item's number, so a bad stored value is replaced by "1".
        EXPECT_EQ(stored("CColors", "Zmpwr"), QString::number(item)) << value;
    }
}

TEST_F(ZoomWindowTest, ClosingWithoutAPressPutsThePicturesBackUnchangedAndKeepsNoUndoEntry)
{
    const QImage top = controls.picTpictureB->image();
    const QImage bottom = controls.picDPictureB->image();
    open();
    window->close();
    EXPECT_TRUE(owner.isVisible());
    // Closing hands the pointer back exactly once.
    EXPECT_EQ(pointerHandedBack, 1);
    // loaded() is null after the close.
    EXPECT_EQ(picScroll::loaded(), nullptr);
    EXPECT_EQ(controls.picTpictureB->image(), top);
    EXPECT_EQ(controls.picDPictureB->image(), bottom);
    // Nothing was pressed, so neither picture gets an undo entry.
    EXPECT_TRUE(undoStore().isEmpty(UndoStack::Top));
    EXPECT_TRUE(undoStore().isEmpty(UndoStack::Bottom));
    const char *expected[] = {"13", "13", "10", "12", "0", "13", "6", "3", "3", "0", "3", "0"};
    // The keys run from Zpbr1 to Zpbr12, so index i reads key i + 1.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(stored("Pboard", qPrintable(QStringLiteral("Zpbr%1").arg(i + 1))), QLatin1String(expected[i])) << i;
}

TEST_F(ZoomWindowTest, MagnifierClickZoomsTheTopPictureAtFourTimesAndScrollsToTheRectangle)
{
    open();
    chooseMagnifier();
    // Beyond e (200) the rectangle stops at a (133): the view starts at 133 x 2.02.
    magnify(window->srZoomedToppic, QPoint(250, 250));
    // -1 marks the top picture as zoomed.
    EXPECT_EQ(window->TopZoomed, -1);
    EXPECT_EQ(window->srZoomedToppic->size(), QSize(540, 540));
    // The scroll range is 270, the zoomed 540 less the 270 visible.
    EXPECT_EQ(window->hscZoom[1]->maximum(), 270);
    EXPECT_EQ(window->vscZoom[1]->maximum(), 270);
    EXPECT_EQ(window->hscZoom[1]->value(), 269);
    EXPECT_EQ(window->vscZoom[1]->value(), 269);
    EXPECT_TRUE(window->hscZoom[1]->isVisible());
    // The picture's position is the negative of the two scroll values.
    EXPECT_EQ(window->srZoomedToppic->pos(), QPoint(-269, -269));
    // Hard square pixels: the picture's pixel (10, 20) fills a 2 x 2 block.
    const QImage zoomed = window->srZoomedToppic->image();
    const QRgb source = controls.picTpictureB->image().pixel(10, 20);
    // At two times, the source pixel (10, 20) covers (20, 40) to (21, 41).
    EXPECT_EQ(zoomed.pixel(20, 40), source);
    EXPECT_EQ(zoomed.pixel(21, 41), source);
    // Scrolling moves the picture inside its frame.
    window->hscZoom[1]->setValue(100);
    EXPECT_EQ(window->srZoomedToppic->x(), -100);
}

TEST_F(ZoomWindowTest, AClickOnAPictureThePointerDidNotLastCrossDoesNotZoom)
{
    open();
    chooseMagnifier();
    QTest::mouseMove(window->srZoomedToppic, QPoint(100, 100));
    // A press on the bottom picture without a move over it first: ZoomPanel names the top.
    emit window->srZoomedBotpic->mouseDown(1, 0, 50, 50);
    // The press is ignored, and neither picture zooms.
    EXPECT_EQ(window->BottomZoomed, 0);
    EXPECT_EQ(window->TopZoomed, 0);
}

TEST_F(ZoomWindowTest, PowerChosenWhileZoomedAppliesToTheNextZoomAndZoomNormalUnzooms)
{
    open();
    chooseMagnifier();
    magnify(window->srZoomedToppic, QPoint(100, 100));
    ASSERT_EQ(window->srZoomedToppic->size(), QSize(540, 540));
    // Choosing a power while zoomed only marks it for the next zoom, so the size stays 540.
    window->mnuZoom[4]->trigger();
    EXPECT_EQ(window->srZoomedToppic->size(), QSize(540, 540));
    // Calling the menu's opening handler refreshes enabled states as opening the menu would;
    // mnuZoom[0] is enabled only while a picture is zoomed.
    window->mnuFileZoom_Opening();
    EXPECT_TRUE(window->mnuZoom[0]->isEnabled());
    window->mnuZoom[0]->trigger();
    EXPECT_EQ(window->TopZoomed, 0);
    EXPECT_EQ(window->srZoomedToppic->size(), QSize(270, 270));
    EXPECT_FALSE(window->hscZoom[1]->isVisible());
    window->mnuFileZoom_Opening();
    EXPECT_FALSE(window->mnuZoom[0]->isEnabled());
    magnify(window->srZoomedToppic, QPoint(100, 100));
    // The next zoom uses item 4: 2160 is 8 times 270.
    EXPECT_EQ(window->srZoomedToppic->size(), QSize(2160, 2160));
}

TEST_F(ZoomWindowTest, PaintingAtSixteenTimesReachesTheDesignerShrunkAndUndoable)
{
    settings().save(QStringLiteral("CColors"), QStringLiteral("Zmpwr"), QStringLiteral("4"));
    const QImage before = controls.picTpictureB->image();
    open();
    chooseMagnifier();
    // The bottom picture is magnified first, so that both pictures are zoomed when the session
    // closes.
    magnify(window->srZoomedBotpic, QPoint(30, 30));
    magnify(window->srZoomedToppic, QPoint(10, 10));
    ASSERT_EQ(window->srZoomedToppic->size(), QSize(2160, 2160));
    // A pen dot, then an 8 x 8 box over it on the magnified top picture: one
    // pixel of the real one.
    QTest::mouseClick(window->ImageBttun[1], Qt::LeftButton);
    QTest::mouseClick(window->srZoomedToppic, Qt::LeftButton, {}, QPoint(40, 80));
    // At 8 times, the box from (40, 80) to (47, 87) covers one real pixel: 40 / 8 = 5 and 80 / 8 =
    // 10, so it lands at (5, 10).
    window->srZoomedToppic->canvas().line(QPointF(40, 80), QPointF(47, 87), BgrColor(0x0000FF), LineShape::FilledBox);
    window->close();
    const QImage after = controls.picTpictureB->image();
    EXPECT_EQ(after.pixel(5, 10), qRgb(255, 0, 0));
    // The neighbours at (6, 10) and (5, 11) keep their old colour, so the shrink maps exactly 8 x
    // 8 blocks.
    EXPECT_EQ(after.pixel(6, 10), before.pixel(6, 10));
    EXPECT_EQ(after.pixel(5, 11), before.pixel(5, 11));
    // Both pictures were zoomed, only the top one painted: it alone keeps
    // the picture from before the session.
    EXPECT_EQ(undoStore().imgUndo(UndoStore::newestSlot(UndoStack::Top)), before);
    EXPECT_TRUE(undoStore().isEmpty(UndoStack::Bottom));
    // ActivePanel ends at -1 after the close.
    EXPECT_EQ(paintToolState().ActivePanel, -1);
}

// The magnifier's press on a designer picture opens the window; whatever the
// session paints, one Undo per picture takes it back to before the session.
TEST_F(ZoomWindowTest, OneUndoTakesEachPaintedPictureBackToBeforeTheSession)
{
    struct Case {
        const char *name;
        bool openedFromTop;
        // true paints the top picture and false the bottom one.
        std::vector<bool> paintedTop; // in painting order
    };
    const Case cases[] = {
        {"top, opened from the top", true, {true}},
        {"bottom, opened from the top", true, {false}},
        {"both, opened from the bottom", false, {true, false}},
    };
    const QImage top = controls.picTpictureB->image();
    const QImage bottom = controls.picDPictureB->image();
    // UndoCommands provides the designer's Undo menu command, so the test can call it directly.
    UndoCommands undo(controls, &owner);
    // A magnifier stroke on a designer picture opens the window through this opener, which runs
    // the fixture's open() and sets window.
    setZoomWindowOpener([this] { open(); });
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts again from the same pictures and an empty undo history.
        controls.picTpictureB->canvas().setPicture(top);
        controls.picDPictureB->canvas().setPicture(bottom);
        undoStore().ClearUndoHistory();
        QString magnifier = QStringLiteral("MAGNAFIF");
        // SelectTool takes a modifiable QString, so the name is held in a variable.
        paintToolState().SelectTool(magnifier);
        if (c.openedFromTop)
            BeginStrokeTop(*controls.picTpictureB);
        else
            BeginStrokeBottom(*controls.picDPictureB);
        // If the stroke did not run the opener, window stays null and the case stops here.
        ASSERT_NE(window, nullptr);
        for (const bool onTop : c.paintedTop) {
            PictureBox *picture = onTop ? window->srZoomedToppic : window->srZoomedBotpic;
            // Each painting magnifies its picture first, because paint tools act only on a
            // magnified picture.
            chooseMagnifier();
            magnify(picture, QPoint(10, 10));
            QTest::mouseClick(window->ImageBttun[5], Qt::LeftButton); // paint brush
            QTest::mouseMove(picture, QPoint(60, 60));
            QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(60, 60));
        }
        window->close();
        // Undo runs in reverse painting order, and each picture must be back to its start after
        // exactly one Undo.
        for (auto painted = c.paintedTop.rbegin(); painted != c.paintedTop.rend(); ++painted) {
            PictureBox *designPicture = *painted ? controls.picTpictureB : controls.picDPictureB;
            EXPECT_NE(designPicture->image(), *painted ? top : bottom);
            // ActivePanel picks which picture's stack the Undo uses: -1 for the top, 0 for the
            // bottom.
            paintToolState().ActivePanel = *painted ? -1 : 0;
            undo.mnuundoF_Click(0);
            EXPECT_EQ(designPicture->image(), *painted ? top : bottom);
        }
        EXPECT_EQ(controls.picTpictureB->image(), top);
        EXPECT_EQ(controls.picDPictureB->image(), bottom);
        // Nothing is left that would undo nothing.
        EXPECT_TRUE(undoStore().isEmpty(UndoStack::Top));
        EXPECT_TRUE(undoStore().isEmpty(UndoStack::Bottom));
    }
    // Clearing the opener keeps later tests from opening the window through a stroke.
    setZoomWindowOpener({});
}

TEST_F(ZoomWindowTest, PaintToolsActOnlyOnAMagnifiedPicture)
{
    open();
    const QImage before = window->srZoomedToppic->image();
    QTest::mouseClick(window->ImageBttun[1], Qt::LeftButton); // pen
    QTest::mouseClick(window->srZoomedToppic, Qt::LeftButton, {}, QPoint(50, 50));
    // Without magnification the pen leaves the picture and all painted flags untouched.
    EXPECT_EQ(window->srZoomedToppic->image(), before);
    EXPECT_EQ(window->TopPainted, 0);
    EXPECT_FALSE(controls.DirtyFlag);
    EXPECT_EQ(paintToolState().ZoomPainted, 0);

    chooseMagnifier();
    magnify(window->srZoomedToppic, QPoint(10, 10));
    QTest::mouseClick(window->ImageBttun[1], Qt::LeftButton);
    QTest::mouseClick(window->srZoomedToppic, Qt::LeftButton, {}, QPoint(50, 50));
    // The pen paints in the default drawing colour, black here, at the clicked point.
    EXPECT_EQ(window->srZoomedToppic->image().pixel(50, 50), qRgb(0, 0, 0));
    EXPECT_EQ(window->TopPainted, -1);
    EXPECT_TRUE(controls.DirtyFlag);
    EXPECT_EQ(paintToolState().ZoomPainted, -1) << "painting in the zoom window is remembered for the picture search";
}

// Looking closer is no change: zooming a picture in with the magnifier and
// back out leaves the design unchanged, so the picture search opened from
// here loads without asking to save.
TEST_F(ZoomWindowTest, ZoomingInAndOutWithTheMagnifierLeavesTheDesignUnchanged)
{
    open();
    chooseMagnifier();
    magnify(window->srZoomedToppic, QPoint(10, 10));
    EXPECT_EQ(window->TopZoomed, -1);
    QTest::mouseClick(window->srZoomedToppic, Qt::LeftButton, {}, QPoint(20, 20));
    // A second magnifier click on a zoomed picture unzooms it.
    EXPECT_EQ(window->TopZoomed, 0) << "a second click zooms back to normal";
    // Zooming in and out sets no dirty or painted flag.
    EXPECT_FALSE(controls.DirtyFlag);
    EXPECT_EQ(window->TopPainted, 0);
    EXPECT_EQ(paintToolState().ZoomPainted, 0);
}

TEST_F(ZoomWindowTest, BrushPressSquareIsOnePixelSmallerThanAMovesSquare)
{
    open();
    chooseMagnifier();
    magnify(window->srZoomedBotpic, QPoint(10, 10));
    QTest::mouseClick(window->ImageBttun[5], Qt::LeftButton); // paint brush
    PictureBox *picture = window->srZoomedBotpic;
    // An empty QImage turns the canvas all white, as the comment here notes, so every painted
    // pixel counts.
    picture->canvas().setPicture(QImage()); // all white
    // The box gathers every non-white pixel in the top-left 120 x 120 area.
    const auto paintedBox = [picture] {
        const QImage image = picture->image();
        QRect box;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 120; ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    box |= QRect(x, y, 1, 1);
        return box;
    };
    QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(40, 40));
    // A press paints an 18 x 18 square.
    EXPECT_EQ(paintedBox().size(), QSize(18, 18));
    QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(40, 40));
    picture->canvas().setPicture(QImage());
    QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(80, 80));
    // Clearing again after the press leaves only the square of the move that follows.
    picture->canvas().setPicture(QImage());
    QTest::mouseMove(picture, QPoint(80, 80));
    // A move paints a 19 x 19 square, one pixel more than the press.
    EXPECT_EQ(paintedBox().size(), QSize(19, 19));
    QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(80, 80));
}

TEST_F(ZoomWindowTest, BucketFillsOnlyTheInsideOfARing)
{
    // The ring's black border runs along x and y 20 and 40, with white inside and outside.
    QImage ring(270, 270, QImage::Format_RGB32);
    ring.fill(Qt::white);
    for (int y = 20; y <= 40; ++y)
        for (int x = 20; x <= 40; ++x)
            if (x == 20 || x == 40 || y == 20 || y == 40)
                ring.setPixel(x, y, qRgb(0, 0, 0));
    controls.picTpictureB->canvas().setPicture(ring);
    controls.lblDrwcolor[0]->setBackColor(BgrColor(0x00FF00));
    open();
    chooseMagnifier();
    magnify(window->srZoomedToppic, QPoint(10, 10));
    QTest::mouseClick(window->ImageBttun[2], Qt::LeftButton); // bucket
    // At two times, the click at (60, 60) is the real pixel (30, 30), inside the ring.
    QTest::mouseClick(window->srZoomedToppic, Qt::LeftButton, {}, QPoint(60, 60));
    window->close();
    const QImage after = controls.picTpictureB->image();
    EXPECT_EQ(after.pixel(30, 30), qRgb(0, 255, 0));
    // The fill stops at the ring, leaving the border black and the outside white.
    EXPECT_EQ(after.pixel(20, 30), qRgb(0, 0, 0));
    EXPECT_EQ(after.pixel(50, 50), qRgb(255, 255, 255));
}

TEST_F(ZoomWindowTest, FilledBoxFollowsTheBandAndIsDrawnInTheDrawingColourAtTheRelease)
{
    controls.lblDrwcolor[0]->setBackColor(BgrColor(0x00FF00));
    open();
    chooseMagnifier();
    magnify(window->srZoomedToppic, QPoint(10, 10));
    QTest::mouseClick(window->ImageBttun[9], Qt::LeftButton); // filled box
    PictureBox *picture = window->srZoomedToppic;
    const QImage before = picture->image();
    QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseMove(picture, QPoint(30, 25));
    QTest::mouseMove(picture, QPoint(40, 30));
    // While the button is held, the band is shown only as an overlay.
    EXPECT_TRUE(picture->hasOverlay());
    EXPECT_EQ(picture->image(), before); // the band is never drawn into the picture
    QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(40, 30));
    EXPECT_FALSE(picture->hasOverlay());
    // The box spans (20, 20) to (40, 30), so (30, 25) is filled and (50, 25) is not.
    EXPECT_EQ(picture->image().pixel(30, 25), qRgb(0, 255, 0));
    EXPECT_EQ(picture->image().pixel(50, 25), before.pixel(50, 25));
}

TEST_F(ZoomWindowTest, SelectBandIsCopiedAndCutThroughTheClipboard)
{
    open();
    const QImage original = window->srZoomedToppic->image();
    // Before any select press the commands act on the bottom picture, which has no band.
    window->mnuCutCopyPaste[1]->trigger();
    EXPECT_FALSE(clipboard().holdsPicture());

    chooseSelectTool();
    band(window->srZoomedToppic, QPoint(50, 40), QPoint(10, 80));
    // The corners are normalised and counted inclusive: x runs 10 to 50, so the width is 50 - 10 +
    // 1 = 41.
    EXPECT_EQ(window->selection->shpScale[0]->geometry(), QRect(10, 40, 41, 41));
    // The menu's opening handler refreshes which commands are enabled.
    window->mnuCCP_Opening();
    EXPECT_TRUE(window->mnuCutCopyPaste[1]->isEnabled());

    window->mnuCutCopyPaste[1]->trigger();
    ASSERT_TRUE(clipboard().holdsPicture());
    EXPECT_EQ(clipboard().picture().convertToFormat(QImage::Format_RGB32),
              original.copy(10, 40, 41, 41).convertToFormat(QImage::Format_RGB32));
    // Copying does not mark the design dirty.
    EXPECT_FALSE(controls.DirtyFlag);
    // Copy ends the rectangle: a Cut now has nothing to take.
    EXPECT_FALSE(window->selection->hasRectangle(0));
    EXPECT_TRUE(window->selection->shpScale[0]->isHidden());
    // With the clipboard cleared, a Cut that copied nothing would leave it empty.
    clipboard().clear();
    window->mnuCutCopyPaste[0]->trigger();
    EXPECT_FALSE(clipboard().holdsPicture());
    EXPECT_EQ(window->srZoomedToppic->image(), original);

    band(window->srZoomedToppic, QPoint(50, 40), QPoint(10, 80));
    // A fresh band of the same size, then Cut, takes the picture and marks the top picture as
    // painted.
    window->mnuCutCopyPaste[0]->trigger();
    EXPECT_TRUE(clipboard().holdsPicture());
    EXPECT_TRUE(controls.DirtyFlag);
    EXPECT_EQ(window->TopPainted, -1);
    window->close();
    const QImage after = controls.picTpictureB->image();
    // Cut whitens the band's area; both corners are white while pixels just outside it stay as
    // they were.
    EXPECT_EQ(after.pixel(10, 40), qRgb(255, 255, 255));
    EXPECT_EQ(after.pixel(50, 80), qRgb(255, 255, 255));
    EXPECT_EQ(after.pixel(51, 80), original.pixel(51, 80));
    EXPECT_EQ(after.pixel(9, 40), original.pixel(9, 40));
    // The top stack keeps the picture from before the cut.
    EXPECT_EQ(undoStore().imgUndo(UndoStore::newestSlot(UndoStack::Top)), original);
}

TEST_F(ZoomWindowTest, BandWhoseCornersShareARowIsOnePixelHigh)
{
    open();
    chooseSelectTool();
    band(window->srZoomedBotpic, QPoint(20, 30), QPoint(60, 30));
    // Both corners lie on row 30, so the band is 60 - 20 + 1 = 41 wide and 1 high.
    EXPECT_EQ(window->selection->shpScale[2]->geometry(), QRect(20, 30, 41, 1));
    window->mnuCutCopyPaste[1]->trigger();
    ASSERT_TRUE(clipboard().holdsPicture());
    EXPECT_EQ(clipboard().picture().size(), QSize(41, 1));
}

TEST_F(ZoomWindowTest, BandPastThePictureTakesOnlyThePartInside)
{
    open();
    const QImage original = window->srZoomedToppic->image(); // 270 x 270
    chooseSelectTool();
    // The band is cut at the picture's edge: 270 - 250 = 20 wide and 270 - 260 = 10 high.
    band(window->srZoomedToppic, QPoint(250, 260), QPoint(300, 320));
    window->mnuCutCopyPaste[0]->trigger();
    ASSERT_TRUE(clipboard().holdsPicture());
    EXPECT_EQ(clipboard().picture().convertToFormat(QImage::Format_RGB32),
              original.copy(250, 260, 20, 10).convertToFormat(QImage::Format_RGB32));
    // Cut whitens only the part of the band that lies inside the picture.
    EXPECT_EQ(window->srZoomedToppic->image().pixel(269, 269), qRgb(255, 255, 255));
    EXPECT_EQ(window->srZoomedToppic->image().pixel(249, 269), original.pixel(249, 269));

    // Wholly outside, a Copy leaves the clipboard empty rather than holding the last picture.
    band(window->srZoomedToppic, QPoint(280, 10), QPoint(300, 30));
    window->mnuCutCopyPaste[1]->trigger();
    EXPECT_FALSE(clipboard().holdsPicture());
}

TEST_F(ZoomWindowTest, PastedPictureFloatsCentredWithNineHandlesAndEnterPutsItDown)
{
    open();
    chooseSelectTool();
    clipboard().setPicture(filledPicture(QSize(100, 60), Qt::red));
    // With a picture on the clipboard Paste is enabled, while Cut has no band to take.
    window->mnuCCP_Opening();
    EXPECT_TRUE(window->mnuCutCopyPaste[2]->isEnabled());
    EXPECT_FALSE(window->mnuCutCopyPaste[0]->isEnabled());
    overPicture(window->srZoomedToppic); // the select tool works on the top picture
    window->mnuCutCopyPaste[2]->trigger();
    PictureBox *box = window->selection->picCCP[0];
    ASSERT_TRUE(window->selection->isFloating(0));
    // The paste is centred: (270 - 100) / 2 = 85 and (270 - 60) / 2 = 105.
    EXPECT_EQ(box->geometry(), QRect(85, 105, 100, 60));
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(window->selection->shpPull[size_t(i)]->isVisible()) << i;
    // The outline is one pixel larger than the box on each side.
    EXPECT_EQ(window->selection->shpScale[1]->geometry(), QRect(84, 104, 102, 62));
    EXPECT_FALSE(controls.DirtyFlag);
    // The picture under the box is untouched until the box is put down.
    EXPECT_NE(window->srZoomedToppic->image().pixel(100, 120), qRgb(255, 0, 0));

    // Enter puts the box down into the picture.
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_FALSE(window->selection->isFloating(0));
    // The red covers 85 to 184 and 105 to 164, ending just before (185, 165).
    EXPECT_EQ(window->srZoomedToppic->image().pixel(85, 105), qRgb(255, 0, 0));
    EXPECT_EQ(window->srZoomedToppic->image().pixel(184, 164), qRgb(255, 0, 0));
    EXPECT_NE(window->srZoomedToppic->image().pixel(185, 165), qRgb(255, 0, 0));
    EXPECT_TRUE(controls.DirtyFlag);
    window->close();
    EXPECT_EQ(controls.picTpictureB->image().pixel(100, 120), qRgb(255, 0, 0));
    // The put-down picture reaches the designer and leaves an undo entry for the top.
    EXPECT_FALSE(undoStore().isEmpty(UndoStack::Top));
}

TEST_F(ZoomWindowTest, ShiftArrowsSizeTheBoxByFiveButNeverBelowTwelve)
{
    open();
    chooseSelectTool();
    const struct {
        int width;
        int after;
    } cases[] = {{12, 7}, {11, 11}};
    for (const auto &c : cases) {
        clipboard().setPicture(filledPicture(QSize(c.width, 30), Qt::blue));
        // No select press came first, so the paste goes to the bottom picture's box, picCCP[1].
        window->mnuCutCopyPaste[2]->trigger();
        PictureBox *box = window->selection->picCCP[1];
        ASSERT_TRUE(window->selection->isFloating(1));
        QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
        EXPECT_EQ(box->width(), c.after) << c.width;
        // The outline is two pixels wider than the box.
        EXPECT_EQ(window->selection->shpScale[3]->width(), c.after + 2) << c.width;
        // After the key the handles are back and the box shows its picture at the new size.
        EXPECT_TRUE(window->selection->shpPull[10]->isVisible());
        EXPECT_EQ(box->image().size(), QSize(c.after, 30));
        // Ctrl+Alt+Down moves the box down by 5.
        QTest::keyClick(box, Qt::Key_Down, Qt::ControlModifier | Qt::AltModifier);
        EXPECT_EQ(box->y(), 136 + 5); // centred at 135.5, rounded to even
        // Delete discards the box, so nothing reaches the picture.
        QTest::keyClick(box, Qt::Key_Delete);
        EXPECT_FALSE(window->selection->isFloating(1));
    }
    EXPECT_EQ(window->srZoomedBotpic->image(), controls.picDPictureB->image());
    EXPECT_FALSE(controls.DirtyFlag);
}

TEST_F(ZoomWindowTest, PasteIntoARectangleIsStretchedAndCommittedAtOnce)
{
    open();
    chooseSelectTool();
    // The band is normalised to x 10 to 30 and y 10 to 40.
    band(window->srZoomedBotpic, QPoint(30, 40), QPoint(10, 10));
    clipboard().setPicture(filledPicture(QSize(5, 5), Qt::green));
    // Pasting into a band stretches the 5 x 5 picture to fill it and puts it down at once, so no
    // box floats.
    window->mnuCutCopyPaste[2]->trigger();
    EXPECT_FALSE(window->selection->isFloating(1));
    EXPECT_FALSE(window->selection->hasRectangle(1));
    const QImage image = window->srZoomedBotpic->image();
    EXPECT_EQ(image.pixel(10, 10), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(30, 40), qRgb(0, 255, 0));
    // Column 31 is outside the band, so it keeps its colour.
    EXPECT_NE(image.pixel(31, 40), qRgb(0, 255, 0));
    EXPECT_TRUE(controls.DirtyFlag);
    EXPECT_EQ(window->BottomPainted, -1);
}

TEST_F(ZoomWindowTest, WithABoxFloatingOnTheTopPicturePasteGoesToTheBottomOne)
{
    open();
    chooseSelectTool();
    clipboard().setPicture(filledPicture(QSize(40, 40), Qt::red));
    overPicture(window->srZoomedToppic);
    window->mnuCutCopyPaste[2]->trigger();
    // The top picture already has a floating box, so the second paste goes to the bottom one.
    window->mnuCutCopyPaste[2]->trigger();
    EXPECT_TRUE(window->selection->isFloating(0));
    EXPECT_TRUE(window->selection->isFloating(1));
    // The box pasted last has the keys: all its handles; the other keeps its centre one.
    EXPECT_TRUE(window->selection->shpPull[9]->isVisible());
    EXPECT_FALSE(window->selection->shpPull[0]->isVisible());
    EXPECT_TRUE(window->selection->shpPull[8]->isVisible());
    // FocusHandlesTop gives the top box its full set and leaves the bottom box only its centre
    // handle.
    window->selection->FocusHandlesTop();
    EXPECT_TRUE(window->selection->shpPull[0]->isVisible());
    EXPECT_FALSE(window->selection->shpPull[16]->isVisible());
    EXPECT_TRUE(window->selection->shpPull[17]->isVisible());
    window->selection->FocusHandlesBottom();
    // A click beside a floating box puts it down; Enter on the other hands the keys over.
    QTest::keyClick(window->selection->picCCP[1], Qt::Key_Return);
    EXPECT_EQ(window->focusWidget(), window->selection->picCCP[0]);
    EXPECT_TRUE(window->selection->shpPull[0]->isVisible());
    // A click beside the floating top box puts it down as well.
    QTest::mouseClick(window->srZoomedToppic, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(window->selection->isFloating(0));
    EXPECT_FALSE(window->selection->hasRectangle(0));
    EXPECT_TRUE(window->selection->shpScale[0]->isHidden());
    // The 40 x 40 box was centred at (270 - 40) / 2 = 115, so (115, 115) is red.
    EXPECT_EQ(window->srZoomedToppic->image().pixel(115, 115), qRgb(255, 0, 0));
}

TEST_F(ZoomWindowTest, PasteOnAMagnifiedPictureIsCentredThereAndReachesTheDesignerShrunk)
{
    open();
    chooseMagnifier();
    magnify(window->srZoomedBotpic, QPoint(30, 30));
    // At two times, the bottom picture is 263 x 2 by 301 x 2.
    ASSERT_EQ(window->srZoomedBotpic->size(), QSize(526, 602));
    clipboard().setPicture(filledPicture(QSize(40, 40), Qt::red));
    window->mnuCutCopyPaste[2]->trigger(); // before any select press: the bottom picture
    PictureBox *box = window->selection->picCCP[1];
    // Centred: (526 - 40) / 2 = 243 and (602 - 40) / 2 = 281.
    EXPECT_EQ(box->geometry(), QRect(243, 281, 40, 40));
    QTest::keyClick(box, Qt::Key_Return);
    window->close();
    const QImage after = controls.picDPictureB->image();
    // Halved, the box covers about x 121 to 141 and y 140 to 160, so (131, 150) is red and (118,
    // 150) is not.
    EXPECT_EQ(after.pixel(131, 150), qRgb(255, 0, 0));
    EXPECT_NE(after.pixel(118, 150), qRgb(255, 0, 0));
    EXPECT_TRUE(controls.DirtyFlag);
}

TEST_F(ZoomWindowTest, BoxIsDraggedByItsMiddleSizedByItsEdgeAndNotDroppedOnTheOtherPicture)
{
    open();
    chooseSelectTool();
    clipboard().setPicture(filledPicture(QSize(40, 40), Qt::red));
    window->mnuCutCopyPaste[2]->trigger(); // the bottom picture: 263 x 301
    PictureBox *box = window->selection->picCCP[1];
    // (263 - 40) / 2 = 111.5 is rounded to 112, and (301 - 40) / 2 = 130.5 to 130, both to even.
    ASSERT_EQ(box->geometry(), QRect(112, 130, 40, 40));

    // The middle drags: the grabbed point follows the pointer.
    test::sendMouse(box, QEvent::MouseMove, Qt::NoButton, QPoint(20, 20));
    EXPECT_EQ(box->cursor().shape(), Qt::SizeAllCursor);
    // The grab at (20, 20) and the move to (50, 10) shift the box by (+30, -10), to (142, 120).
    test::sendMouse(box, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(20, 20));
    test::sendMouse(box, QEvent::MouseMove, Qt::LeftButton, QPoint(50, 10));
    test::sendMouse(box, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(20, 20));
    EXPECT_EQ(box->geometry(), QRect(142, 120, 40, 40));
    // The outline follows one pixel out on each side.
    EXPECT_EQ(window->selection->shpScale[2]->geometry(), QRect(141, 119, 42, 42));

    // The right edge follows the pointer; the box shows its picture stretched.
    test::sendMouse(box, QEvent::MouseMove, Qt::NoButton, QPoint(38, 20));
    EXPECT_EQ(box->cursor().shape(), Qt::SizeHorCursor);
    test::sendMouse(box, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(38, 20));
    test::sendMouse(box, QEvent::MouseMove, Qt::LeftButton, QPoint(60, 20));
    // While sizing, imgScale[1] shows the stretched picture; the release hides it and gives the
    // box the picture at 60 x 40.
    EXPECT_TRUE(window->selection->imgScale[1]->isVisible());
    test::sendMouse(box, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(60, 20));
    EXPECT_EQ(box->geometry(), QRect(142, 120, 60, 40));
    EXPECT_FALSE(window->selection->imgScale[1]->isVisible());
    EXPECT_EQ(box->image().size(), QSize(60, 40));
    EXPECT_TRUE(window->selection->shpPull[10]->isVisible());

    // Let go over the top picture, the box goes back where it was.
    const QPoint overTop = box->mapFromGlobal(window->srZoomedToppic->mapToGlobal(QPoint(100, 100)));
    test::sendMouse(box, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(30, 20));
    test::sendMouse(box, QEvent::MouseMove, Qt::LeftButton, overTop);
    test::sendMouse(box, QEvent::MouseButtonRelease, Qt::LeftButton, overTop);
    // A drop over the other picture is refused: the box keeps its place and no box floats on the
    // top picture.
    EXPECT_EQ(box->geometry(), QRect(142, 120, 60, 40));
    EXPECT_TRUE(window->selection->shpScale[2]->isVisible());
    EXPECT_FALSE(window->selection->isFloating(0));
}

TEST_F(ZoomWindowTest, TickingBorderNotSwapExchangesTheOutlinesNowAndAtTheNextOpening)
{
    open();
    chooseSelectTool();
    ZoomSelectionLookPage *page = window->selectionLook;
    ASSERT_TRUE(page->isVisible());
    // Defaults: outline 1 inside solid (6), outline 2 dotted (3).
    const std::array<VbShape *, 3> first = {window->selection->shpScale[0], window->selection->shpScale[2],
                                            page->shpScaleSample[0]};
    for (VbShape *shape : first)
        EXPECT_EQ(shape->borderStyle(), VbShape::Border::Solid);
    EXPECT_EQ(window->selection->shpScale[1]->borderStyle(), VbShape::Border::Dot);
    // The tick swaps the two outline styles on both pictures and on the sample, and changes the
    // box's caption.
    QTest::mouseClick(page->chkNorS, Qt::LeftButton);
    EXPECT_EQ(page->chkNorS->text(), QStringLiteral("Borders swaped"));
    for (VbShape *shape : first)
        EXPECT_EQ(shape->borderStyle(), VbShape::Border::Dot);
    EXPECT_EQ(window->selection->shpScale[3]->borderStyle(), VbShape::Border::Solid);
    // Outline colour 14 is yellow at once on both pictures and the sample.
    page->hscDrMd[2]->setValue(14);
    for (VbShape *shape : first)
        EXPECT_EQ(shape->borderColor(), *qbColor(14));
    window->close();
    // Closing stores the tick as Zpbr12 and the colour as Zpbr3.
    EXPECT_EQ(stored("Pboard", "Zpbr12"), QStringLiteral("1"));
    EXPECT_EQ(stored("Pboard", "Zpbr3"), QStringLiteral("14"));

    open();
    // The next opening reads both back.
    EXPECT_TRUE(window->selectionLook->chkNorS->isChecked());
    EXPECT_EQ(window->selectionLook->chkNorS->text(), QStringLiteral("Borders swaped"));
    EXPECT_EQ(window->selection->shpScale[0]->borderStyle(), VbShape::Border::Dot);
    EXPECT_EQ(window->selection->shpScale[1]->borderStyle(), VbShape::Border::Solid);
    EXPECT_EQ(window->selection->shpScale[0]->borderColor(), *qbColor(14));
    window->close();

    // The designer's outlines take the same look.
    PaintingState painting;
    // The designer's PasteBoxes reads the same stored look when it is built.
    PasteBoxes designerBoxes(controls, painting, {});
    EXPECT_EQ(controls.shpScale[6]->borderColor(), *qbColor(14));
    EXPECT_EQ(controls.shpScale[6]->borderStyle(), VbShape::Border::Dot);
}

TEST_F(ZoomWindowTest, ChangingTheLookWhileABoxFloatsKeepsTheKeysOnTheBox)
{
    open();
    chooseSelectTool();
    clipboard().setPicture(filledPicture(QSize(40, 40), Qt::red));
    overPicture(window->srZoomedToppic);
    window->mnuCutCopyPaste[2]->trigger();
    // The bar has focus while its value changes, and the handles still take the new draw mode 7.
    window->selectionLook->hscDrMd[5]->setFocus();
    window->selectionLook->hscDrMd[5]->setValue(7);
    EXPECT_EQ(window->selection->shpPull[0]->drawMode(), 7);
    EXPECT_EQ(window->selectionLook->lblNeeds[5]->text(), QStringLiteral("7"));
    // After the change, the keys come back to the floating box.
    EXPECT_EQ(window->focusWidget(), window->selection->picCCP[0]);
}

// Once the program has begun to end, the designer stays hidden as the window
// closes: in the program's own final exit, and from the moment an end is
// asked from outside (a signal), before the event loop has carried it out.
TEST_F(ZoomWindowTest, OnceTheProgramEndsTheDesignerStaysHidden)
{
    for (const bool fromOutside : {false, true}) {
        SCOPED_TRACE(fromOutside ? "asked from outside" : "final exit");
        // EndFromOutside lets the test ask for an end as if it came from outside.
        test::EndFromOutside end;
        open();
        if (fromOutside)
            end.ask();
        else
            ExitAllFlag = -1;
        QCloseEvent close;
        // The close event goes straight to the window handle instead of through close().
        QApplication::sendEvent(window->windowHandle(), &close);
        // Processing events lets the close run to its end before the checks.
        QCoreApplication::processEvents();
        EXPECT_EQ(picScroll::loaded(), nullptr);
        // Because the end is under way, closing leaves the designer hidden.
        EXPECT_FALSE(owner.isVisible());
        // The flag is reset for the next pass and for later tests.
        ExitAllFlag = 0;
    }
}

} // namespace
} // namespace orv
