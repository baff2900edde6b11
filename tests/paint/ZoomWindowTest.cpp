#include "ZoomWindowFixture.h"
#include "paint/ZoomPowers.h"
#include "paint/ui/ZoomToolControls.h"
#include "platform/ui/VbLabel.h"

#include <QAction>
#include <QLabel>
#include <QScrollBar>

namespace orv {
namespace {

using ZoomWindowTest = test::ZoomWindowFixture;

// The power text as the option strip shows it: the text alone on the button face.
QImage powerTextArea(PictureBox *strip)
{
    return strip->image().copy(1650, 0, 151, 17).convertToFormat(QImage::Format_RGB32);
}
QImage powerTextOf(const QString &text, PictureBox *strip)
{
    PictureBox box;
    box.resize(strip->size());
    box.canvas().setScaleMode(ScaleMode::Pixels);
    box.canvas().setFont(strip->canvas().font());
    box.canvas().setBackColor(strip->canvas().backColor());
    box.canvas().cls();
    box.canvas().setCurrentX(1655);
    box.canvas().setCurrentY(1);
    box.canvas().print(text);
    return powerTextArea(&box);
}

TEST_F(ZoomWindowTest, OpeningHidesTheDesignerAndShowsBothPicturesOneToOneWithThePointer)
{
    open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Zoom"));
    EXPECT_FALSE(owner.isVisible());
    EXPECT_EQ(window->srZoomedToppic->size(), QSize(270, 270));
    EXPECT_EQ(window->srZoomedBotpic->size(), QSize(263, 301));
    EXPECT_EQ(window->srZoomedToppic->image(), controls.picTpictureB->image());
    EXPECT_EQ(window->srZoomedBotpic->image(), controls.picDPictureB->image());
    EXPECT_TRUE(paintToolState().is(PaintTool::Pointer));
    EXPECT_EQ(window->TopZoomed, 0);
    EXPECT_EQ(window->BottomZoomed, 0);
    EXPECT_FALSE(window->hscZoom[1]->isVisible());
}

TEST_F(ZoomWindowTest, StoredPowerDecidesTheTickedItemAndClosingWritesTheTickedOne)
{
    const std::pair<const char *, int> cases[] = {{"x", 1}, {"0", 1}, {"5", 1}, {"3", 3}};
    for (const auto &[value, item] : cases) {
        settings().save(QStringLiteral("CColors"), QStringLiteral("Zmpwr"), QLatin1String(value));
        open();
        EXPECT_TRUE(window->mnuZoom[size_t(item)]->isChecked()) << value;
        PictureBox *strip = window->toolControls().picPtTls;
        EXPECT_EQ(
            powerTextArea(strip),
            powerTextOf(item == 3 ? QStringLiteral("CurrentPower 12 X") : QStringLiteral("CurrentPower 4 X"), strip));
        window->close();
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
    EXPECT_EQ(pointerHandedBack, 1);
    EXPECT_EQ(picScroll::loaded(), nullptr);
    EXPECT_EQ(controls.picTpictureB->image(), top);
    EXPECT_EQ(controls.picDPictureB->image(), bottom);
    EXPECT_TRUE(undoStore().isEmpty(UndoStack::Top));
    EXPECT_TRUE(undoStore().isEmpty(UndoStack::Bottom));
    const char *expected[] = {"13", "13", "10", "12", "0", "13", "6", "3", "3", "0", "3", "0"};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(stored("Pboard", qPrintable(QStringLiteral("Zpbr%1").arg(i + 1))), QLatin1String(expected[i])) << i;
}

TEST_F(ZoomWindowTest, MagnifierClickZoomsTheTopPictureAtFourTimesAndScrollsToTheRectangle)
{
    open();
    chooseMagnifier();
    // Beyond e (200) the rectangle stops at a (133): the view starts at 133 x 2.02.
    magnify(window->srZoomedToppic, QPoint(250, 250));
    EXPECT_EQ(window->TopZoomed, -1);
    EXPECT_EQ(window->srZoomedToppic->size(), QSize(540, 540));
    EXPECT_EQ(window->hscZoom[1]->maximum(), 270);
    EXPECT_EQ(window->vscZoom[1]->maximum(), 270);
    EXPECT_EQ(window->hscZoom[1]->value(), 269);
    EXPECT_EQ(window->vscZoom[1]->value(), 269);
    EXPECT_TRUE(window->hscZoom[1]->isVisible());
    EXPECT_EQ(window->srZoomedToppic->pos(), QPoint(-269, -269));
    // Hard square pixels: the picture's pixel (10, 20) fills a 2 x 2 block.
    const QImage zoomed = window->srZoomedToppic->image();
    const QRgb source = controls.picTpictureB->image().pixel(10, 20);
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
    EXPECT_EQ(window->BottomZoomed, 0);
    EXPECT_EQ(window->TopZoomed, 0);
}

TEST_F(ZoomWindowTest, PowerChosenWhileZoomedAppliesToTheNextZoomAndZoomNormalUnzooms)
{
    open();
    chooseMagnifier();
    magnify(window->srZoomedToppic, QPoint(100, 100));
    ASSERT_EQ(window->srZoomedToppic->size(), QSize(540, 540));
    window->mnuZoom[4]->trigger();
    EXPECT_EQ(window->srZoomedToppic->size(), QSize(540, 540));
    window->mnuFileZoom_Opening();
    EXPECT_TRUE(window->mnuZoom[0]->isEnabled());
    window->mnuZoom[0]->trigger();
    EXPECT_EQ(window->TopZoomed, 0);
    EXPECT_EQ(window->srZoomedToppic->size(), QSize(270, 270));
    EXPECT_FALSE(window->hscZoom[1]->isVisible());
    window->mnuFileZoom_Opening();
    EXPECT_FALSE(window->mnuZoom[0]->isEnabled());
    magnify(window->srZoomedToppic, QPoint(100, 100));
    EXPECT_EQ(window->srZoomedToppic->size(), QSize(2160, 2160));
}

TEST_F(ZoomWindowTest, PaintingAtSixteenTimesReachesTheDesignerShrunkAndUndoable)
{
    settings().save(QStringLiteral("CColors"), QStringLiteral("Zmpwr"), QStringLiteral("4"));
    const QImage before = controls.picTpictureB->image();
    open();
    chooseMagnifier();
    magnify(window->srZoomedBotpic, QPoint(30, 30));
    magnify(window->srZoomedToppic, QPoint(10, 10));
    ASSERT_EQ(window->srZoomedToppic->size(), QSize(2160, 2160));
    // An 8 x 8 box on the magnified top picture is one pixel of the real one.
    window->srZoomedToppic->canvas().line(QPointF(40, 80), QPointF(47, 87), BgrColor(0x0000FF), LineShape::FilledBox);
    window->close();
    const QImage after = controls.picTpictureB->image();
    EXPECT_EQ(after.pixel(5, 10), qRgb(255, 0, 0));
    EXPECT_EQ(after.pixel(6, 10), before.pixel(6, 10));
    EXPECT_EQ(after.pixel(5, 11), before.pixel(5, 11));
    // Both pictures were pressed: each keeps the picture as the window left it.
    EXPECT_EQ(undoStore().imgUndo(UndoStore::newestSlot(UndoStack::Top)), after);
    EXPECT_FALSE(undoStore().isEmpty(UndoStack::Bottom));
    EXPECT_EQ(paintToolState().ActivePanel, -1);
}

TEST_F(ZoomWindowTest, PaintToolsActOnlyOnAMagnifiedPicture)
{
    open();
    const QImage before = window->srZoomedToppic->image();
    QTest::mouseClick(window->ImageBttun[1], Qt::LeftButton); // pen
    QTest::mouseClick(window->srZoomedToppic, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(window->srZoomedToppic->image(), before);
    EXPECT_EQ(window->TopPainted, 0);
    EXPECT_FALSE(controls.DirtyFlag);

    chooseMagnifier();
    magnify(window->srZoomedToppic, QPoint(10, 10));
    QTest::mouseClick(window->ImageBttun[1], Qt::LeftButton);
    QTest::mouseClick(window->srZoomedToppic, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(window->srZoomedToppic->image().pixel(50, 50), qRgb(0, 0, 0));
    EXPECT_EQ(window->TopPainted, -1);
    EXPECT_TRUE(controls.DirtyFlag);
}

TEST_F(ZoomWindowTest, BrushPressSquareIsOnePixelSmallerThanAMovesSquare)
{
    open();
    chooseMagnifier();
    magnify(window->srZoomedBotpic, QPoint(10, 10));
    QTest::mouseClick(window->ImageBttun[5], Qt::LeftButton); // paint brush
    PictureBox *picture = window->srZoomedBotpic;
    picture->canvas().setPicture(QImage()); // all white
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
    EXPECT_EQ(paintedBox().size(), QSize(18, 18));
    QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(40, 40));
    picture->canvas().setPicture(QImage());
    QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(80, 80));
    picture->canvas().setPicture(QImage());
    QTest::mouseMove(picture, QPoint(80, 80));
    EXPECT_EQ(paintedBox().size(), QSize(19, 19));
    QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(80, 80));
}

TEST_F(ZoomWindowTest, BucketFillsOnlyTheInsideOfARing)
{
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
    QTest::mouseClick(window->srZoomedToppic, Qt::LeftButton, {}, QPoint(60, 60));
    window->close();
    const QImage after = controls.picTpictureB->image();
    EXPECT_EQ(after.pixel(30, 30), qRgb(0, 255, 0));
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
    EXPECT_TRUE(picture->hasOverlay());
    EXPECT_EQ(picture->image(), before); // the band is never drawn into the picture
    QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(40, 30));
    EXPECT_FALSE(picture->hasOverlay());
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

