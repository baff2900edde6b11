/*
 * Drives the zoom window's tool strip through real clicks and pointer moves, then reads back
 * widget positions, button icons, captions, pixels and the shared paint tool state. Every test
 * calls open() first, or again after changing a setting, because the window and its toolControls()
 * exist only from then on. The helpers reach the strip's buttons by tool code through the window's
 * ImageBttun array. CurTool and PrevTool live in the global paintToolState(), which the fixture
 * resets around each test. Paint tools act only on a magnified picture, so several tests first run
 * chooseMagnifier() and magnify().
 */
#include "paint/ui/ZoomToolStrip.h"
#include "ZoomWindowFixture.h"
#include "paint/ui/ZoomToolControls.h"

#include "common/FileHelpers.h"
#include "common/SystemColors.h"
#include "designer/ui/ToolButtonLook.h"
#include "platform/Units.h"
#include "platform/ui/VbLabel.h"
#include "platform/ui/VbShape.h"
#include "support/HeapInUse.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

namespace orv {
namespace {

using test::Answer;

class ZoomToolStripTest : public test::ZoomWindowFixture {
  protected:
    ZoomToolControls &tools() { return window->toolControls(); }
    // ImageBttun is indexed directly by tool code, so code must be an index the array holds.
    void click(int code) { QTest::mouseClick(window->ImageBttun[size_t(code)], Qt::LeftButton); }
    // Reports which resource icon the button shows now, so tests can tell its looks apart by
    // number.
    int icon(int code) { return resourceIconOf(window->ImageBttun[size_t(code)]); }
    // The pointer comes from the window's background onto the picture.
    void enter(PictureBox *picture, QPoint at)
    {
        // (300, 2) on the zoomed area lies off both pictures, so the next move is an entry onto
        // the picture rather than a move within it.
        QTest::mouseMove(srZoomedArea(), QPoint(300, 2));
        QTest::mouseMove(picture, at);
    }
    // The parent of srTopDummy is the area that holds both pictures; tests use it as neutral
    // ground for the pointer.
    QWidget *srZoomedArea() { return window->srTopDummy->parentWidget(); }
    // Returns the same global state the fixture resets, so each read sees what the window's clicks
    // set.
    PaintToolState &state() { return paintToolState(); }
};

// The button order visits every strip page, returns to page 1 with codes 2 and 5, and repeats page
// 2 with code 6.
TEST_F(ZoomToolStripTest, ChoosingAToolSlidesTheStripToItsPageAndKeepsTheCoordinatesInView)
{
    open();
    // stripLeftTwips goes through px() before it is compared; labelLeft is already in pixels, the
    // left of coordinate labels 4 to 7.
    const struct {
        int code;
        int stripLeftTwips;
        int labelLeft;
        bool brushSizes;
    } cases[] = {{0, 30, 27, true},        {1, -3600, 269, false},   {4, -8580, 601, false},
                 {25, -13455, 926, false}, {3, -18285, 1248, false}, {24, -23145, 1572, false},
                 {2, 30, 27, false},       {5, 30, 27, true},        {6, -3600, 269, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        click(c.code);
        EXPECT_EQ(tools().picPtTls->x(), px(c.stripLeftTwips));
        for (int i = 4; i <= 7; ++i)
            EXPECT_EQ(tools().lblXcordL[size_t(i)]->x(), c.labelLeft);
        // Brush sizes stand only on the first page, at 30 twips, so they are checked only there:
        // codes 0 and 5 show them and code 2 does not.
        if (c.stripLeftTwips == 30) {
            EXPECT_EQ(tools().ImgLW[9]->isVisibleTo(tools().picPtTls), c.brushSizes);
        }
        // The extra coordinate label shows only for code 3, the picker.
        EXPECT_EQ(tools().lblXcordL[8]->isVisibleTo(tools().picPtTls), c.code == 3);
        // The pressed icon comes from the tool's own info entry, so the strip must agree with that
        // table.
        EXPECT_EQ(icon(c.code), toolInfo(*toolOfButton(c.code)).iconDown);
        EXPECT_EQ(state().CurTool, c.code);
    }
    // The picker leaves PrevTool at the tool before it; every other button takes it.
    EXPECT_EQ(state().PrevTool, 6);
    // The picker, clicked right after tool 6, does not overwrite PrevTool, so a later flip can
    // return to tool 6.
    click(3);
    EXPECT_EQ(state().PrevTool, 6);
    // designerResets counts calls of the callback that the fixture's open() hands to
    // showZoomWindow.
    EXPECT_GT(designerResets, 0) << "the designer's buttons of the old tool come up too";
}

// Nothing is magnified at first, so the paint buttons turn grey over the top picture while the
// pointer's button keeps its chosen look.
TEST_F(ZoomToolStripTest, ButtonsGreyOverAPictureThePaintToolsDoNotActOn)
{
    open();
    EXPECT_EQ(icon(11), 41) << "the pointer opens chosen";
    enter(window->srZoomedToppic, QPoint(50, 50));
    EXPECT_EQ(icon(1), 66);
    EXPECT_EQ(icon(4), 64);
    EXPECT_EQ(icon(24), 61);
    EXPECT_EQ(icon(11), 41);
    // Zero means the pointer is counted as still over a picture.
    EXPECT_EQ(window->PointerLeftPicture, 0);

    chooseMagnifier();
    // After this the top picture is magnified, so its paint buttons keep their normal or pressed
    // look over it.
    magnify(window->srZoomedToppic, QPoint(50, 50));
    click(1);
    EXPECT_EQ(icon(1), 21);
    enter(window->srZoomedToppic, QPoint(60, 60));
    EXPECT_EQ(icon(1), 21) << "over the magnified picture the pen stays pressed";
    EXPECT_EQ(icon(4), 26);
    enter(window->srZoomedBotpic, QPoint(60, 60));
    // The bottom picture stays at one to one, so the pen's button greys again over it.
    EXPECT_EQ(icon(1), 66) << "the bottom picture is not magnified";
    // Back over a button the pictures come back with the page.
    QTest::mouseMove(srZoomedArea(), QPoint(300, 2));
    // On the way to a button the pointer crosses the area first, so the buttons get back their
    // page looks, not the grey ones.
    QTest::mouseMove(window->ImageBttun[0], QPoint(5, 5));
    EXPECT_EQ(icon(1), 21);
    EXPECT_EQ(icon(0), 42);
    EXPECT_EQ(window->PointerLeftPicture, 0);
    // The grey edge behind the strip counts as leaving the pictures.
    QTest::mouseMove(tools().cmdCtools, QPoint(100, 1));
    // -1 marks that the pointer has left the pictures.
    EXPECT_EQ(window->PointerLeftPicture, -1);
}

TEST_F(ZoomToolStripTest, RaisedFramesFollowTheSetting)
{
    // px() turns twips into pixels; (60, 30) twips is where ZoomToolsTest places button 0.
    const QPoint corner(px(60), px(30)); // the eraser's top left on the tool panel
    // 31 pixels down and right from the corner reaches the far edge, where a raised frame draws
    // its dark shadow.
    const QPoint farCorner = corner + QPoint(31, 31);
    for (const char *value : {"True", "False"}) {
        SCOPED_TRACE(value);
        // The setting is saved before open(), because the panel draws its frames when the window
        // opens.
        settings().save(QStringLiteral("CColors"), QStringLiteral("RFbut"), QLatin1String(value));
        open();
        const QImage panel = tools().Picture5->image();
        const bool on = QLatin1String(value) == QLatin1String("True");
        // With the setting True the corner shows the highlight colour; with False both pixels are
        // plain button face.
        EXPECT_EQ(BgrColor::fromQColor(QColor::fromRgb(panel.pixel(corner))), on ? BtnHighlightColor : BtnFaceColor);
        EXPECT_EQ(BgrColor::fromQColor(QColor::fromRgb(panel.pixel(farCorner))), on ? BtnDkShadowColor : BtnFaceColor);
        // Closing before the next pass makes the next open() read the setting again.
        window->close();
    }
}

TEST_F(ZoomToolStripTest, AirbrushPageCaptionsFollowTheirBars)
{
    open();
    // The defaults are 100, 1 and 1. Each caption keeps its own prefix and closing mark and
    // changes only its number.
    EXPECT_EQ(tools().lblNeeds[6]->caption(), QString::fromUtf8("AirPres 100 \u00a4 "));
    EXPECT_EQ(tools().lblNeeds[7]->caption(), QString::fromUtf8("Tip    1 \u00ac "));
    EXPECT_EQ(tools().lblNeeds[8]->caption(), QString::fromUtf8("Delay 1 \u00b1 "));
    // Setting the bars directly fires their change handlers, which rewrite lblNeeds[6] to [8].
    tools().HScroll3->setValue(0);
    tools().HScroll4->setValue(5);
    tools().HScroll5->setValue(41);
    EXPECT_EQ(tools().lblNeeds[6]->caption(), QString::fromUtf8("AirPres 0 \u00a4 "));
    EXPECT_EQ(tools().lblNeeds[7]->caption(), QString::fromUtf8("Tip    5 \u00ac "));
    EXPECT_EQ(tools().lblNeeds[8]->caption(), QString::fromUtf8("Delay 41 \u00b1 "));
}

TEST_F(ZoomToolStripTest, PressureZeroSpraysOneDotAtTheTipCornerOfTheTestArea)
{
    // The colour is set on the designer's swatch before open() so the window takes it; BgrColor
    // 0x0000FF reaches the image as qRgb(255, 0, 0).
    controls.lblDrwcolor[0]->setBackColor(BgrColor(0x0000FF));
    open();
    click(4);
    tools().HScroll3->setValue(0);
    tools().HScroll4->setValue(2);
    tools().HScroll5->setValue(6);
    // Picture9 is the strip's airbrush test area, which the pressure, tip and delay bars act on.
    PictureBox *area = tools().Picture9;
    const QImage blank = area->image();
    // The move comes before the press so that the area sees the pointer arrive before the button
    // goes down.
    QTest::mouseMove(area, QPoint(31, 21));
    QTest::mousePress(area, Qt::LeftButton, {}, QPoint(31, 21));
    // (31, 21) in the bordered box is the area's pixel (30, 20): the dot lands at (30 - 2, 20 + 2).
    EXPECT_EQ(tools().lblXcordL[4]->caption(), QStringLiteral("30"));
    EXPECT_EQ(tools().lblXcordL[5]->caption(), QStringLiteral("20"));
    // With tip 2 and the point (30, 20): 30 - 2 = 28 and 20 + 2 = 22.
    const QPoint at(28, 22);
    // The spray runs on timers, so the test waits up to 2000 ms for the first dot.
    EXPECT_TRUE(QTest::qWaitFor([&] { return area->image().pixel(at) == qRgb(255, 0, 0); }, 2000));
    // With pressure zero every tick sprays the same single dot, so no new pixels appear.
    QTest::qWait(30); // more ticks, each one dot on the same place
    int changed = 0;
    const QImage sprayed = area->image();
    for (int y = 0; y < sprayed.height(); ++y)
        for (int x = 0; x < sprayed.width(); ++x)
            changed += sprayed.pixel(x, y) != blank.pixel(x, y);
    // Exactly one pixel differs from the blank area.
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(sprayed.pixel(at), qRgb(255, 0, 0));
    // TimerAir[4] takes the delay bar's value of 6.
    EXPECT_EQ(window->toolStrip().TimerAir[4].interval(), 6);
    EXPECT_EQ(window->toolStrip().TimerAir[5].interval(), 13);
    // The release must stop both timers and wipe the test area.
    QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(31, 21));
    EXPECT_FALSE(window->toolStrip().TimerAir[4].isActive());
    EXPECT_FALSE(window->toolStrip().TimerAir[5].isActive());
    EXPECT_NE(area->image().pixel(at), qRgb(255, 0, 0)) << "the release clears the area";
}

// On a magnified picture the airbrush sprays at the press point for as long as the button is held.
TEST_F(ZoomToolStripTest, TheAirbrushSpraysOnAMagnifiedPictureFromPressToRelease)
{
    open();
    chooseMagnifier();
    magnify(window->srZoomedBotpic, QPoint(40, 40));
    click(4);
    PictureBox *picture = window->srZoomedBotpic;
    // An empty QImage turns the canvas all white, so any sprayed pixel stands out.
    picture->canvas().setPicture(QImage());
    QTest::mouseMove(picture, QPoint(100, 100));
    QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(100, 100));
    // The tip stays at its default of 1, so the first dot of the press at (100, 100) lands at (99,
    // 101).
    EXPECT_TRUE(QTest::qWaitFor([&] { return picture->image().pixel(99, 101) != qRgb(255, 255, 255); }, 2000));
    QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(100, 100));
    const QImage sprayed = picture->image();
    const QImage again = sprayed;
    EXPECT_NE(sprayed.pixel(99, 101), qRgb(255, 255, 255)) << "the cloud starts at (X0 - Tip, Y0 + Tip)";
    // If a timer were still running, 30 ms would be long enough for it to spray again.
    QTest::qWait(30);
    EXPECT_EQ(picture->image(), again) << "the release stops the spray";
    // -1 records that the bottom picture was painted in this session.
    EXPECT_EQ(window->BottomPainted, -1);
}

