#include "DesignPictures.h"
#include "common/ui/cGrabHandles.h"

#include <QApplication>
#include <QPainter>
#include <QTest>

namespace orv::test {
namespace {

using PasteBoxesTest = DesignPictures;

TEST_F(PasteBoxesTest, FloatingPasteStandsCentredAndEnterLaysItDown)
{
    clipboard().setPicture(solid({100, 50}, kRed));
    boxes->CutCopyPasteTop(2);
    ASSERT_TRUE(boxes->isFloating(0));
    EXPECT_EQ(boxRect(0), QRect(85, 110, 100, 50));
    EXPECT_EQ(c.shpScale[6]->geometry().translated(-1, -1), QRect(84, 109, 102, 52));
    EXPECT_TRUE(c.shpScale[7]->isVisible());
    ASSERT_NE(boxes->grabHandles(0), nullptr);
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(boxes->grabHandles(0)->handle(i)->isVisible()) << i;
    EXPECT_EQ(undoDepth(UndoStack::Top), 0);

    QTest::keyClick(boxes->box(0), Qt::Key_Return);
    EXPECT_FALSE(boxes->isFloating(0));
    EXPECT_EQ(undoDepth(UndoStack::Top), 1);
    EXPECT_TRUE(c.DirtyFlag);
    EXPECT_EQ(areaOf(c.picTpictureB->image(), kRed), QRect(85, 110, 100, 50));
    EXPECT_LE(c.shpScale[6]->x(), -1000);
}

TEST_F(PasteBoxesTest, HandleDragStretchesThePastedPictureAtTheCommit)
{
    QImage picture = solid({100, 50}, kRed);
    QPainter(&picture).fillRect(50, 0, 50, 50, QColor(kBlue.toRgb()));
    clipboard().setPicture(picture);
    boxes->CutCopyPasteTop(2);
    QWidget *corner = boxes->grabHandles(0)->handle(4); // bottom right
    ASSERT_NE(corner, nullptr);
    QTest::mousePress(corner, Qt::LeftButton, {}, QPoint(1, 1));
    QTest::mouseMove(corner, QPoint(51, 31));
    QTest::mouseRelease(corner, Qt::LeftButton, {}, QPoint(51, 31));
    EXPECT_EQ(boxRect(0), QRect(85, 110, 150, 80));
    EXPECT_EQ(boxes->pastedPicture(0).size(), QSize(100, 50)); // the box keeps what was pasted

    QTest::keyClick(boxes->box(0), Qt::Key_Enter);
    EXPECT_EQ(areaOf(c.picTpictureB->image(), kRed), QRect(85, 110, 75, 80));
    EXPECT_EQ(areaOf(c.picTpictureB->image(), kBlue), QRect(160, 110, 75, 80));
}

TEST_F(PasteBoxesTest, PasteIntoASelectionFillsItAndLeavesNoBox)
{
    clipboard().setPicture(solid({7, 3}, kRed));
    select(false, {30, 40}, {10, 10});
    boxes->CutCopyPasteBottom(2);
    EXPECT_FALSE(boxes->isFloating(1));
    EXPECT_EQ(areaOf(c.picDPictureB->image(), kRed), QRect(10, 10, 21, 31));
    EXPECT_EQ(undoDepth(UndoStack::Bottom), 1);
    EXPECT_TRUE(c.DirtyFlag);
    EXPECT_LE(c.shpScale[4]->x(), -1000);
}

TEST_F(PasteBoxesTest, CutCopyAndDeleteOnTheBottomPicture)
{
    QImage marked = c.picDPictureB->image();
    marked.setPixel(50, 100, kRed.toRgb());
    c.picDPictureB->canvas().setPicture(marked);

    select(false, {100, 100}, {50, 150});
    boxes->CutCopyPasteBottom(0);
    EXPECT_EQ(clipboard().picture().size(), QSize(51, 51));
    EXPECT_EQ(clipboard().picture().pixel(0, 0), kRed.toRgb());
    EXPECT_EQ(areaOf(c.picDPictureB->image(), kWhite), QRect(50, 100, 51, 51));
    EXPECT_EQ(undoDepth(UndoStack::Bottom), 1);
    EXPECT_TRUE(c.DirtyFlag);

    // Copy takes the region and drops the marker: the next paste floats.
    select(false, {0, 0}, {3, 1});
    boxes->CutCopyPasteBottom(1);
    EXPECT_EQ(clipboard().picture().size(), QSize(4, 2));
    EXPECT_LE(c.shpScale[4]->x(), -1000);
    boxes->CutCopyPasteBottom(2);
    ASSERT_TRUE(boxes->isFloating(1));

    const QImage before = c.picDPictureB->image();
    QTest::keyClick(boxes->box(1), Qt::Key_Delete);
    EXPECT_FALSE(boxes->isFloating(1));
    EXPECT_EQ(c.picDPictureB->image(), before);
    EXPECT_EQ(undoDepth(UndoStack::Bottom), 1);
}

TEST_F(PasteBoxesTest, DraggingTheMiddleMovesTheBoxAndTheRingDoesNot)
{
    clipboard().setPicture(solid({100, 40}, kRed));
    boxes->CutCopyPasteTop(2);
    PictureBox *box = boxes->box(0);
    // The pressed box keeps the mouse: moves and the release reach it, at
    // points counted from wherever it stands by then.
    const auto dragTo = [box](QPoint inCanvas) { QTest::mouseMove(box, inCanvas - box->pos()); };
    const auto releaseAt = [box](QPoint inCanvas) {
        QTest::mouseRelease(box, Qt::LeftButton, {}, inCanvas - box->pos());
    };

    // A press in the outer quarter drags nothing.
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(10, 20));
    dragTo({40, 40});
    releaseAt({40, 40});
    EXPECT_EQ(boxRect(0), QRect(85, 115, 100, 40));

