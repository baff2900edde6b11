/*
 * Drives PicturePainter, which turns mouse and key events on the top or bottom design picture into
 * painting with the current tool. The fixture uses a fake tool host and real paint timers. It
 * builds the design controls and whitens both pictures. It sets red as the drawing colour in
 * lblDrwcolor 0 and blue as the replacer colour in lblDrwcolor 26. It then makes one painter per
 * picture over one PaintingState, so selection, hover and replacer state are shared by both. Tests
 * call MouseDown, MouseMove and MouseUp directly or send synthetic mouse events through the
 * widget. They check pixels, outline shapes, captions, undo slots and the dirty flag.
 */
#include "designer/ui/PicturePainter.h"
#include "PaintCanvas.h"
#include "PixelPicture.h"
#include "SyntheticMouse.h"
#include "designer/PaintTools.h"
#include "designer/ShapeOps.h"
#include "designer/UndoStore.h"
#include "designer/ui/DesignControls.h"
#include "designer/ui/PaintTimers.h"
#include "designer/ui/PaintToolHost.h"
#include "designer/ui/PaintingState.h"
#include "designer/ui/StrokeStart.h"
#include "platform/Canvas.h"
#include "platform/ui/MouseCodes.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/VbLabel.h"
#include "platform/ui/VbShape.h"
#include "support/PlatformFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace orv::test {
namespace {

// Records what the painter asks of the tool host instead of switching tools or opening palettes.
class FakeToolHost : public PaintToolHost {
  public:
    void ActivatePaintTool(int toolIndex) override { activated << toolIndex; }
    // Counts requests to put the tool palette away; the palette test expects one after a click.
    void M_Toolbar() override { ++putAway; }
    void openToolPalette(bool topPicture, QPointF at) override { opened << std::make_pair(topPicture, at); }

    QList<int> activated;
    int putAway = 0;
    QList<std::pair<bool, QPointF>> opened;
};

// Lists each pixel of the colour row by row, left to right, so lists compare in a fixed order.
QList<QPoint> pointsOf(const QImage &image, BgrColor colour)
{
    QList<QPoint> points;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour.toRgb())
                points << QPoint(x, y);
    return points;
}

// Each point of the rectangle, right and bottom edges included, in the same order as pointsOf.
QList<QPoint> pointsIn(QRect rect)
{
    QList<QPoint> points;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            points << QPoint(x, y);
    return points;
}

QImage filled(QSize size, BgrColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour.toRgb());
    return image;
}

// Runs the event loop until the condition holds, for a second at most.
template <typename Condition> void waitUntil(Condition done)
{
    QElapsedTimer waited;
    waited.start();
    // qWait keeps timers and queued events running while the loop polls every 5 ms.
    while (!done() && waited.elapsed() < 1000)
        QTest::qWait(5);
}

class PicturePainterTest : public PlatformFixture {
  protected:
    PicturePainterTest()
    {
        // The controls are created under client, the widget the visibility checks measure against.
        createDesignControls(c, &client);
        // Tool state and undo history come from shared accessors, not from the controls, so each
        // test resets them here.
        paintToolState() = PaintToolState{};
        undoStore().ClearUndoHistory();
        for (PictureBox *picture : {c.picTpictureB, c.picDPictureB})
            picture->canvas().setPicture(filled(picture->image().size(), kWhite));
        c.lblDrwcolor[0]->setBackColor(kRed);
        c.lblDrwcolor[26]->setBackColor(kBlue);
        popupTools.setCheckable(true);
        // A fixed seed makes the airbrush spray the same points on every run.
        timers.setAirbrushSeed(7);
        // The last argument counts the popup menus the painter shows, in place of a real menu.
        top = std::make_unique<PicturePainter>(topPictureCompanions(c, timers), shared, c, host, &popupTools,
                                               [this] { ++popupsShown; });
        bottom = std::make_unique<PicturePainter>(bottomPictureCompanions(c, timers), shared, c, host, &popupTools,
                                                  [this] { ++popupsShown; });
    }

    // Selects a tool by the name the tool table gives it.
    static void choose(PaintTool tool)
    {
        QString name = QLatin1String(toolInfo(tool).name);
        paintToolState().SelectTool(name);
    }