TEST_F(ZoomToolStripTest, FlipBulbToLastToolReturnsToThePenAfterAPick)
{
    controls.lblDrwcolor[0]->setBackColor(BgrColor(0x00FF00));
    open();
    chooseMagnifier();
    magnify(window->srZoomedToppic, QPoint(20, 20));
    // The colour under (30, 30) on the magnified picture is what the picker should take.
    const QRgb under = window->srZoomedToppic->image().pixel(30, 30);
    click(1);
    click(3);
    // When the picker is chosen this way, flip box 0 is ticked.
    EXPECT_TRUE(tools().chkFlip[0]->isChecked());
    QTest::mouseMove(window->srZoomedToppic, QPoint(30, 30));
    // The click picks the colour and then flips back to PrevTool, which is 1, the pen.
    QTest::mouseClick(window->srZoomedToppic, Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_TRUE(state().is(PaintTool::Pen));
    EXPECT_EQ(state().CurTool, 1);
    EXPECT_EQ(icon(1), 21);
    // The strip moves back to the pen's page at -3600 twips as well.
    EXPECT_EQ(tools().picPtTls->x(), px(-3600)) << "the pen's page";
    // The picked colour goes to the drawing swatch and also to brush outline 1.
    EXPECT_EQ(tools().lblDrwcolor[0]->backColor(), BgrColor::fromQColor(QColor::fromRgb(under)));
    EXPECT_EQ(tools().shpPBrh[1]->backColor(), BgrColor::fromQColor(QColor::fromRgb(under)))
        << "the release applies the colour";
}

TEST_F(ZoomToolStripTest, FlipBulbToSelectedToolTakesTurnsWithThePicker)
{
    open();
    chooseMagnifier();
    magnify(window->srZoomedToppic, QPoint(20, 20));
    click(3);
    // The selected-tool options stay disabled while flip box 1 is unticked.
    EXPECT_FALSE(tools().optSfTl[10]->isEnabled());
    // The two flip boxes exclude each other: ticking box 1 unticks box 0 and enables the options.
    QTest::mouseClick(tools().chkFlip[1], Qt::LeftButton);
    EXPECT_TRUE(tools().chkFlip[1]->isChecked());
    EXPECT_FALSE(tools().chkFlip[0]->isChecked());
    EXPECT_TRUE(tools().optSfTl[10]->isEnabled());
    EXPECT_EQ(state().PrevTool, 3) << "ticking the box runs the selected option's click";
    // (4, 6) lies inside the option button, so the click lands on it.
    QTest::mouseClick(tools().optSfTl[10], Qt::LeftButton, {}, QPoint(4, 6));
    ASSERT_TRUE(tools().optSfTl[10]->isChecked());

    PictureBox *picture = window->srZoomedToppic;
    // The pick's stroke flips to the selected option's tool, Line.
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_TRUE(state().is(PaintTool::Line)) << "the picker goes to the selected tool";
    // The line is drawn with a raw press, move and release, and its end flips back to the picker.
    QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(40, 40));
    QTest::mouseMove(picture, QPoint(60, 50));
    QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(60, 50));
    EXPECT_TRUE(state().is(PaintTool::Extractor)) << "the line's stroke goes back to the picker";

    // Unticked, the box disables the options; the picker then returns once.
    QTest::mouseClick(tools().chkFlip[0], Qt::LeftButton);
    EXPECT_FALSE(tools().optSfTl[10]->isEnabled());
    EXPECT_FALSE(tools().chkFlip[1]->isChecked());
}

