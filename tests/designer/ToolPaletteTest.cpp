/*
 * Tests how ToolPalette drives the designer's controls: choosing tools, going back to a tool after
 * the extractor, cursors, line widths and brush sizes, the popup palette, the side panel's raised
 * frames, strip pages, the airbrush bars and spray test, and the zoom window's hand-back. Checks
 * read the shared paint-tool state, each button's icon resource number (a tool has an up and a
 * down number), Frame1's twips position, which slides to show a strip page, and panel pixels.
 * Fixture members are built in declaration order: the client, the controls on it, the popup item,
 * then the palette over both.
 */
#include "designer/ui/ToolPalette.h"
#include "SyntheticMouse.h"

#include "common/FileHelpers.h"
#include "common/ResourceCursor.h"
#include "common/SystemColors.h"
#include "designer/ui/DesignControls.h"
#include "designer/ui/ToolButtonLook.h"
#include "platform/Canvas.h"
#include "platform/Settings.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/VbLabel.h"
#include "platform/ui/VbShape.h"
#include "support/HeapInUse.h"
#include "support/PlatformFixture.h"
#include "support/SliderParts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

namespace orv {
namespace {

// Loads the system colour globals before the controls are made, since the frame and panel tests
// compare pixels against those globals.
DesignControls madeControls(QWidget *client)
{
    LoadSystemColors();
    DesignControls c;
    createDesignControls(c, client);
    return c;
}

using test::partOfBar;
using test::sendMouse;

// True as soon as one pixel's colour, with alpha masked off, is not white; an empty image has no
// pixels and gives false.
bool hasInk(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                return true;
    return false;
}

// Positions are checked in twips at 15 a pixel: an x of 6 pixels reads as 90.
int twipsX(const QWidget *w)
{
    return w->x() * 15;
}
QPoint twipsPos(const QWidget *w)
{
    return w->pos() * 15;
}

// A resource cursor is a custom pixmap, so it is compared by image rather than by shape.
QImage cursorImage(const QWidget *w)
{
    return w->cursor().pixmap().toImage();
}

class ToolPaletteTest : public test::PlatformFixture {
  protected:
    ToolPaletteTest()
    {
        // Checkable so the on-box test can see the popup setting switched off.
        popupItem.setCheckable(true);
        // Puts the palette in its start state, with the pointer (button 11) current, before each
        // test.
        palette.startUp();
    }

    // The icon resource number a button shows, e.g. 42 for the eraser up and 43 down.
    int icon(int button) const { return resourceIconOf(c.ImageBttun[button]); }
    int widthIcon(int index) const { return resourceIconOf(c.ImgLW[index]); }
    QRgb panelPixel(QPoint at) { return c.Picture5->image().pixel(at); }
    // Button 0's top left on the side panel's image.
    QPoint eraserCorner() const { return c.ImageBttun[0]->pos() - c.Picture5->clientOrigin(); }
    PaintToolState &state() { return paintToolState(); }