    // A left drag: press, moves with the button held, release at the last point.
    static void drag(PicturePainter &painter, QList<QPoint> points)
    {
        // Only the first point is a press, and the release repeats the last point, so a one-point
        // list is a single click.
        painter.MouseDown(kLeftButton, 0, points.front().x(), points.front().y());
        for (QPoint p : points.mid(1))
            painter.MouseMove(kLeftButton, 0, p.x(), p.y());
        painter.MouseUp(kLeftButton, 0, points.back().x(), points.back().y());
    }

    // Shifts an outline's geometry by the picture's client origin into picture coordinates.
    static QRect inPicture(const PictureBox *picture, const VbShape *outline)
    {
        return outline->geometry().translated(-picture->clientOrigin());
    }

    const QImage &topImage() { return c.picTpictureB->image(); }
    const QImage &bottomImage() { return c.picDPictureB->image(); }

    QWidget client;
    DesignControls c;
    PaintingState shared;
    // The timers read this through the lambda below, so a test can change it after construction.
    int replacerReach = 8;
    // Declared after c and replacerReach, which it is built from.
    PaintTimers timers{c, [this] { return replacerReach; }};
    FakeToolHost host;
    QAction popupTools;
    int popupsShown = 0;
    // Made in the constructor body, once the controls and timers they take exist.
    std::unique_ptr<PicturePainter> top;
    std::unique_ptr<PicturePainter> bottom;
};

TEST_F(PicturePainterTest, PenStrokeDrawsConnectedSegmentsAfterOneUndoEntry)
{
    choose(PaintTool::Pen);
    // The press checks Check5 and marks the design dirty before any segment is drawn.
    top->MouseDown(kLeftButton, 0, 10, 10);
    EXPECT_TRUE(c.Check5->isChecked());
    EXPECT_TRUE(c.DirtyFlag);
    top->MouseMove(kLeftButton, 0, 14, 10);
    top->MouseMove(kLeftButton, 0, 14, 13);
    top->MouseUp(kLeftButton, 0, 14, 13);

    // Each segment leaves out its end, which the next one starts from.
    const QList<QPoint> expected{{10, 10}, {11, 10}, {12, 10}, {13, 10}, {14, 10}, {14, 11}, {14, 12}};
    EXPECT_EQ(pointsOf(topImage(), kRed), expected);
    EXPECT_FALSE(c.Check5->isChecked());
    // ActivePanel returns to -1 at the release.
    EXPECT_EQ(paintToolState().ActivePanel, -1);
    // Slot 1 holds the picture from before the press, and the whole stroke used only that slot.
    EXPECT_EQ(undoStore().imgUndo(1), filled(topImage().size(), kWhite));
    EXPECT_TRUE(undoStore().imgUndo(2).isNull());
    EXPECT_TRUE(undoStore().isEmpty(UndoStack::Bottom));
}

TEST_F(PicturePainterTest, BrushAndEraserPaintSquaresOfTheBrushSize)
{
    // Size 8 at (20, 30) gives a square starting at (16, 26), the point minus half the size.
    paintToolState().BrushSize = 8;
    const struct {
        PaintTool tool;
        bool held;
        BgrColor before;
        BgrColor painted;
        QRect square;
    } cases[] = {
        {PaintTool::Brush, false, kWhite, kRed, QRect(16, 26, 8, 8)},
        {PaintTool::Brush, true, kWhite, kRed, QRect(16, 26, 9, 9)}, // a move's square is one larger
        {PaintTool::Eraser, false, kGreen, kWhite, QRect(16, 26, 8, 8)},
        {PaintTool::Eraser, true, kGreen, kWhite, QRect(16, 26, 9, 9)},
    };
    for (const auto &tc : cases) {
        SCOPED_TRACE(testing::Message() << int(tc.tool) << " held " << tc.held);
        // Each case repaints the bottom picture, so only its own square shows.
        c.picDPictureB->canvas().setPicture(filled(bottomImage().size(), tc.before));
        choose(tc.tool);
        // A held move paints by itself, with no press before it.
        if (tc.held) {
            bottom->MouseMove(kLeftButton, 0, 20, 30);
        } else {
            bottom->MouseDown(kLeftButton, 0, 20, 30);
        }
        EXPECT_EQ(pointsOf(bottomImage(), tc.painted), pointsIn(tc.square));
    }
}