TEST_F(ZoomToolStripTest, BrushSizesResizeTheOutlinesAndLineWidthsSetThePicturesWidth)
{
    open();
    click(0);
    // ImgLW[7] is one of the brush sizes; it sets BrushSize to 2 and resizes every brush outline
    // to match.
    QTest::mouseClick(tools().ImgLW[7], Qt::LeftButton);
    EXPECT_EQ(state().BrushSize, 2);
    for (VbShape *outline : tools().shpPBrh)
        EXPECT_EQ(outline->size(), QSize(2, 2));
    EXPECT_EQ(resourceIconOf(tools().ImgLW[7]), 44);
    EXPECT_EQ(resourceIconOf(tools().ImgLW[12]), 55);
    // ImgLW[12] gives the eraser outline 18 x 18.
    QTest::mouseClick(tools().ImgLW[12], Qt::LeftButton);
    EXPECT_EQ(tools().shpPBrh[3]->size(), QSize(18, 18));

    click(1);
    // On the pen's page, ImgLW[6] sets a draw width of 6 on both zoomed canvases.
    QTest::mouseClick(tools().ImgLW[6], Qt::LeftButton);
    EXPECT_EQ(window->srZoomedToppic->canvas().drawWidth(), 6);
    EXPECT_EQ(window->srZoomedBotpic->canvas().drawWidth(), 6);
    EXPECT_EQ(resourceIconOf(tools().ImgLW[6]), 12);
    EXPECT_EQ(resourceIconOf(tools().ImgLW[1]), 3);
    // Line widths change only the canvases, so the eraser outline keeps its earlier 18 x 18.
    EXPECT_EQ(tools().shpPBrh[0]->size(), QSize(18, 18)) << "line widths leave the outlines";
}