    // The middle half drags; the grab point stays under the pointer.
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(50, 20));
    dragTo({71, 61});
    dragTo({81, 71});
    releaseAt({81, 71});
    EXPECT_EQ(boxRect(0), QRect(30, 50, 100, 40));
    EXPECT_EQ(c.shpScale[6]->geometry().translated(-1, -1), QRect(29, 49, 102, 42));
    EXPECT_TRUE(c.shpScale[6]->isVisible());
    EXPECT_TRUE(boxes->grabHandles(0)->ShowHandles());

    // Let go over the other picture, the box stays where it was.
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(50, 20));
    const QPoint overBottom = c.picDPictureB->mapTo(&client, QPoint(40, 40)) - c.picTpictureB->mapTo(&client, QPoint());
    dragTo(overBottom);
    releaseAt(overBottom);
    EXPECT_EQ(boxRect(0), QRect(30, 50, 100, 40));
}

TEST_F(PasteBoxesTest, ShiftArrowsSizeTheBoxDownToItsStop)
{
    clipboard().setPicture(solid({12, 30}, kRed));
    boxes->CutCopyPasteTop(2);
    QTest::keyClick(boxes->box(0), Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(boxRect(0).width(), 7);
    QTest::keyClick(boxes->box(0), Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(boxRect(0).width(), 7);
    QTest::keyClick(boxes->box(0), Qt::Key_Right, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(boxRect(0).topLeft(), QPoint(134, 120));
    EXPECT_EQ(c.shpScale[7]->geometry().translated(-1, -1), QRect(133, 119, 9, 32));
}

TEST_F(PasteBoxesTest, AltArrowsHandTheFocusOnlyBetweenTwoBoxes)
{
    client.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&client));
    clipboard().setPicture(solid({20, 20}, kRed));
    boxes->CutCopyPasteTop(2);
    QTest::keyClick(boxes->box(0), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), boxes->box(0));
    boxes->CutCopyPasteBottom(2);
    EXPECT_EQ(QApplication::focusWidget(), boxes->box(1));
    QTest::keyClick(boxes->box(1), Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), boxes->box(0));
    // Enter on one hands the focus to the other.
    QTest::keyClick(boxes->box(0), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), boxes->box(1));
}