TEST_F(PicturePainterTest, BrushOutlineFollowsThePointerOnlyOverItsPicture)
{
    choose(PaintTool::Brush);
    c.shpPBrh[0]->resize(8, 8);
    c.shpPBrh[1]->resize(8, 8);
    c.shpPBrh[0]->show();
    // A move with no button: the outline follows the pointer and the status labels update, but
    // nothing is painted.
    top->MouseMove(0, 0, 40, 50);
    // shpPBrh 1 belongs to the top picture and shpPBrh 0 to the bottom; the bottom one is hidden
    // while the pointer is over the top.
    EXPECT_TRUE(c.shpPBrh[1]->isVisibleTo(c.picTpictureB));
    EXPECT_FALSE(c.shpPBrh[0]->isVisibleTo(c.picDPictureB));
    // The 8 x 8 outline is centred: (40, 50) minus 4 gives (36, 46).
    EXPECT_EQ(inPicture(c.picTpictureB, c.shpPBrh[1]), QRect(36, 46, 8, 8));
    EXPECT_TRUE(pointsOf(topImage(), kRed).isEmpty()) << "no button held, nothing painted";
    EXPECT_EQ(shared.HoverPanel, -1);
    EXPECT_EQ(c.lblHlp->caption(), QStringLiteral("  Shows the  Top CD Picture"));
    EXPECT_EQ(c.lblXcordL[4]->caption(), QStringLiteral("40"));
    EXPECT_EQ(c.lblXcordL[5]->caption(), QStringLiteral("50"));
}

TEST_F(PicturePainterTest, BucketFillsOnlyTheConnectedRegion)
{
    // Two white areas split by a black wall: the fill stops at the wall.
    const QImage start = pictureFrom({
        "..#..",
        "..#..",
        "###..",
        ".....",
    });
    c.picTpictureB->canvas().setPicture(start);
    choose(PaintTool::Bucket);
    // The press at (0, 0) fills only the white region it lies in; the region beyond the wall stays
    // white.
    top->MouseDown(kLeftButton, 0, 0, 0);
    EXPECT_EQ(rowsOf(topImage().copy(0, 0, 5, 4)), rows({
                                                       "rr#..",
                                                       "rr#..",
                                                       "###..",
                                                       ".....",
                                                   }));
    EXPECT_TRUE(c.DirtyFlag);
    // The undo slot keeps the picture from before the fill.
    EXPECT_EQ(undoStore().imgUndo(1).copy(0, 0, 5, 4), start);
    // The fill also leaves the canvas fill colour set to the drawing colour.
    EXPECT_EQ(c.picTpictureB->canvas().fillColor(), kRed);
}

TEST_F(PicturePainterTest, BoxDragLeavesExactlyItsOutline)
{
    choose(PaintTool::EmptyBox);
    // The drag passes (58, 55) before ending at (60, 70); only the final box may remain.
    top->MouseDown(kLeftButton, 0, 50, 50);
    top->MouseMove(kLeftButton, 0, 58, 55);
    top->MouseMove(kLeftButton, 0, 60, 70);
    EXPECT_FALSE(c.DirtyFlag) << "a shape makes the design dirty at the release";
    top->MouseUp(kLeftButton, 0, 60, 70);

    QList<QPoint> outline;
    for (QPoint p : pointsIn(QRect(QPoint(50, 50), QPoint(60, 70))))
        if (p.x() == 50 || p.x() == 60 || p.y() == 50 || p.y() == 70)
            outline << p;
    // Both corners are included, so the outline spans 11 by 21 pixels.
    EXPECT_EQ(pointsOf(topImage(), kRed), outline);
    EXPECT_EQ(pointsOf(topImage(), kRed).size() + pointsOf(topImage(), kWhite).size(),
              topImage().width() * topImage().height())
        << "the rubber band left no trace";
    EXPECT_TRUE(c.DirtyFlag);
}