    QWidget client;
    // Initialised after client, which is declared above it, and before the palette that holds it.
    DesignControls c = madeControls(&client);
    QAction popupItem;
    ToolPalette palette{c, &popupItem};
};

TEST_F(ToolPaletteTest, ChoosingAToolSetsItsFlagPageSwatchesAndIcons)
{
    using enum PaintTool;
    // Each case gives the button clicked, the tool it chooses, the strip page shown, whether the
    // second swatch appears, the down icon, and both buttons of the tool's pair, e.g. 3 and 14 for
    // the extractor.
    const struct {
        int button;
        PaintTool tool;
        StripPage page;
        bool twoColours;
        int downIcon;
        std::vector<int> pressed;
    } cases[] = {
        {0, Eraser, StripPage::BrushSizes, false, 43, {0, 13}},
        {1, Pen, StripPage::LineWidths, false, 21, {1, 12}},
        {2, Bucket, StripPage::Coordinates, false, 23, {2, 15}},
        {3, Extractor, StripPage::Coordinates, true, 25, {3, 14}},
        {14, Extractor, StripPage::Coordinates, true, 25, {3, 14}},
        {4, Airbrush, StripPage::Airbrush, false, 27, {4, 17}},
        {5, Brush, StripPage::BrushSizes, true, 29, {5, 16}},
        {16, Brush, StripPage::BrushSizes, true, 29, {5, 16}},
        {6, EmptyCircle, StripPage::LineWidths, false, 31, {6, 19}},
        {18, EmptyBox, StripPage::LineWidths, false, 33, {7, 18}},
        {8, FilledCircle, StripPage::Coordinates, false, 35, {8, 21}},
        {9, FilledBox, StripPage::Coordinates, false, 37, {9, 20}},
        {10, Line, StripPage::LineWidths, false, 39, {10, 23}},
        {22, Pointer, StripPage::Coordinates, false, 41, {11, 22}},
        {24, Magnifier, StripPage::Coordinates, false, 60, {24, 26}},
        {27, SelectCrop, StripPage::Coordinates, false, 62, {25, 27}},
    };
    // Where the pointer labels lblXcordL(4) stand on each page, in twips.
    const std::map<StripPage, QPoint> xLabel = {{StripPage::LineWidths, {90, 360}},
                                                {StripPage::BrushSizes, {1530, 285}},
                                                {StripPage::Coordinates, {2700, 360}},
                                                {StripPage::Airbrush, {3765, 735}}};
    // Cases run in order on one palette, so each click also raises the previous case's buttons.
    for (const auto &tc : cases) {
        SCOPED_TRACE(tc.button);
        palette.ImageBttun_Click(tc.button);
        // Exactly one flag, at the chosen tool's index, is -1; every other one is 0.
        for (int i = 0; i < kPaintToolCount; ++i)
            EXPECT_EQ(state().ToolFlags[i], i == int(tc.tool) ? -1 : 0) << i;
        // CurTool keeps the button clicked, not the first of its pair: clicking 14 leaves 14.
        EXPECT_EQ(state().CurTool, tc.button);
        // Frame1's x in twips equals the page's value, which slides the strip to that page.
        EXPECT_EQ(twipsX(c.Frame1), int(tc.page));
        EXPECT_EQ(twipsPos(c.lblXcordL[4]), xLabel.at(tc.page));
        EXPECT_EQ(c.lblDrwcolor[26]->isHidden(), !tc.twoColours);
        // 34 pixels (510 twips) beside the second swatch, 69 pixels (1035) alone.
        EXPECT_EQ(c.lblDrwcolor[0]->width() * 15, tc.twoColours ? 510 : 1035);
        // Shown only while the extractor is chosen.
        EXPECT_EQ(c.lblXcordL[8]->isHidden(), tc.tool != Extractor);
        for (int b : tc.pressed)
            EXPECT_EQ(icon(b), tc.downIcon) << b;
    }
}

TEST_F(ToolPaletteTest, TheNextChoiceRaisesTheButtonsOfTheOldTool)
{
    palette.ImageBttun_Click(13); // the eraser on the palette
    EXPECT_EQ(state().CurTool, 13);
    // Both buttons of the eraser's pair show its down icon.
    EXPECT_EQ(icon(0), 43);
    EXPECT_EQ(icon(13), 43);

    palette.ImageBttun_Click(1);
    // Choosing the pen puts the eraser's pair back to its up icon 42 and presses the pen's 21.
    EXPECT_EQ(icon(0), 42);
    EXPECT_EQ(icon(13), 42);
    EXPECT_EQ(icon(1), 21);

    // The text panel's extractor counts as the extractor's: its pair comes up.
    state().CurTool = 28;
    // Button 3 is made to look down by hand, so its raise below can come only from CurTool being
    // 28.
    setResourceIcon(c.ImageBttun[3], 25);
    palette.ImageBttun_Click(0);
    EXPECT_EQ(icon(3), 24);
}

TEST_F(ToolPaletteTest, ThePickReturnsToTheToolChosenBeforeTheExtractor)
{
    // Each case gives the buttons clicked in order and the PrevTool the extractor keeps to go back
    // to.
    const struct {
        std::vector<int> chosen;
        int prevTool;
    } cases[] = {
        {{3}, 0},     // the very first choice: the eraser, as at start
        {{0, 3}, 0},  //
        {{7, 14}, 7}, // an empty box, then the palette's extractor
        {{20, 3, 14}, 20},
    };
    for (const auto &tc : cases) {
        // Restarted per case so PrevTool from the last case does not carry over.
        palette.startUp();
        for (int b : tc.chosen)
            palette.ImageBttun_Click(b);
        // With 20, 3, 14 the second extractor click keeps 20 rather than recording the extractor
        // itself.
        EXPECT_EQ(state().PrevTool, tc.prevTool);
        EXPECT_TRUE(state().is(PaintTool::Extractor));
    }
}

TEST_F(ToolPaletteTest, ReturningAfterAPickActivatesTheToolQuietly)
{
    using enum PaintTool;
    const struct {
        int button;
        PaintTool tool;
        StripPage page;
        bool replacerSwatch;
        int downIcon;
        int pairedButton;
    } cases[] = {
        {0, Eraser, StripPage::BrushSizes, false, 43, 13},   {1, Pen, StripPage::LineWidths, false, 21, 12},
        {2, Bucket, StripPage::Coordinates, false, 23, 15},  {4, Airbrush, StripPage::Airbrush, false, 27, 17},
        {5, Brush, StripPage::BrushSizes, true, 29, 16},     {8, FilledCircle, StripPage::LineWidths, true, 35, 21},
        {20, FilledBox, StripPage::LineWidths, true, 37, 9}, {23, Line, StripPage::LineWidths, false, 39, 10},
    };
    for (const auto &tc : cases) {
        SCOPED_TRACE(tc.button);
        // The extractor is chosen first, as for a pick; PrevTool is then forced to 11 to show that
        // activation leaves it alone.
        palette.ImageBttun_Click(3);
        state().PrevTool = 11;
        // Unlike a click, this shows the line-width page and the replacer swatch for the filled
        // shapes: button 8 gets LineWidths here but Coordinates when clicked.
        palette.ActivatePaintTool(tc.button);
        EXPECT_TRUE(state().is(tc.tool));
        EXPECT_EQ(state().CurTool, tc.button);
        EXPECT_EQ(state().PrevTool, 11);
        EXPECT_EQ(twipsX(c.Frame1), int(tc.page));
        EXPECT_EQ(c.lblDrwcolor[26]->isHidden(), !tc.replacerSwatch);
        // The extractor's button comes back up to icon 24 whatever tool is activated.
        EXPECT_EQ(icon(3), 24);
        EXPECT_EQ(icon(tc.button), tc.downIcon);
        EXPECT_EQ(icon(tc.pairedButton), tc.downIcon);
    }
}

TEST_F(ToolPaletteTest, AReturnToAToolThatDoesNotDrawOnlyRaisesTheOldButtons)
{
    palette.ImageBttun_Click(3);
    // 11 is the pointer, which does not draw: the extractor stays current, only its button comes
    // up, and the pointer's button shows its up icon 40.
    palette.ActivatePaintTool(11);
    EXPECT_EQ(state().CurTool, 3);
    EXPECT_TRUE(state().is(PaintTool::Extractor));
    EXPECT_EQ(icon(3), 24);
    EXPECT_EQ(icon(11), 40);
}

TEST_F(ToolPaletteTest, PicturesTakeTheToolsCursor)
{
    // Both cursors must load for the image comparisons below.
    const std::optional<QCursor> eraser = resourceCursor(311);
    const std::optional<QCursor> brush = resourceCursor(307);
    ASSERT_TRUE(eraser && brush);

    // Button 7, the empty box, uses the cross on both pictures.
    palette.ImageBttun_Click(7);
    EXPECT_EQ(c.picTpictureB->cursor().shape(), Qt::CrossCursor);
    EXPECT_EQ(c.picDPictureB->cursor().shape(), Qt::CrossCursor);

    palette.ImageBttun_Click(0);
    EXPECT_EQ(cursorImage(c.picTpictureB), eraser->pixmap().toImage());
    EXPECT_EQ(cursorImage(c.picDPictureB), eraser->pixmap().toImage());

    // The eraser's cursor from the setting; a brush size leaves it as it is.
    settings().save("CCur", "ERCur", "307");
    palette.ImageBttun_Click(3);
    // Going back to the eraser after a pick reads ERCur, here the brush's cursor 307.
    palette.ActivatePaintTool(0);
    EXPECT_EQ(cursorImage(c.picTpictureB), brush->pixmap().toImage());
    palette.optionStrip().ImgLW_Click(8);
    EXPECT_EQ(cursorImage(c.picTpictureB), brush->pixmap().toImage());

    // A number without a cursor keeps the current one.
    settings().save("CCur", "PBCur", "abc");
    // The line tool sets the cross, which the brush then keeps because its PBCur setting names no
    // cursor.
    palette.ImageBttun_Click(10);
    palette.ImageBttun_Click(5);
    EXPECT_EQ(c.picTpictureB->cursor().shape(), Qt::CrossCursor);
    int old = 0;
    palette.qln_FinfsizofCurDR(old);
    EXPECT_EQ(old, 3);

    // The pointer unsets the pictures' cursors, so they show their parents' cursor.
    palette.ImageBttun_Click(11);
    EXPECT_FALSE(c.picTpictureB->testAttribute(Qt::WA_SetCursor));
    EXPECT_FALSE(c.picDPictureB->testAttribute(Qt::WA_SetCursor));
}

// Each tool click changes four buttons' icons, and the shown palette draws
// them. Before, every change read a new picture, and Qt's pixmap cache kept
// what it drew of each: a few kilobytes a click that never went.
TEST_F(ToolPaletteTest, ToolClicksLeaveTheHeapAsItWas)
{
    // Shown and sized so the palette's buttons are painted and their icons drawn.
    client.resize(800, 600);
    client.show();
    const auto clickTools = [&](int clicks) {
        for (int i = 0; i < clicks; ++i) {
            // A tool with a cursor resource beside one with the cross.
            QTest::mouseClick(c.ImageBttun[i % 2 ? 1 : 6], Qt::LeftButton);
            QApplication::processEvents();
        }
    };
    // Twenty clicks first let first-time allocations settle before the baseline; the last of them,
    // i = 19, leaves the pen.
    clickTools(20);
    ASSERT_EQ(state().CurTool, 1);
    const size_t before = test::heapInUse();
    constexpr int kClicks = 400;
    clickTools(kClicks);
    const size_t after = test::heapInUse();
    // Allow for what Qt and the allocator keep at times: far below the 3.6 KB
    // a button's drawn icon takes.
    EXPECT_LT(after, before + kClicks * 100) << (after - before) / kClicks << " bytes a click";
}

TEST_F(ToolPaletteTest, LineWidthsAndBrushSizes)
{
    // Each case gives the ImgLW index clicked, then the pictures' draw width, the brush size, the
    // replacer's reach and all twelve icons.
    const struct {
        int index;
        int drawWidth;
        int brushSize;
        int reach;
        std::array<int, 12> icons; // ImgLW(1..12)
    } cases[] = {
        {6, 6, 18, 8, {3, 5, 7, 9, 11, 12, 45, 47, 49, 51, 53, 54}},
        {2, 2, 18, 8, {3, 4, 7, 9, 11, 13, 45, 47, 49, 51, 53, 54}},
        {7, 2, 2, 0, {3, 4, 7, 9, 11, 13, 44, 47, 49, 51, 53, 55}},
        {10, 2, 8, 3, {3, 4, 7, 9, 11, 13, 45, 47, 49, 50, 53, 55}},
        {11, 2, 12, 5, {3, 4, 7, 9, 11, 13, 45, 47, 49, 51, 52, 55}},
    };
    // Cases run in order: a brush-size click keeps the last line width 2, and a width click keeps
    // the brush size 18.
    for (const auto &tc : cases) {
        SCOPED_TRACE(tc.index);
        palette.optionStrip().ImgLW_Click(tc.index);
        EXPECT_EQ(c.picTpictureB->canvas().drawWidth(), tc.drawWidth);
        EXPECT_EQ(c.picDPictureB->canvas().drawWidth(), tc.drawWidth);
        EXPECT_EQ(state().BrushSize, tc.brushSize);
        // The reach in the table is (size − 2) / 2: 18 gives 8, 8 gives 3, 2 gives 0.
        EXPECT_EQ(palette.replacerReach(), tc.reach);
        for (VbShape *outline : c.shpPBrh)
            EXPECT_EQ(outline->size(), QSize(tc.brushSize, tc.brushSize));
        // Width w shows 2w down and 2w+1 up, and size k (index 7+k) shows 44+2k down and 45+2k up,
        // so one icon in each row is down.
        for (int i = 1; i <= 12; ++i)
            EXPECT_EQ(widthIcon(i), tc.icons[i - 1]) << i;
    }
}

TEST_F(ToolPaletteTest, ThePaletteOpensInsideThePictureAndIsPutAway)
{
    // Each case gives the picture, top or bottom, the point asked for, and where the frame and the
    // box inside it end up on that picture's client area.
    const struct {
        bool top;
        QPointF at;
        QPoint frame, box;
    } cases[] = {
        {true, {260, 10}, {215, 10}, {217, 12}},
        {false, {3, 300}, {3, 116}, {5, 118}},
        {true, {100.5, 300.4}, {100, 85}, {102, 87}},
        {false, {-4, 20}, {-4, 20}, {-2, 22}},
    };
    // A point too far right or down is pulled back, e.g. x 260 to 215 on the top picture, and a
    // fraction is dropped; a negative x of -4 is kept.
    for (const auto &tc : cases) {
        PictureBox *picture = tc.top ? c.picTpictureB : c.picDPictureB;
        palette.openToolPalette(tc.top, tc.at);
        EXPECT_EQ(state().PopupPending, -1);
        EXPECT_EQ(c.cmdFk->parentWidget(), picture);
        EXPECT_EQ(c.picAFakeImage->parentWidget(), picture);
        EXPECT_EQ(c.cmdFk->pos() - picture->clientOrigin(), tc.frame);
        // The box sits 2 pixels right of and below the frame's corner in every case.
        EXPECT_EQ(c.picAFakeImage->pos() - picture->clientOrigin(), tc.box);
        EXPECT_FALSE(c.cmdFk->isHidden());
        EXPECT_FALSE(c.picAFakeImage->isHidden());

        // Putting the palette away returns both widgets to the client, 200 pixels above it (-3000
        // twips), hidden, with the frame disabled.
        palette.M_Toolbar();
        for (QWidget *w : {static_cast<QWidget *>(c.cmdFk), static_cast<QWidget *>(c.picAFakeImage)}) {
            EXPECT_EQ(w->parentWidget(), &client);
            EXPECT_EQ(w->y() * 15, -3000);
            EXPECT_TRUE(w->isHidden());
        }
        EXPECT_FALSE(c.cmdFk->isEnabled());
    }
}

TEST_F(ToolPaletteTest, AChoiceOnTheOpenPalettePutsItAway)
{
    palette.openToolPalette(true, {40, 40});
    // Button 17 is the airbrush on the popup palette.
    c.ImageBttun[17]->click();
    EXPECT_TRUE(state().is(PaintTool::Airbrush));
    EXPECT_EQ(state().CurTool, 17);
    EXPECT_EQ(state().PopupPending, 0);
    EXPECT_EQ(c.picAFakeImage->parentWidget(), &client);
    EXPECT_TRUE(c.picAFakeImage->isHidden());
}

TEST_F(ToolPaletteTest, TheOnBoxSwitchesThePaletteOffAndStaysGrey)
{
    // Whatever the item's state, a click on the box turns it off and greys the box; the palette
    // hides only when the item was on.
    for (bool checked : {true, false}) {
        SCOPED_TRACE(checked);
        popupItem.setChecked(checked);
        palette.openToolPalette(false, {50, 50});
        c.Check4->click();
        EXPECT_FALSE(popupItem.isChecked());
        EXPECT_EQ(c.picAFakeImage->isHidden(), checked);
        EXPECT_EQ(c.Check4->checkState(), Qt::PartiallyChecked);
        // Put away so the next case opens it afresh.
        palette.M_Toolbar();
    }
}

TEST_F(ToolPaletteTest, RaisedFramesAreDrawnErasedOrLeftAlone)
{
    const QPoint corner = eraserCorner();
    const QRgb face = BtnFaceColor.toRgb();
    // With 0 as the last argument the frame is erased to the face colour; this image is the erased
    // reference.
    palette.FBorket(c.Picture5, 0, 0, 0);
    const QImage erased = c.Picture5->image();
    EXPECT_EQ(erased.pixel(corner), face);

    // 1 on an erased panel changes no pixel.
    palette.FBorket(c.Picture5, 0, 0, 1);
    EXPECT_EQ(c.Picture5->image(), erased);

    // -1 draws the raised frame: highlight along the top and left, dark shadow on the outer right
    // and bottom, light and shadow one pixel inside, and face in the middle of the 32-pixel
    // button.
    palette.FBorket(c.Picture5, 0, 0, -1);
    const struct {
        QPoint offset; // pixels from the button's corner: 15 twips each
        BgrColor colour;
    } lines[] = {
        {{0, 0}, BtnHighlightColor},  {{30, 0}, BtnHighlightColor}, {{0, 30}, BtnHighlightColor},
        {{31, 31}, BtnDkShadowColor}, {{31, 0}, BtnDkShadowColor},  {{1, 1}, BtnLightColor},
        {{1, 29}, BtnLightColor},     {{1, 30}, BtnShadowColor},    {{29, 30}, BtnShadowColor},
        {{30, 29}, BtnShadowColor},   {{15, 15}, BtnFaceColor},     {{31, 30}, BtnDkShadowColor},
    };
    for (const auto &l : lines)
        EXPECT_EQ(panelPixel(corner + l.offset), l.colour.toRgb()) << l.offset.x() << "," << l.offset.y();

    // 1 on a drawn frame leaves it, and 0 then restores exactly the erased image.
    palette.FBorket(c.Picture5, 0, 0, 1);
    EXPECT_EQ(panelPixel(corner), BtnHighlightColor.toRgb());
    palette.FBorket(c.Picture5, 0, 0, 0);
    EXPECT_EQ(c.Picture5->image(), erased);
}

TEST_F(ToolPaletteTest, ChangedDesktopColoursRedrawTheSidePanelAsTheSettingSays)
{
    // Each case gives the RFbut setting and the colour expected at the eraser button's corner.
    const struct {
        const char *rfbut;
        BgrColor atCorner;
    } cases[] = {
        {"True", BtnHighlightColor},
        {"False", BtnFaceColor},
        {"maybe", BtnHighlightColor}, // not a Boolean: the default holds
    };
    for (const auto &tc : cases) {
        SCOPED_TRACE(tc.rfbut);
        settings().save("CColors", "RFbut", tc.rfbut);
        const BgrColor expected = tc.atCorner;
        // A made-up face colour, so the check below shows that the click reloaded it from
        // systemColor(15).
        BtnFaceColor = BgrColor(0x123456);
        palette.ImageBttun_Click(1);
        EXPECT_EQ(BtnFaceColor, systemColor(15));
        // A drawn frame puts highlight at the corner; with frames off the face colour shows there.
        EXPECT_EQ(panelPixel(eraserCorner()), expected.toRgb());
    }
}

TEST_F(ToolPaletteTest, StartShowsThePointerPressedAndTheFramesOfTheSetting)
{
    const struct {
        int button;
        int icon;
    } icons[] = {{0, 42}, {13, 42}, {3, 24}, {14, 24}, {11, 41}, {22, 41}, {24, 61}, {26, 61}, {25, 63}, {27, 63}};
    // At start the pointer's pair (11, 22) shows down, icon 41, and the eraser, extractor,
    // magnifier and select pairs show up icons.
    for (const auto &i : icons)
        EXPECT_EQ(icon(i.button), i.icon) << i.button;
    // Width 1 and brush size 18 start pressed: 2 and 54 are their down icons.
    EXPECT_EQ(widthIcon(1), 2);
    EXPECT_EQ(widthIcon(12), 54);
    EXPECT_EQ(panelPixel(eraserCorner()), BtnHighlightColor.toRgb());

    settings().save("CColors", "RFbut", "False");
    // A stale flag set by hand, which startUp must clear.
    state().ToolFlags[0] = -1;
    palette.startUp();
    EXPECT_EQ(panelPixel(eraserCorner()), BtnFaceColor.toRgb());
    EXPECT_EQ(state().ToolFlags[0], 0);
    EXPECT_EQ(state().CurTool, 11);
}

// The icon resources are read as PNG without a look at their contents: each
// of them must be one, or its button would stand empty.
TEST(ToolButtonLook, EveryIconResourceIsAPicture)
{
    // Each entry under :/ICON is named by the number resourceIconPicture takes.
    useProgramResources();
    const QStringList numbers = QDir(QStringLiteral(":/ICON")).entryList(QDir::Files);
    ASSERT_FALSE(numbers.isEmpty());
    for (const QString &number : numbers)
        EXPECT_FALSE(resourceIconPicture(number.toInt()).isNull()) << number.toStdString();
    // 0 names no icon, so the picture is null.
    EXPECT_TRUE(resourceIconPicture(0).isNull());
}

TEST_F(ToolPaletteTest, AirbrushCaptionsAndTheSprayTestPage)
{
    // Each airbrush bar's value shows in its caption.
    c.VScroll3->setValue(40);
    c.VScroll4->setValue(3);
    c.VScroll5->setValue(6);
    EXPECT_EQ(c.lblNeeds[6]->caption(), QStringLiteral("AirPres 40"));
    EXPECT_EQ(c.lblNeeds[7]->caption(), QStringLiteral(" Tip 3"));
    EXPECT_EQ(c.lblNeeds[8]->caption(), QStringLiteral("Delay 6"));

    // Each case gives the page shown, the widget pressed, the button, and the page expected after.
    const struct {
        StripPage page;
        QWidget *label;
        Qt::MouseButton button;
        StripPage after;
    } cases[] = {
        {StripPage::Airbrush, c.lblNeeds[7], Qt::RightButton, StripPage::SprayTest},
        {StripPage::Airbrush, c.lblNeeds[6], Qt::LeftButton, StripPage::Airbrush},
        {StripPage::Airbrush, c.lblXcordL[5], Qt::RightButton, StripPage::SprayTest},
        {StripPage::Coordinates, c.lblXcordL[5], Qt::RightButton, StripPage::Coordinates},
        {StripPage::Airbrush, c.lblXcordL[8], Qt::RightButton, StripPage::Airbrush},
    };
    // A right press on the tip caption or lblXcordL[5] on the airbrush page opens the spray test;
    // a left press, another page or lblXcordL[8] leaves the page alone.
    for (const auto &tc : cases) {
        palette.showStripPage(tc.page);
        sendMouse(tc.label, QEvent::MouseButtonPress, tc.button);
        EXPECT_EQ(twipsX(c.Frame1), int(tc.after)) << tc.label->objectName().toStdString();
    }

    // Command10 leads back from the spray test to the airbrush page, as does a right press on the
    // spray picture.
    c.Command10->click();
    EXPECT_EQ(twipsX(c.Frame1), int(StripPage::Airbrush));
    palette.optionStrip().openSprayTest();
    sendMouse(c.Picture9, QEvent::MouseButtonPress, Qt::RightButton);
    EXPECT_EQ(twipsX(c.Frame1), int(StripPage::Airbrush));
}

// The airbrush's pressure and delay and the picture-text step have their
// minimum at the top: the thumb moves towards where the bar is clicked.
TEST_F(ToolPaletteTest, BarsWithTheirMinimumAtTheTopMoveTowardsTheClick)
{
    // Each case gives the bar, its start value, the part clicked and the value after. On VScroll3
    // an arrow moves 1 and the trough 70 (15 to 85, 90 to 20), and at 100 the up arrow does
    // nothing; VScroll5 moves 5.
    const struct {
        QScrollBar *bar;
        int start;
        QStyle::SubControl part;
        int after;
    } cases[] = {
        {c.VScroll3, 15, QStyle::SC_ScrollBarSubLine, 16},   {c.VScroll3, 15, QStyle::SC_ScrollBarSubPage, 85},
        {c.VScroll3, 15, QStyle::SC_ScrollBarAddLine, 14},   {c.VScroll3, 90, QStyle::SC_ScrollBarAddPage, 20},
        {c.VScroll3, 100, QStyle::SC_ScrollBarSubLine, 100}, {c.VScroll5, 1, QStyle::SC_ScrollBarSubLine, 6},
        {c.VScroll5, 41, QStyle::SC_ScrollBarAddLine, 36},   {c.VScroll1, 10, QStyle::SC_ScrollBarSubLine, 11},
    };
    for (const auto &tc : cases) {
        SCOPED_TRACE(testing::Message() << tc.bar->objectName().toStdString() << " " << tc.start << " " << tc.part);
        tc.bar->setValue(tc.start);
        QTest::mouseClick(tc.bar, Qt::LeftButton, {}, partOfBar(tc.bar, tc.part));
        EXPECT_EQ(tc.bar->value(), tc.after);
    }
    // The wheel turned away from the user rolls the thumb up as well.
    c.VScroll3->setValue(50);
    const QPoint middle = c.VScroll3->rect().center();
    // An angle delta of +120 is one notch turned away from the user.
    QWheelEvent wheel(middle, c.VScroll3->mapToGlobal(middle), {}, QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(c.VScroll3, &wheel);
    EXPECT_GT(c.VScroll3->value(), 50);
    c.VScroll3->setValue(0);
    // The thumb's top at the minimum, compared with its top at the maximum to show the bar fills
    // upwards.
    const int bottomThumb = partOfBar(c.VScroll3, QStyle::SC_ScrollBarSlider).y();
    c.VScroll3->setValue(100);
    EXPECT_LT(partOfBar(c.VScroll3, QStyle::SC_ScrollBarSlider).y(), bottomThumb);
}

TEST_F(ToolPaletteTest, TheSprayTestRunsWhileTheLeftButtonIsDownWithTheAirbrush)
{
    // Records each start and stop of the spray test by its Boolean argument.
    QSignalSpy running(&palette.optionStrip(), &ToolOptionStrip::sprayTestRunning);
    palette.optionStrip().openSprayTest();
    const QImage labelled = c.Picture9->image();
    EXPECT_TRUE(hasInk(labelled)); // "spray test" at the top left

    // With the pointer chosen, a left press on the test page starts nothing.
    sendMouse(c.Picture9, QEvent::MouseButtonPress, Qt::LeftButton);
    EXPECT_TRUE(running.isEmpty()); // the pointer is the tool

    // Button 4 chooses the airbrush, whose press starts the run (true) and whose release ends it
    // (false).
    palette.ImageBttun_Click(4);
    sendMouse(c.Picture9, QEvent::MouseButtonPress, Qt::LeftButton, {20, 30});
    sendMouse(c.Picture9, QEvent::MouseMove, Qt::LeftButton, {25, 31});
    // A black dot drawn during the run, which the release must wipe.
    c.Picture9->canvas().pset({60, 50}, BgrColor(0));
    sendMouse(c.Picture9, QEvent::MouseButtonRelease, Qt::LeftButton, {25, 31});
    ASSERT_EQ(running.size(), 2);
    EXPECT_TRUE(running[0][0].toBool());
    EXPECT_FALSE(running[1][0].toBool());
    const QPoint origin = c.Picture9->clientOrigin();
    // The captions show the last point in the picture's client space: 25 and 31 less its origin.
    EXPECT_EQ(c.lblXcordL[4]->caption(), QString::number(25 - origin.x()));
    EXPECT_EQ(c.lblXcordL[5]->caption(), QString::number(31 - origin.y()));
    EXPECT_EQ(c.Picture9->image(), labelled); // the spray wiped, the label back
}

TEST_F(ToolPaletteTest, MovingOverTheToolsHidesTheOutlinesAndClearsTheHint)
{
    // Indexes of the four brush outlines.
    const QList<int> all{0, 1, 2, 3};
    // The panels and the window are moved over at a place of their own, where no control of theirs lies.
    const QPoint background(400, 20); // between the style panel's header and the strip above the top picture
    ASSERT_EQ(client.childAt(background), nullptr);
    // Each case gives the widget moved over, where, which outlines end hidden, and whether the
    // hint is cleared to two spaces.
    const struct {
        QWidget *widget;
        QPoint at;
        QList<int> hidden;
        bool clearsHint;
    } cases[] = {
        {c.ImageBttun[4], {5, 5}, all, false}, {c.ImageBttun[20], {5, 5}, all, false},
        {c.ImgLW[3], {5, 5}, all, false},      {c.Picture5, {2, 100}, all, true},
        {c.Picture6, {78, 100}, {}, true},     {c.lblNeeds[7], {5, 5}, {}, true},
        {c.Image3[0], {5, 5}, all, false},     {c.Image3[1], {200, 5}, all, false},
        {&client, background, all, false},     {c.Picture1, {5, 5}, {0, 1}, false},
    };
    for (const auto &tc : cases) {
        SCOPED_TRACE(tc.widget->objectName().toStdString());
        // Every outline is shown and the hint set again before each move, so each case starts
        // alike.
        for (VbShape *outline : c.shpPBrh)
            outline->show();
        c.lblHlp->setCaption(QStringLiteral("hint"));
        sendMouse(tc.widget, QEvent::MouseMove, Qt::NoButton, tc.at);
        for (int i : all)
            EXPECT_EQ(c.shpPBrh[i]->isHidden(), tc.hidden.contains(i)) << i;
        EXPECT_EQ(c.lblHlp->caption(), tc.clearsHint ? QStringLiteral("  ") : QStringLiteral("hint"));
    }
}

// The strips lie right above and below the top picture, as wide as it.
TEST_F(ToolPaletteTest, TheStripsFrameTheTopPicture)
{
    const QRect picture = c.picTpictureB->geometry();
    // QRect's bottom is inclusive, so the next row down is bottom + 1.
    EXPECT_EQ(c.Image3[0]->geometry().bottom() + 1, picture.top());
    EXPECT_EQ(c.Image3[1]->geometry().top(), picture.bottom() + 1);
    for (QLabel *strip : c.Image3) {
        EXPECT_EQ(strip->geometry().left(), picture.left());
        EXPECT_EQ(strip->width(), picture.width());
        EXPECT_FALSE(strip->pixmap().isNull());
    }
}

TEST_F(ToolPaletteTest, TheBrushShowsItsOutlines)
{
    // Button 16 is the brush on the popup palette; only its first two outlines show.
    palette.ImageBttun_Click(16);
    EXPECT_FALSE(c.shpPBrh[0]->isHidden());
    EXPECT_FALSE(c.shpPBrh[1]->isHidden());
    EXPECT_TRUE(c.shpPBrh[2]->isHidden());
}

} // namespace
} // namespace orv

namespace orv {
namespace {

TEST_F(ToolPaletteTest, TheZoomWindowHandsThePointerBackQuietlyAndPutsThePopupPaletteAway)
{
    palette.ImageBttun_Click(16); // the brush on the popup palette
    c.lblXcordL[8]->show();
    c.picTpictureB->setCursor(Qt::CrossCursor);
    state().PopupPending = -1;
    palette.openToolPalette(true, QPointF(20, 20));
    // Counted so the last check can show that no sound was played.
    const int soundsBefore = int(sound().calls().size());

    palette.takeBackPointer();
    EXPECT_TRUE(state().is(PaintTool::Pointer));
    EXPECT_EQ(state().CurTool, 11);
    EXPECT_EQ(state().PrevTool, 11);
    // The brush's pair returns to its up icon 28, and the pointer's pair goes down as a click on
    // it would leave it.
    EXPECT_EQ(icon(5), 28);
    EXPECT_EQ(icon(16), 28);
    EXPECT_EQ(icon(11), 41);
    EXPECT_EQ(icon(22), 41);
    EXPECT_FALSE(c.lblXcordL[8]->isVisibleTo(&client));
    // The strip ends on the pointer's coordinates page, with lblXcordL[4] where a pointer click
    // puts it.
    EXPECT_EQ(twipsX(c.Frame1), -2325);
    EXPECT_EQ(twipsPos(c.lblXcordL[4]), QPoint(2700, 360));
    EXPECT_EQ(twipsPos(c.lblXcordL[7]), QPoint(2775, 660));
    EXPECT_EQ(c.picTpictureB->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(state().PopupPending, 0);
    EXPECT_FALSE(c.picAFakeImage->isVisibleTo(&client));
    EXPECT_EQ(int(sound().calls().size()), soundsBefore);
}

} // namespace
} // namespace orv