// The line widths' pictures are stretched copies: made afresh at each click,
// each left what Qt drew of it in its pixmap cache, and memory grew.
TEST_F(ZoomToolStripTest, LineWidthClicksLeaveTheHeapAsItWas)
{
    open();
    click(1);
    // The clicks alternate between ImgLW[6] and ImgLW[1]. With an even count the last click, i =
    // 19, is odd and picks width 1.
    const auto clickWidths = [&](int clicks) {
        for (int i = 0; i < clicks; ++i) {
            QTest::mouseClick(tools().ImgLW[i % 2 ? 1 : 6], Qt::LeftButton);
            QApplication::processEvents();
        }
    };
    // Twenty clicks first, so that any one-time caches are filled before the heap is measured.
    clickWidths(20);
    ASSERT_EQ(window->srZoomedToppic->canvas().drawWidth(), 1);
    // The icon's first stored size equals the button's icon size, so the picture is built at
    // display size and not scaled again when drawn.
    EXPECT_EQ(tools().ImgLW[1]->icon().availableSizes().value(0), tools().ImgLW[1]->iconSize());
    const size_t before = test::heapInUse();
    constexpr int kClicks = 400;
    clickWidths(kClicks);
    const size_t after = test::heapInUse();
    // The bound allows 100 bytes a click on average, that is 40000 bytes over 400 clicks; the
    // message prints the measured rate.
    EXPECT_LT(after, before + kClicks * 100) << (after - before) / kClicks << " bytes a click";
}