// The drag through the painter ends as the shape drawn straight from the
// press to the release: the band is covered and nothing else is touched.
TEST_F(PicturePainterTest, ShapeDragsEndAsTheirFinalShape)
{
    const std::pair<PaintTool, ShapeTool> tools[] = {{PaintTool::Line, ShapeTool::Line},
                                                     {PaintTool::EmptyCircle, ShapeTool::EmptyCircle},
                                                     {PaintTool::FilledCircle, ShapeTool::FilledCircle},
                                                     {PaintTool::FilledBox, ShapeTool::FilledBox}};
    for (const auto &[tool, shape] : tools) {
        SCOPED_TRACE(int(tool));
        // A second canvas with the same fill and draw settings, where the shape is drawn directly
        // for comparison.
        PaintCanvas direct(bottomImage().size());
        Canvas &picture = c.picDPictureB->canvas();
        picture.setPicture(filled(bottomImage().size(), kWhite));
        for (Canvas *canvas : {&picture, &direct.canvas}) {
            canvas->setFillColor(kGreen);
            canvas->setFillStyle(FillStyle::Solid);
            canvas->setDrawWidth(2);
        }
        // Copies the picture's draw style, so both canvases draw alike.
        direct.canvas.setDrawStyle(picture.drawStyle());
        choose(tool);
        bottom->MouseDown(kLeftButton, 0, 100, 100);
        for (QPoint move : {QPoint(140, 90), QPoint(60, 130), QPoint(120, 125)})
            bottom->MouseMove(kLeftButton, 0, move.x(), move.y());
        EXPECT_TRUE(c.picDPictureB->hasOverlay());
        EXPECT_EQ(pointsOf(bottomImage(), kWhite).size(), bottomImage().width() * bottomImage().height())
            << "the band is shown over the picture, not drawn into it";
        // The release comes a little away from the last move: no band may stay behind.
        bottom->MouseUp(kLeftButton, 0, 118, 127);

        EXPECT_FALSE(c.picDPictureB->hasOverlay());
        direct.canvas.setForeColor(kRed);
        // Draws from the press to the release point, the same ends the painter must use.
        DrawFinalShape(direct.canvas, shape, QPoint(100, 100), QPointF(118, 127));
        EXPECT_EQ(bottomImage(), direct.image());
        EXPECT_FALSE(pointsOf(bottomImage(), kRed).isEmpty());
    }
}

TEST_F(PicturePainterTest, ExtractorPickSetsColoursAndReturnsToTheToolBefore)
{
    // With previous tools 7 and 16, the release activates them again and hides lblXcordL 8. With
    // 11 nothing is activated and the label stays shown.
    const struct {
        int prevTool;
        QList<int> activated;
    } cases[] = {{7, {7}}, {16, {16}}, {11, {}}};
    for (const auto &tc : cases) {
        SCOPED_TRACE(tc.prevTool);
        host.activated.clear();
        c.DirtyFlag = false;
        c.picTpictureB->canvas().pset(QPointF(30, 40), kGreen);
        choose(PaintTool::Extractor);
        paintToolState().PrevTool = tc.prevTool;
        c.lblXcordL[8]->show();
        top->MouseDown(kLeftButton, 0, 30, 40);
        EXPECT_EQ(c.lblDrwcolor[0]->backColor(), kGreen);
        EXPECT_EQ(c.picTpictureB->canvas().fillColor(), kGreen);
        EXPECT_EQ(c.picDPictureB->canvas().fillColor(), kGreen);
        top->MouseUp(kLeftButton, 0, 30, 40);
        EXPECT_EQ(host.activated, tc.activated);
        EXPECT_EQ(c.lblXcordL[8]->isVisibleTo(&client), tc.activated.isEmpty());
        // Picking a colour changes no pixel: no dirty flag and no undo entry.
        EXPECT_FALSE(c.DirtyFlag);
        EXPECT_TRUE(undoStore().isEmpty(UndoStack::Top));
        // Restores red for the next case.
        c.lblDrwcolor[0]->setBackColor(kRed);
    }
}

