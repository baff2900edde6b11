#include "designer/PictureText.h"
#include "PaintCanvas.h"
#include "designer/PaintTools.h"
#include "designer/UndoStore.h"
#include "designer/ui/DesignControls.h"
#include "designer/ui/EndLabelView.h"
#include "designer/ui/PaintingState.h"
#include "designer/ui/PictureTextTool.h"
#include "designer/ui/ToolButtonLook.h"
#include "platform/Canvas.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/VbLabel.h"
#include "support/PlatformFixture.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QTest>

namespace orv::test {
namespace {

TEST(PictureTextLabel, StepsAddUpInTwipsAndOnlyHeldButtonsWrap)
{
    struct Case {
        const char *what;
        QPoint startPixel;
        TextMove move;
        int amount;
        int steps;
        bool wrap;
        QPoint endPixel;
    };
    const QSize picture(263, 301);
    const Case cases[] = {
        {"15 moves a pixel", {10, 10}, TextMove::Right, 15, 1, false, {11, 10}},
        {"5 moves a third", {10, 10}, TextMove::Right, 5, 2, false, {10, 10}},
        {"three fives move one", {10, 10}, TextMove::Right, 5, 3, false, {11, 10}},
        {"up", {10, 10}, TextMove::Up, 30, 1, false, {10, 8}},
        {"click past the left edge", {-40, 10}, TextMove::Left, 15, 1, false, {-41, 10}},
        {"held past the left edge", {-40, 10}, TextMove::Left, 15, 1, true, {262, 10}},
        {"held past the bottom", {10, 301}, TextMove::Down, 15, 1, true, {10, -19}},
        {"held inside", {10, 10}, TextMove::Down, 15, 1, true, {10, 11}},
    };
    for (const Case &c : cases) {
        PictureTextLabel label{c.startPixel * 15, QSize(40, 20)};
        for (int i = 0; i < c.steps; ++i)
            label.move(c.move, c.amount, picture, c.wrap);
        EXPECT_EQ(label.pixel(), c.endPixel) << c.what;
    }
    const PictureTextLabel label{QPoint(150, 75), QSize(40, 20)};
    EXPECT_EQ(label.outline(), QRect(8, 3, 44, 24));
    EXPECT_EQ(label.stampAt(), QPoint(12, 6));
}

class PictureTextToolTest : public PlatformFixture {
  protected:
    PictureTextToolTest()
    {
        undoStore().ClearUndoHistory();
        paintToolState() = PaintToolState{};
        client.resize(kMainClientWidth / 15, kMainClientHeight / 15);
        createDesignControls(c, &client);
        endLabels = std::make_unique<EndLabelView>(c, [this] { return tool->isOpen(); });
        tool = std::make_unique<PictureTextTool>(c, painting, *endLabels, PictureTextTool::Hooks{});
        client.show();
        for (PictureBox *picture : {c.picTpictureB, c.picDPictureB}) {
            QImage white(picture == c.picTpictureB ? QSize(270, 270) : QSize(263, 301), QImage::Format_RGB32);
            white.fill(Qt::white);
            picture->setPictureAutoSize(white);
        }
    }

    // Opens the tool for the picture the pointer was over last and adds "AB".
    VbLabel *addText(int hoverPanel)
    {
        painting.HoverPanel = hoverPanel;
        tool->OpenPictureTextTool();
        tool->Text2->setText(QStringLiteral("AB"));
        tool->cmdAddt_MouseUp();
        return hoverPanel == -1 ? c.lblRPic : c.lblLPic;
    }

