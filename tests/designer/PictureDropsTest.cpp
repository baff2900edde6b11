/*
 * Exercises PictureDrops, which decides what a dragged source does when it lands on the top or
 * bottom picture, on the two end strips or on a title label. Some tests call dropOnPicture
 * directly with a PictureDropSource. Others build mime data with pictureDragData or
 * iconListDragData and send real drag-enter and drop events through the widgets. Depending on the
 * source's kind and name, a drop sets a colour, stamps an icon, places or tiles the button
 * picture, moves the paste box, hands a label to the picture text tool, or only beeps. A
 * drag-enter with the button picture shows the Shape2 frame around the target, and the drop moves
 * that frame off to negative x.
 */
#include "designer/ui/PictureDrops.h"
#include "DesignPictures.h"
#include "SentDrop.h"
#include "designer/DragSourceTypes.h"
#include "designer/ui/PictureDrag.h"
#include "platform/ui/VbLabel.h"

#include <QDropEvent>
#include <QMimeData>
#include <QPainter>

namespace orv::test {
namespace {

using Kind = PictureDropSource::Kind;

class PictureDropsTest : public DesignPictures {
  protected:
    // Built over the fixture's controls and its paste boxes, which the paste-box test moves.
    PictureDrops drops{c, *boxes};
};

// An opaque red icon of any size. The tests use 16, 32 and 48 pixel icons and expect 32 x 32
// squares.
QImage icon(QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(kRed.toRgb());
    return image;
}

// The imgButtons source: a 10 x 6 red picture shown at 20 x 12. The tag holds the grab point as
// "x,y", and place chooses a single placement over tiling.
PictureDropSource button(bool place, QString tag = QStringLiteral("0,0"))
{
    return {Kind::Image, QStringLiteral("imgButtons"), -1, solid({10, 6}, kRed), {20, 12}, std::move(tag), place};
}

TEST_F(PictureDropsTest, EachSourceDoesItsOwnThingToThePicture)
{
    // One source dropped on one panel, and what must follow.
    struct Case {
        const char *what;
        bool top;
        PictureDropSource source;
        QPointF at;
        QRect red;   // where the picture turns red afterwards
        int undo;    // entries the drop pushed
        bool select; // the select tool with a selection from (20, 30) to (49, 39)
    };
    // A placed button is shifted by its grab point: at (100, 100), tag 5,3 gives (95, 97), and
    // 4.6,2.5 rounds to 5 and 2, giving (95, 98). Icons land as 32 x 32 squares centred on the
    // point: (100, 100) gives (84, 84) and (20, 20) gives (4, 4).
    const Case cases[] = {
        {"palette cell", true, {Kind::Label, QStringLiteral("lbl2")}, {5, 5}, {}, 0, false},
        {"mixer colour", false, {Kind::Label, QStringLiteral("lblCp")}, {5, 5}, {}, 0, false},
        {"button placed at its grab point",
         true,
         button(true, QStringLiteral("5,3")),
         {100, 100},
         {95, 97, 20, 12},
         1,
         false},
        {"button grab point rounded",
         false,
         button(true, QStringLiteral("4.6,2.5")),
         {100, 100},
         {95, 98, 20, 12},
         1,
         false},
        {"button tiled over the panel", true, button(false), {5, 5}, {0, 0, 270, 270}, 1, false},
        {"button tiled into the selection", false, button(false), {5, 5}, {20, 30, 30, 10}, 1, true},
        {"dropper icon",
         true,
         {Kind::Image, QStringLiteral("Image1"), -1, icon({16, 16})},
         {100, 100},
         {84, 84, 32, 32},
         1,
         false},
        {"icon bar icon",
         false,
         {Kind::PictureBox, QStringLiteral("Pic_AllIcons"), -1, icon({48, 48})},
         {20, 20},
         {4, 4, 32, 32},
         1,
         false},
        {"an unknown box", true, {Kind::PictureBox, QStringLiteral("Picture9")}, {5, 5}, {}, 0, false},
    };
    for (const Case &k : cases) {
        // Each case starts from a fresh tool state, an empty undo history, a clear dirty flag and
        // an all-green panel, so only its own drop shows in red.
        paintToolState() = PaintToolState{};
        undoStore().ClearUndoHistory();
        c.DirtyFlag = false;
        PictureBox *picture = k.top ? c.picTpictureB : c.picDPictureB;
        picture->canvas().setPicture(solid(picture->image().size(), kGreen));
        c.shpScale[k.top ? 6 : 4]->setGeometry(-1000, 0, 1, 1);
        if (k.select) {
            chooseSelectTool();
            select(k.top, {20, 30}, {49, 39});
        }
        drops.dropOnPicture(k.top, k.source, k.at);
        EXPECT_EQ(areaOf(picture->image(), kRed), k.red) << k.what;
        EXPECT_EQ(undoDepth(k.top ? UndoStack::Top : UndoStack::Bottom), k.undo) << k.what;
        // Every case sets the dirty flag, even those that only set a colour or name no known box.
        EXPECT_TRUE(c.DirtyFlag) << k.what;
    }
}

TEST_F(PictureDropsTest, AnyOtherLabelIsHandedToThePictureTextTool)
{
    QList<std::pair<bool, QPointF>> handed;
    // Records each label handed on. Only lblLPic reaches it, because lbl2 is a palette cell that
    // is handled in place.
    QObject::connect(&drops, &PictureDrops::pictureTextLabelDropped,
                     [&handed](bool top, QPointF at) { handed << std::make_pair(top, at); });
    drops.dropOnPicture(false, {Kind::Label, QStringLiteral("lblLPic")}, {12, 34});
    drops.dropOnPicture(true, {Kind::Label, QStringLiteral("lbl2")}, {1, 1});
    ASSERT_EQ(handed.size(), 1);
    EXPECT_EQ(handed[0], std::make_pair(false, QPointF(12, 34)));
    // Handing a label on changes no pixel, so nothing is pushed on the bottom stack.
    EXPECT_EQ(undoDepth(UndoStack::Bottom), 0);
}

TEST_F(PictureDropsTest, TilesRepeatTheButtonAtItsShownSize)
{
    QImage picture = solid({10, 6}, kBlue);
    picture.setPixel(0, 0, kRed.toRgb());
    // With place false the button is tiled. Its 10 x 6 picture is first stretched to 20 x 12, so
    // the red corner pixel covers (0, 0) to (1, 1) and repeats every 20 columns and 12 rows; 260
    // and 264 are such multiples.
    PictureDropSource source = button(false);
    source.picture = picture;
    drops.dropOnPicture(true, source, {0, 0});
    const QImage top = c.picTpictureB->image();
    EXPECT_EQ(top.pixel(0, 0), kRed.toRgb());
    EXPECT_EQ(top.pixel(1, 1), kRed.toRgb()); // stretched to 20 x 12
    EXPECT_EQ(top.pixel(20, 12), kRed.toRgb());
    // (2, 2) lies past the stretched red corner, in the blue part.
    EXPECT_EQ(top.pixel(2, 2), kBlue.toRgb());
    EXPECT_EQ(top.pixel(260, 264), kRed.toRgb());
}

TEST_F(PictureDropsTest, ColourMarkerOffersThePixelUnderIt)
{
    QImage image = c.picTpictureB->image();
    image.setPixel(12, 8, kBlue.toRgb());
    c.picTpictureB->canvas().setPicture(image);
    // The colour dialog is answered with red on the first drop and cancelled on the second.
    dialogs().queue({Answer::color(kRed), Answer::cancel()});
    // (11.6, 8.2) rounds to the blue pixel at (12, 8), which the dialog is given as its starting
    // colour.
    drops.dropOnPicture(true, {Kind::Label, QStringLiteral("Label5")}, {11.6, 8.2});
    EXPECT_EQ(dialogs().last().color, kBlue);
    EXPECT_EQ(c.lblDrwcolor[0]->backColor(), kRed);
    // The cancelled dialog leaves the drawing colour red, and neither drop pushed anything on the
    // top stack.
    drops.dropOnPicture(true, {Kind::Label, QStringLiteral("Label5")}, {1, 1});
    EXPECT_EQ(c.lblDrwcolor[0]->backColor(), kRed);
    EXPECT_EQ(undoDepth(UndoStack::Top), 0);
}

TEST_F(PictureDropsTest, PasteBoxMovesOnlyOnItsOwnPicture)
{
    clipboard().setPicture(solid({20, 10}, kRed));
    // After this call paste box 0 holds the 20 x 10 clipboard picture, which the drops below move.
    boxes->CutCopyPasteTop(2);
    // Captions 5 and 4 act as the grab offset: a drop at (60, 70) puts the box at (55, 66).
    c.lblXY[0]->setCaption(QStringLiteral("5"));
    c.lblXY[1]->setCaption(QStringLiteral("4"));
    drops.dropOnPicture(true, {Kind::PictureBox, QStringLiteral("picCCP"), 0}, {60, 70});
    EXPECT_EQ(boxRect(0), QRect(55, 66, 20, 10));
    // Shifted by -1, -1, the outline is one pixel larger than the box on every side.
    EXPECT_EQ(c.shpScale[6]->geometry().translated(-1, -1), QRect(54, 65, 22, 12));

    c.DirtyFlag = false;
    const QImage bottom = c.picDPictureB->image();
    // On the bottom panel the same drop neither moves the box nor changes the picture, yet it
    // still marks the design dirty.
    drops.dropOnPicture(false, {Kind::PictureBox, QStringLiteral("picCCP"), 0}, {60, 70});
    EXPECT_EQ(boxRect(0), QRect(55, 66, 20, 10));
    EXPECT_EQ(c.picDPictureB->image(), bottom);
    EXPECT_TRUE(c.DirtyFlag);
}

TEST_F(PictureDropsTest, RealDragEventsFrameTheTargetAndDropOnIt)
{
    std::unique_ptr<QMimeData> data(pictureDragData(button(true, QStringLiteral("0,0"))));
    // Entering with the button picture frames the whole bottom box, one pixel beyond each edge.
    QDragEnterEvent over(QPoint(50, 50), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(c.picDPictureB, &over);
    EXPECT_TRUE(over.isAccepted());
    EXPECT_EQ(drops.Shape2()->geometry(), c.picDPictureB->geometry().adjusted(-1, -1, 1, 1));

    // With grab point 0,0, the drop at widget point (51, 41) lands the 20 x 12 button at picture
    // point (50, 40), one less on each axis.
    QDropEvent drop(QPointF(51, 41), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(c.picDPictureB, &drop);
    EXPECT_EQ(areaOf(c.picDPictureB->image(), kRed), QRect(50, 40, 20, 12));
    EXPECT_LT(drops.Shape2()->x(), 0); // the frame goes with the drop

    // Other sources leave the frame where it is.
    std::unique_ptr<QMimeData> iconData(pictureDragData({Kind::Image, QStringLiteral("Image1"), -1, icon({8, 8})}));
    QDragEnterEvent iconOver(QPoint(50, 50), Qt::CopyAction, iconData.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(c.picTpictureB, &iconOver);
    EXPECT_LT(drops.Shape2()->x(), 0);
}

} // namespace
} // namespace orv::test

namespace orv::test {
namespace {

TEST_F(PictureDropsTest, EndLabelsTakeOnlyTheButtonPictureOnBothStrips)
{
    // Each strip is reset to white at its own size before every case.
    const auto white = [](PictureBox *strip) { return solid(strip->image().size(), BgrColor(0xFFFFFF)); };
    const struct {
        const char *what;
        PictureDropSource source;
        bool toUpper;
        QRect red; // on both strips; empty: the strips stay white and the drop beeps
    } cases[] = {
        {"placed at its grab point", button(true, QStringLiteral("5,3")), true, {25, 7, 20, 12}},
        {"placed from the lower strip", button(true, QStringLiteral("0,0")), false, {30, 10, 20, 12}},
        {"tiled", button(false), true, {0, 0, 263, 22}},
        {"an icon", {Kind::PictureBox, QStringLiteral("Pic_AllIcons"), -1, icon({32, 32})}, true, {}},
    };
    // The drop comes at (30, 10) in the target strip, and the result appears identically on both
    // strips. Grab point 5,3 gives (25, 7), and tiling covers the whole 263 x 22 strip.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // pic 4 and pic 5 are the two strips; toUpper picks 5.
        for (int strip : {4, 5})
            this->c.pic[size_t(strip)]->canvas().setPicture(white(this->c.pic[size_t(strip)]));
        const int beeps = sound().beeps();
        PictureBox *target = this->c.pic[c.toUpper ? 5 : 4];
        std::unique_ptr<QMimeData> data(pictureDragData(c.source));
        // The drop point is 30, 10 inside the target strip's client area.
        ASSERT_TRUE(sendDrop(target, *data, target->clientOrigin() + QPoint(30, 10)));
        for (int strip : {4, 5})
            EXPECT_EQ(areaOf(this->c.pic[size_t(strip)]->image(), kRed), c.red) << strip;
        // Only the refused icon drop beeps; accepted button drops make no sound.
        EXPECT_EQ(sound().beeps() - beeps, c.red.isEmpty() ? 1 : 0);
    }
}

TEST_F(PictureDropsTest, ADropFromTheIconListOnAPictureOnlyBeeps)
{
    const QImage before = c.picTpictureB->image();
    // The icon list drags a file path, not a picture, and the picture answers with a beep only.
    std::unique_ptr<QMimeData> data(iconListDragData(QStringLiteral("/icons/a.ico")));
    ASSERT_TRUE(sendDrop(c.picTpictureB, *data, {40, 40}));
    EXPECT_EQ(sound().beeps(), 1);
    EXPECT_EQ(c.picTpictureB->image(), before);
    EXPECT_EQ(undoDepth(UndoStack::Top), 0);
}

} // namespace
} // namespace orv::test

namespace orv::test {
namespace {

TEST_F(PictureDropsTest, TheButtonPictureFramesATitleLabelWhereItIsSeen)
{
    std::unique_ptr<QMimeData> data(pictureDragData(button(true)));
    QDragEnterEvent over(QPoint(3, 3), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    // The title label accepts the button picture and shows the frame on entry.
    QCoreApplication::sendEvent(c.lbl1[1], &over);
    EXPECT_TRUE(over.isAccepted());
    // Comparing in screen coordinates makes the check independent of which widget holds the frame.
    const QRect seen(c.lbl1[1]->mapToGlobal(QPoint(0, 0)), c.lbl1[1]->size());
    const QRect frame(drops.Shape2()->mapToGlobal(QPoint(0, 0)), drops.Shape2()->size());
    EXPECT_EQ(frame, seen.adjusted(-1, -1, 1, 1));
}

} // namespace
} // namespace orv::test