TEST_F(PicturePainterTest, ExtractorRightPressPicksTheReplacerColour)
{
    // A right press picks into the replacer colour. Only a pick on the bottom picture also sets
    // both fill colours to it; a pick on the top leaves them red.
    const struct {
        bool onTop;
        BgrColor fillAfter;
    } cases[] = {{true, kRed}, {false, kGreen}};
    for (const auto &tc : cases) {
        SCOPED_TRACE(tc.onTop);
        PictureBox *picture = tc.onTop ? c.picTpictureB : c.picDPictureB;
        for (PictureBox *p : {c.picTpictureB, c.picDPictureB})
            p->canvas().setFillColor(kRed);
        c.lblDrwcolor[26]->setBackColor(kBlue);
        picture->canvas().pset(QPointF(5, 6), kGreen);
        choose(PaintTool::Extractor);
        (tc.onTop ? top : bottom)->MouseDown(kRightButton, 0, 5, 6);
        EXPECT_EQ(c.lblDrwcolor[26]->backColor(), kGreen);
        EXPECT_EQ(c.lblDrwcolor[0]->backColor(), kRed);
        EXPECT_EQ(c.picTpictureB->canvas().fillColor(), tc.fillAfter);
        EXPECT_EQ(c.picDPictureB->canvas().fillColor(), tc.fillAfter);
        EXPECT_EQ(popupsShown, 0);
    }
}

// A quick right drag: the moves come closer together than the passes' delay,
// yet the press and every move have their square replaced at their own place.
TEST_F(PicturePainterTest, ReplacerSwapsTheDrawingColourAroundThePointer)
{
    // With blue as the replacer, the red row at y 30 turns blue from x 18 to 42: the press at 20
    // and the moves up to 40 each reach 2 either side. With red as the replacer, no blue appears.
    const struct {
        BgrColor replacer;
        QList<QPoint> replaced;
    } cases[] = {{kBlue, pointsIn(QRect(18, 30, 25, 1))}, {kRed, {}}};
    PictureBox *picture = c.picDPictureB;
    const QPoint origin = picture->clientOrigin();
    for (const auto &tc : cases) {
        SCOPED_TRACE(tc.replacer.value);
        undoStore().ClearUndoHistory();
        QImage start = filled(bottomImage().size(), kWhite);
        for (int x = 0; x < start.width(); ++x)
            start.setPixel(x, 30, kRed.toRgb());
        picture->canvas().setPicture(start);
        c.lblDrwcolor[26]->setBackColor(tc.replacer);
        // Reach 2 lets each point replace 2 pixels on each side.
        replacerReach = 2;
        choose(PaintTool::Brush);
        sendMouse(picture, QEvent::MouseButtonPress, Qt::RightButton, origin + QPoint(20, 31));
        // ReplacerActive reads -1 while the right button is held and 0 after the release.
        EXPECT_EQ(shared.ReplacerActive, -1);
        EXPECT_TRUE(c.DirtyFlag);
        // The press stores the untouched picture in the newest bottom slot.
        EXPECT_EQ(undoStore().imgUndo(UndoStore::newestSlot(UndoStack::Bottom)), start);
        EXPECT_EQ(c.shpPBrh[0]->borderColor(), tc.replacer);
        for (int x = 24; x <= 40; x += 4)
            sendMouse(picture, QEvent::MouseMove, Qt::RightButton, origin + QPoint(x, x % 8 == 0 ? 29 : 31));
        sendMouse(picture, QEvent::MouseButtonRelease, Qt::RightButton, origin + QPoint(40, 29));
        EXPECT_EQ(shared.ReplacerActive, 0);
        // The armed passes run out after the release, within some 12 ms on an idle machine.
        QTest::qWait(40);
        waitUntil([&] { return pointsOf(bottomImage(), kBlue) == tc.replaced; });
        EXPECT_EQ(pointsOf(bottomImage(), kBlue), tc.replaced);
        EXPECT_TRUE(pointsOf(topImage(), kBlue).isEmpty());
    }
}