TEST_F(ZoomToolStripTest, OutlinesFollowThePointerAndHideOverTheStripExceptForTheEraser)
{
    open();
    chooseMagnifier();
    magnify(window->srZoomedToppic, QPoint(20, 20));
    // Code 5 is the paint brush, whose outline is shpPBrh[1].
    click(5);
    QTest::mouseMove(window->srZoomedToppic, QPoint(50, 60));
    VbShape *brush = tools().shpPBrh[1];
    EXPECT_TRUE(brush->isVisibleTo(window->srZoomedToppic));
    // The 18-pixel outline sits around the pointer at (50, 60): 50 - 9 = 41 and 60 - 9 = 51.
    EXPECT_EQ(brush->geometry(), QRect(41, 51, 18, 18));
    QTest::mouseMove(window->ImageBttun[2], QPoint(5, 5));
    // Over a strip button the brush outline hides.
    EXPECT_FALSE(brush->isVisibleTo(window->srZoomedToppic));

    click(0);
    QTest::mouseMove(window->srZoomedToppic, QPoint(50, 60));
    VbShape *eraser = tools().shpPBrh[3];
    EXPECT_TRUE(eraser->isVisibleTo(window->srZoomedToppic));
    QTest::mouseMove(window->ImageBttun[2], QPoint(5, 5));
    // Unlike the brush, the eraser's outline stays visible over the strip.
    EXPECT_TRUE(eraser->isVisibleTo(window->srZoomedToppic)) << "the eraser's outline stays";
}