    QTest::mouseClick(window->ImageBttun[25], Qt::LeftButton); // select
    PictureBox *picture = window->srZoomedToppic;
    QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(50, 40));
    QTest::mouseMove(picture, QPoint(30, 60));
    QTest::mouseMove(picture, QPoint(10, 80));
    EXPECT_EQ(window->shpScale[1]->geometry(), QRect(10, 40, 41, 41));
    QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(10, 80));

    window->mnuCutCopyPaste[1]->trigger();
    ASSERT_TRUE(clipboard().holdsPicture());
    EXPECT_EQ(clipboard().picture().convertToFormat(QImage::Format_RGB32),
              original.copy(10, 40, 41, 41).convertToFormat(QImage::Format_RGB32));
    EXPECT_FALSE(controls.DirtyFlag);

    window->mnuCutCopyPaste[0]->trigger();
    EXPECT_TRUE(controls.DirtyFlag);
    window->close();
    const QImage after = controls.picTpictureB->image();
    EXPECT_EQ(after.pixel(10, 40), qRgb(255, 255, 255));
    EXPECT_EQ(after.pixel(50, 80), qRgb(255, 255, 255));
    EXPECT_EQ(after.pixel(51, 80), original.pixel(51, 80));
    EXPECT_EQ(after.pixel(9, 40), original.pixel(9, 40));
    EXPECT_FALSE(undoStore().isEmpty(UndoStack::Top));
}

TEST_F(ZoomWindowTest, DuringTheProgramsExitTheDesignerStaysHidden)
{
    open();
    ExitAllFlag = -1;
    window->close();
    EXPECT_FALSE(owner.isVisible());
}

} // namespace
} // namespace orv