    QWidget client;
    DesignControls c;
    PaintingState painting;
    std::unique_ptr<EndLabelView> endLabels;
    std::unique_ptr<PictureTextTool> tool;
};

TEST_F(PictureTextToolTest, OpensOverThePictureNotBeingEdited)
{
    tool->OpenPictureTextTool(); // the pointer was over no picture yet: the bottom one
    EXPECT_EQ(tool->side(), PictureTextSide::Right);
    EXPECT_EQ(c.Picture7->x(), kPictureTextRightLeft / 15);
    EXPECT_GT(c.List2->count(), 0);
    EXPECT_TRUE(tool->cmdArrow[0]->isEnabled());
    EXPECT_FALSE(tool->cmdArrow[1]->isEnabled());
    EXPECT_EQ(tool->cmdPostxt[1]->x(), 270 / 15);

    tool->Command2_Click();
    EXPECT_EQ(tool->side(), PictureTextSide::Closed);
    painting.HoverPanel = -1;
    tool->OpenPictureTextTool();
    EXPECT_EQ(tool->side(), PictureTextSide::Left);
    EXPECT_EQ(tool->cmdPostxt[1]->x(), 2355 / 15);
}

// The panel is built when it first opens; what was set before (the saved
// settings at start, a colour picked elsewhere) is what it shows, and the
// text it adds has that size and colour.
TEST_F(PictureTextToolTest, SettingsMadeBeforeThePanelFirstOpensAreTheOnesItShows)
{
    EXPECT_EQ(c.Picture7, nullptr);
    EXPECT_EQ(tool->side(), PictureTextSide::Closed);
    c.HScroll1->setValue(30);
    c.VScroll1->setValue(20);
    tool->takePickedColor(BgrColor(0x0000FF));

    VbLabel *label = addText(0);
    EXPECT_EQ(tool->Label12->caption(), QStringLiteral("30"));
    EXPECT_EQ(tool->Label14->caption(), QStringLiteral("20"));
    EXPECT_EQ(tool->lblSampleF->font().pointSize(), 30);
    EXPECT_EQ(tool->lblSampleF->foreColor(), BgrColor(0x0000FF));
    EXPECT_EQ(label->font().pointSize(), 30);
    EXPECT_EQ(label->foreColor(), BgrColor(0x0000FF));
    // The label keeps the size of its text as the text changes.
    tool->Text2->setText(QStringLiteral("A longer text"));
    EXPECT_EQ(label->caption(), QStringLiteral("A longer text"));
    EXPECT_EQ(label->size(), label->sizeHint());
}

// The panel's extractor is built after the palette gave every tool button
// its icon: it shows its tool pressed when the extractor is the chosen tool.
TEST_F(PictureTextToolTest, ThePanelsExtractorShowsItsToolChosenWhenItIs)
{
    paintToolState().CurTool = toolInfo(PaintTool::Extractor).code;
    tool->OpenPictureTextTool();
    EXPECT_EQ(resourceIconOf(c.ImageBttun[28]), toolInfo(PaintTool::Extractor).iconDown);
}

TEST_F(PictureTextToolTest, TheSetButtonStampsTheTextTwoRightAndOneBelowWithOneUndoEntry)
{
    VbLabel *label = addText(0);
    ASSERT_TRUE(label->isVisible());
    c.VScroll1->setValue(15);
    tool->cmdPostxt_Click(2);
    const QPoint corner = label->pos() - QPoint(1, 1); // inside the picture's border
    tool->cmdPostxt_Click(0);
    EXPECT_TRUE(label->isHidden());
    EXPECT_FALSE(undoStore().isEmpty(UndoStack::Bottom));
    undoStore().PopUndoBottom();
    EXPECT_TRUE(undoStore().isEmpty(UndoStack::Bottom));
    EXPECT_TRUE(c.DirtyFlag);

    // Where the text went: the first dark pixel lies right of and below (Left + 2, Top + 1).
    const QRect text = darkArea(c.picDPictureB->image());
    ASSERT_FALSE(text.isEmpty());
    EXPECT_GE(text.left(), corner.x() + 2);
    EXPECT_GE(text.top(), corner.y() + 1);
    EXPECT_LT(text.left(), corner.x() + 2 + 8);
}

TEST_F(PictureTextToolTest, CancelLeavesThePicturesAndTheUndoStoreAlone)
{
    const QImage before = c.picTpictureB->image();
    VbLabel *label = addText(-1);
    tool->Command2_Click();
    EXPECT_TRUE(label->isHidden());
    EXPECT_EQ(c.picTpictureB->image(), before);
    EXPECT_TRUE(undoStore().isEmpty(UndoStack::Top));
    EXPECT_EQ(c.List2->count(), 0);
}

TEST_F(PictureTextToolTest, SwitchingSidesSetsTheShownTextUndoably)
{
    addText(-1);
    tool->cmdArrow_Click(1);
    EXPECT_EQ(tool->side(), PictureTextSide::Right);
    EXPECT_FALSE(undoStore().isEmpty(UndoStack::Top));
    EXPECT_TRUE(c.lblRPic->isHidden());
}

TEST_F(PictureTextToolTest, HoldingAMoveButtonRepeatsEveryHundredMillisecondsAndWraps)
{
    VbLabel *label = addText(0);
    c.VScroll1->setValue(100);
    for (int i = 0; i < 30; ++i)
        tool->cmdPostxt_Click(1); // clicks move the label out to the left without wrapping
    const int outside = label->x();
    ASSERT_LT(outside + label->width(), 0);
    QTest::mousePress(tool->cmdPostxt[1], Qt::LeftButton);
    EXPECT_EQ(tool->tmrArrowwbtn[1].interval(), 100);
    // The first tick brings it back in from the right edge (one step to the
    // left), the next one steps again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return label->x() > 200; }));
    const int wrapped = label->x();
    EXPECT_TRUE(QTest::qWaitFor([&] { return label->x() < wrapped; }));
    QTest::mouseRelease(tool->cmdPostxt[1], Qt::LeftButton);
    EXPECT_FALSE(tool->tmrArrowwbtn[1].isActive());
}

TEST_F(PictureTextToolTest, CtrlArrowsFirstTakeTheFocusThenMoveTheLabel)
{
    VbLabel *label = addText(0);
    c.VScroll1->setValue(15);
    const int start = label->x();
    tool->cmdPostxt[0]->setFocus();
    QTest::keyClick(tool->cmdPostxt[0], Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(label->x(), start); // the focus went to the move-right button
    EXPECT_EQ(client.focusWidget(), tool->cmdPostxt[2]);
    QTest::keyClick(tool->cmdPostxt[2], Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClick(tool->cmdPostxt[2], Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(label->x(), start + 1);
    QTest::keyClick(tool->cmdPostxt[0], Qt::Key_Return);
    EXPECT_TRUE(label->isHidden());
    EXPECT_FALSE(undoStore().isEmpty(UndoStack::Bottom));
}

} // namespace
} // namespace orv::test