TEST_F(ZoomToolStripTest, SwatchesCustomAndTheColourDialog)
{
    open();
    VbLabel *swatch = tools().lblDrwcolor[6];
    const BgrColor old = swatch->backColor();
    // A single click on a swatch makes its colour both the drawing colour and the canvas fill
    // colour.
    QTest::mouseClick(tools().lblDrwcolor[5], Qt::LeftButton);
    EXPECT_EQ(window->toolStrip().drawingColour(), tools().lblDrwcolor[5]->backColor());
    EXPECT_EQ(window->srZoomedToppic->canvas().fillColor(), tools().lblDrwcolor[5]->backColor());

    // The queued answer is what the colour dialog opened next returns.
    dialogs().queue(Answer::color(BgrColor(0x123456)));
    // The single click first makes the swatch's old colour the drawing colour; the double-click
    // then opens the dialog on that colour and repaints the swatch.
    QTest::mouseClick(swatch, Qt::LeftButton);
    QTest::mouseDClick(swatch, Qt::LeftButton);
    EXPECT_EQ(swatch->backColor(), BgrColor(0x123456));
    EXPECT_EQ(window->toolStrip().drawingColour(), old) << "the click before made the old colour the drawing colour";
    EXPECT_EQ(dialogs().prompts().back().color, old);

    dialogs().queue(Answer::color(BgrColor(0x0000FF)));
    // Command7 opens the colour dialog for a custom colour, which goes straight to the drawing
    // colour, the fill and the outline borders.
    QTest::mouseClick(tools().Command7, Qt::LeftButton);
    EXPECT_EQ(window->toolStrip().drawingColour(), BgrColor(0x0000FF));
    EXPECT_EQ(window->srZoomedBotpic->canvas().fillColor(), BgrColor(0x0000FF));
    EXPECT_EQ(tools().shpPBrh[0]->borderColor(), BgrColor(0x0000FF));
    // If the dialog is cancelled, the drawing colour stays as it was.
    dialogs().queue(Answer::cancel());
    QTest::mouseClick(tools().Command7, Qt::LeftButton);
    EXPECT_EQ(window->toolStrip().drawingColour(), BgrColor(0x0000FF));
    // The window's colours are its own: the designer keeps its bar.
    EXPECT_NE(controls.lblDrwcolor[6]->backColor(), BgrColor(0x123456));
}

TEST_F(ZoomToolStripTest, TheMagnifyPageShowsThePowerPictures)
{
    open();
    click(kMagnifierButton);
    const QImage strip = tools().picPtTls->image();
    // Four bitmap resources are drawn side by side on the magnify page.
    const int bitmaps[] = {1250, 1251, 1252, 1253};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(bitmaps[i]);
        const QImage picture = QImage::fromData(*resourceData(bitmaps[i], QStringLiteral("BITMAP")));
        ASSERT_FALSE(picture.isNull());
        // The pictures are 40 pixels apart, so the third one (i = 2) starts at (1710, 17).
        const QPoint place(1630 + 40 * i, 17);
        // Both images are turned into RGB32 so that only pixel values are compared, not formats.
        EXPECT_EQ(strip.copy(QRect(place, picture.size())).convertToFormat(QImage::Format_RGB32),
                  picture.convertToFormat(QImage::Format_RGB32));
    }
}

TEST_F(ZoomToolStripTest, TheSelectionLookFillsPageFourInView)
{
    open();
    auto *look = new QWidget;
    // The window places the given widget on the strip's page for the select tool and keeps a
    // pointer to it.
    window->toolStrip().placeSelectionLookPage(look);
    EXPECT_EQ(tools().selectionLookPage, look);
    // Code 25, the select tool, slides the strip to page 4.
    click(25);
    // The page's left and right edges, mapped into Frame1, must fall within its width.
    const QPoint inFrame = look->mapTo(tools().Frame1, QPoint(0, 0));
    EXPECT_GE(inFrame.x(), 0);
    EXPECT_LE(inFrame.x() + look->width(), tools().Frame1->width());
    EXPECT_TRUE(look->isVisibleTo(tools().Frame1));
}

} // namespace
} // namespace orv