// Both timers of the picture spray while the button is held, each at its own
// interval: the delay, and seven milliseconds more.
TEST_F(PicturePainterTest, AirbrushSpraysFromBothTimersWhileHeld)
{
    choose(PaintTool::Airbrush);
    // With VScroll3 and VScroll4 at 0 every spray lands on the pointer pixel, and VScroll5 at 20
    // sets the first timer's delay to 20 ms.
    c.VScroll3->setValue(0);
    c.VScroll4->setValue(0);
    c.VScroll5->setValue(20);
    QSignalSpy first(&timers.TimerAir[0], &QTimer::timeout);
    QSignalSpy second(&timers.TimerAir[1], &QTimer::timeout);
    PictureBox *picture = c.picTpictureB;
    const QPoint pointer = picture->clientOrigin() + QPoint(33, 44);
    // A move without a button first puts the pointer over the picture, then the press starts the
    // spray.
    sendMouse(picture, QEvent::MouseMove, Qt::NoButton, pointer);
    sendMouse(picture, QEvent::MouseButtonPress, Qt::LeftButton, pointer);
    QElapsedTimer held;
    held.start();
    QTest::qWait(400);
    sendMouse(picture, QEvent::MouseButtonRelease, Qt::LeftButton, pointer);
    const double ms = double(held.elapsed());

    // A busy machine may drop ticks, never add them.
    EXPECT_GE(first.count(), ms / 20 / 3);
    // The upper bounds allow two extra ticks for timing at the start and end.
    EXPECT_LE(first.count(), ms / 20 + 2);
    EXPECT_GE(second.count(), ms / 27 / 3);
    EXPECT_LE(second.count(), ms / 27 + 2);
    EXPECT_EQ(pointsOf(topImage(), kRed), QList<QPoint>{QPoint(33, 44)});
    // TimerAir 2 belongs to the other picture and keeps its 10 ms.
    EXPECT_EQ(timers.TimerAir[2].interval(), 10) << "the other picture's timers keep theirs";
    EXPECT_TRUE(c.DirtyFlag);
    const qsizetype ticks = first.count() + second.count();
    QTest::qWait(50);
    EXPECT_EQ(first.count() + second.count(), ticks) << "the release stops both";

    // The spray test draws into Picture9 with the same settings.
    timers.setSprayTestRunning(true);
    waitUntil([&] { return !pointsOf(c.Picture9->image(), kRed).isEmpty(); });
    timers.setSprayTestRunning(false);
    EXPECT_EQ(pointsOf(c.Picture9->image(), kRed), QList<QPoint>{QPoint(33, 44)}) << "the spray test";
}

TEST_F(PicturePainterTest, SelectionSpansPressAndReleaseBothIncluded)
{
    // Press at (100, 100) and release at (50, 150): with both corners included the outline is 51 x
    // 51 from (50, 100).
    const struct {
        QPoint release;
        QRect outline;
    } cases[] = {
        {{50, 150}, QRect(50, 100, 51, 51)},
        {{150, 50}, QRect(100, 50, 51, 51)},
        {{100, 150}, QRect(100, 100, 1, 51)}, // same column: one pixel wide
        {{40, 100}, QRect(40, 100, 61, 1)},   // same row: one pixel high
    };
    choose(PaintTool::SelectCrop);
    for (const auto &tc : cases) {
        SCOPED_TRACE(testing::Message() << tc.release.x() << "," << tc.release.y());
        top->MouseDown(kLeftButton, 0, 100, 100);
        // Right after the press the outline is the single pixel under the pointer.
        EXPECT_EQ(inPicture(c.picTpictureB, c.shpScale[7]), QRect(100, 100, 1, 1));
        // Each case moves to (50, 150) first and releases elsewhere, so the release alone decides
        // the final outline.
        top->MouseMove(kLeftButton, 0, 50, 150);
        EXPECT_EQ(inPicture(c.picTpictureB, c.shpScale[7]), QRect(50, 100, 51, 51));
        EXPECT_EQ(c.lblXY[0]->caption(), QStringLiteral("50"));
        top->MouseUp(kLeftButton, 0, tc.release.x(), tc.release.y());
        // shpScale 6 and 7 both show the selection on the top picture.
        for (int i : {6, 7}) {
            EXPECT_EQ(inPicture(c.picTpictureB, c.shpScale[i]), tc.outline) << i;
            EXPECT_TRUE(c.shpScale[i]->isVisibleTo(c.picTpictureB)) << i;
        }
        EXPECT_EQ(shared.TopSel.EndX, tc.release.x());
        EXPECT_EQ(shared.TopSel.EndY, tc.release.y());
    }
    EXPECT_EQ(shared.TopSel.StartX, 100);
    EXPECT_EQ(shared.LastPicture, c.picTpictureB);
    EXPECT_TRUE(undoStore().isEmpty(UndoStack::Top));
    // Selecting changes no pixel, so there is no undo entry and no dirty flag.
    EXPECT_FALSE(c.DirtyFlag);
}