TEST_F(PasteBoxesTest, MenuCommandRoutesAndNeverLosesAFloatingBox)
{
    clipboard().setPicture(solid({20, 10}, kRed));
    // Before any picture was pressed the bottom picture takes the paste.
    boxes->mnuCutCopyPaste_Click(2);
    EXPECT_TRUE(boxes->isFloating(1));
    EXPECT_FALSE(boxes->isFloating(0));

    // With one box floating the command works on the other picture, even
    // when the floating box's picture was pressed last.
    painting.LastPictureTop = 0;
    boxes->mnuCutCopyPaste_Click(2);
    EXPECT_TRUE(boxes->isFloating(0));
    EXPECT_TRUE(boxes->isFloating(1));

    // With both floating, a paste on the picture pressed last lays its box down first.
    QTest::keyClick(boxes->box(1), Qt::Key_Right, Qt::ShiftModifier);
    boxes->mnuCutCopyPaste_Click(2);
    EXPECT_EQ(areaOf(c.picDPictureB->image(), kRed), QRect(122, 146, 25, 10));
    EXPECT_EQ(undoDepth(UndoStack::Bottom), 1);
    EXPECT_TRUE(boxes->isFloating(1));

    // Copy of a floating box takes the box's own picture at the box's size.
    QTest::keyClick(boxes->box(1), Qt::Key_Down, Qt::ShiftModifier);
    clipboard().setPicture(solid({1, 1}, kBlue));
    painting.LastPictureTop = 0;
    boxes->mnuCutCopyPaste_Click(1);
    EXPECT_EQ(clipboard().picture(), solid({20, 15}, kRed));
}

TEST_F(PasteBoxesTest, MenuCommandChoosesTheSelectToolFirst)
{
    paintToolState() = PaintToolState{};
    clipboard().setPicture(solid({20, 10}, kRed));
    boxes->mnuCutCopyPaste_Click(2);
    EXPECT_EQ(selectChosen, 1);
    EXPECT_FALSE(boxes->isFloating(1)); // the choice did not take
}

TEST_F(PasteBoxesTest, AClickOnThePictureWithTheSelectToolCommitsItsBox)
{
    clipboard().setPicture(solid({20, 10}, kRed));
    boxes->CutCopyPasteTop(2);
    QTest::mouseClick(c.picTpictureB, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(boxes->isFloating(0));
    EXPECT_EQ(areaOf(c.picTpictureB->image(), kRed), QRect(125, 130, 20, 10));
    EXPECT_EQ(undoDepth(UndoStack::Top), 1);

    // A select press on the bottom picture hands the keys to the top box.
    client.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&client));
    boxes->CutCopyPasteTop(2);
    c.picDPictureB->setFocus();
    QTest::mousePress(c.picDPictureB, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(QApplication::focusWidget(), boxes->box(0));
    QTest::mouseRelease(c.picDPictureB, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(boxes->isFloating(0));
    QTest::keyClick(boxes->box(0), Qt::Key_Delete);

    // Enter and Delete on the bottom picture itself work on its box.
    boxes->CutCopyPasteBottom(2);
    QTest::keyClick(c.picDPictureB, Qt::Key_Delete);
    EXPECT_FALSE(boxes->isFloating(1));
    EXPECT_EQ(undoDepth(UndoStack::Bottom), 0);
}

TEST_F(PasteBoxesTest, PasteWithoutAPictureOnTheClipboardDoesNothing)
{
    boxes->CutCopyPasteTop(2);
    EXPECT_FALSE(boxes->isFloating(0));
    EXPECT_FALSE(c.DirtyFlag);
}

} // namespace
} // namespace orv::test