TEST_F(PicturePainterTest, PressUnderAnOpenPaletteOnlyClosesIt)
{
    choose(PaintTool::Pen);
    // A pending popup of -1 makes the next press only close the palette, and the rest of that drag
    // draws nothing.
    paintToolState().PopupPending = -1;
    top->MouseDown(kLeftButton, 0, 10, 10);
    top->MouseMove(kLeftButton, 0, 20, 10);
    top->MouseUp(kLeftButton, 0, 20, 10);
    EXPECT_TRUE(pointsOf(topImage(), kRed).isEmpty());
    EXPECT_TRUE(undoStore().isEmpty(UndoStack::Top));
    EXPECT_FALSE(c.DirtyFlag);
    // The swallowed press resets PopupPending to 0.
    EXPECT_EQ(paintToolState().PopupPending, 0);
    EXPECT_EQ(host.putAway, 0);
    // A later click asks the host to put the tool palette away.
    top->Click();
    EXPECT_EQ(host.putAway, 1);
}

TEST_F(PicturePainterTest, RightPressOpensPaletteOrMenuInsteadOfTheReplacer)
{
    choose(PaintTool::Brush);
    // After KeyDown, a right press shows the popup menu instead of starting the replacer, and
    // KeyHeld ends at 0.
    bottom->KeyDown();
    bottom->MouseDown(kRightButton, 0, 20, 20);
    EXPECT_EQ(popupsShown, 1);
    EXPECT_EQ(shared.KeyHeld, 0);
    EXPECT_EQ(shared.ReplacerActive, 0);
    EXPECT_TRUE(undoStore().isEmpty(UndoStack::Bottom));

    // With popupTools checked, a right press opens the tool palette at the rounded point instead:
    // (260.4, 9.6) becomes (260, 10).
    popupTools.setChecked(true);
    top->MouseDown(kRightButton, 0, 260.4, 9.6);
    ASSERT_EQ(host.opened.size(), 1);
    EXPECT_TRUE(host.opened[0].first);
    EXPECT_EQ(host.opened[0].second, QPointF(260, 10));
    EXPECT_EQ(popupsShown, 1);
    EXPECT_EQ(shared.ReplacerActive, 0);
}

// The zoom window keeps its session's undo entries itself.
TEST_F(PicturePainterTest, MagnifierOpensTheZoomWindowAndKeepsNoUndoEntry)
{
    int opened = 0;
    // The opener is replaced so the test counts opens without a real window, then cleared again
    // after the press.
    setZoomWindowOpener([&opened] { ++opened; });
    choose(PaintTool::Magnifier);
    bottom->MouseDown(kLeftButton, 0, 10, 10);
    setZoomWindowOpener({});
    EXPECT_TRUE(undoStore().isEmpty(UndoStack::Bottom));
    EXPECT_EQ(opened, 1);
    // Opening the zoom window shows no prompt.
    EXPECT_TRUE(dialogs().prompts().empty());
    EXPECT_FALSE(c.DirtyFlag);
}

TEST_F(PicturePainterTest, UndoKeepsTheLatestFortyEightStrokes)
{
    choose(PaintTool::Pen);
    // 49 single-click strokes, one more than the stack keeps.
    for (int i = 0; i < 49; ++i)
        drag(*top, {{i, 0}});
    int pops = 0;
    // PopUndoTop returns false once the top stack is empty, after 48 pops; the oldest stroke was
    // dropped.
    while (undoStore().PopUndoTop())
        ++pops;
    EXPECT_EQ(pops, 48);
}

} // namespace
} // namespace orv::test
