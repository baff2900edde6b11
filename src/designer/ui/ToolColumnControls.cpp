/*
 * Builds the widgets of the right-hand tool column into the shared DesignControls, all placed in
 * twips. Picture6 is made first because the side panel (Picture5), the icon dropper controls and
 * the option strip (Frame1) are its children. The popup palette (picAFakeImage) and Label5 go on
 * the client instead. Frame1's x is the value of a StripPage, so the pages are slices of one wide
 * strip. ImageBttun and ImgLW buttons are filled by index, and their object names carry the same
 * index.
 */
#include "designer/ui/ToolColumnControls.h"

#include "designer/ColorBarDefaults.h"
#include "designer/PaintTools.h"
#include "designer/ui/ControlFactory.h"
#include "designer/ui/DesignControls.h"

#include "platform/Canvas.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/PlainText.h"
#include "platform/ui/VbLabel.h"
#include "platform/ui/VbShape.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

namespace orv {
namespace {

// Each side button is 480 twips square, the same as the row step in createSidePanel, so the rows
// touch.
constexpr int kSideButtonTwips = 480;
constexpr int kPaletteButtonTwips = 345;
// The palette and its hidden button rest 3000 twips above the client's top, out of view until
// moved.
constexpr int kParkedTop = -3000;
// The airbrush captions begin just right of the coordinates page's slice
// (2325 + 1200), so no sliver of them shows beside the coordinates.
constexpr int kAirbrushCaptionLeft = 3525;

// The object name carries the ImageBttun index. With no focus policy a click leaves keyboard focus
// where it was; the icon is two pixels smaller than the button on each axis.
QToolButton *toolButton(QWidget *parent, int index, int sizeTwips)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("ImageBttun_%1").arg(index));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    const int side = px(sizeTwips);
    button->setIconSize(QSize(side - 2, side - 2));
    return button;
}

// Two columns of seven: eraser | pen; bucket | extractor; airbrush | brush;
// empty circle | empty box; filled circle | filled box; line | select; magnifier | pointer.
void createSidePanel(DesignControls &c)
{
    // Picture5 starts 15 twips left of Picture6's edge and is 1170 twips wide, inside Picture6's
    // 1200.
    c.Picture5 = pictureBox(c.Picture6, "Picture5", ScaleMode::Twips, false);
    placeTwips(c.Picture5, -15, 255, 1170, 5415);
    c.Picture5->canvas().setBackColor(systemColor(15));
    c.Picture5->canvas().cls();

    // Slot order runs row by row, left then right; the value is the ImageBttun index, so the
    // select and magnifier slots take 25 and 24 rather than following on from 10.
    const int buttons[14] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 25, 24, 11};
    const char *tips[14] = {"Eraser",        "Pen",
                            "Fill Bucket",   "Color Extractor",
                            "Airbrush",      "Paintbrush/Replacer",
                            "Empty Circle",  "Empty Box",
                            "Filled Circle", "Filled Box",
                            "Line",          "SelectCrop",
                            "Magnify",       "Default Pointer"};
    for (int slot = 0; slot < 14; ++slot) {
        const int index = buttons[slot];
        QToolButton *button = toolButton(c.Picture5, index, kSideButtonTwips);
        button->setToolTip(QLatin1String(tips[slot]));
        // Example: slot 5, the paintbrush, is odd, so x is 585; its row is 5/2 = 2, so y is 30 +
        // 960 = 990.
        placeTwips(button, slot % 2 == 0 ? 60 : 585, 30 + 480 * (slot / 2), kSideButtonTwips, kSideButtonTwips);
        c.ImageBttun[index] = button;
    }

    // Both swatches sit at y 4665, below the buttons. The replacer swatch covers the right half of
    // the drawing swatch's 1050-twip width and starts hidden.
    c.lblDrwcolor[0] = label(c.Picture5, "lblDrwcolor_0");
    placeTwips(c.lblDrwcolor[0], 45, 4665, 1050, 285);
    c.lblDrwcolor[0]->setToolTip(QStringLiteral("Current drawing color"));
    c.lblDrwcolor[26] = label(c.Picture5, "lblDrwcolor_26");
    placeTwips(c.lblDrwcolor[26], 585, 4665, 510, 285);
    c.lblDrwcolor[26]->setToolTip(QStringLiteral("Replacer color"));
    c.lblDrwcolor[26]->hide();
    for (int i : {0, 26})
        c.lblDrwcolor[i]->setFrameShape(QFrame::Box);

    // "Custom" sits under the swatches, at y 4995, sharing their left edge and width.
    c.Command7 = new QPushButton(QStringLiteral("Custom"), c.Picture5);
    c.Command7->setObjectName(QStringLiteral("Command7"));
    c.Command7->setToolTip(QStringLiteral("Select a custom drawing color"));
    placeTwips(c.Command7, 45, 4995, 1050, 375);
}

// Takes the place as a QRect of twips and hands it on to placeTwips.
VbLabel *stripLabel(QWidget *strip, const char *name, const QString &caption, QRect twips)
{
    VbLabel *l = label(strip, name, caption);
    placeTwips(l, twips.x(), twips.y(), twips.width(), twips.height());
    return l;
}

// Named after the ImgLW index it is stored under; its size is left to the caller.
QToolButton *sizeButton(QWidget *strip, int index, QSize iconSize)
{
    auto *button = new QToolButton(strip);
    button->setObjectName(QStringLiteral("ImgLW_%1").arg(index));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(iconSize);
    return button;
}

// Six 570 by 180 buttons at a 190-twip step from y 30: width 6 lands at y 980 and ends at 1160,
// inside the strip's 1185.
void createLineWidthPage(DesignControls &c)
{
    for (int i = 1; i <= 6; ++i) {
        c.ImgLW[i] = sizeButton(c.Frame1, i, QSize(px(570), px(180)));
        placeTwips(c.ImgLW[i], 570, 30 + 190 * (i - 1), 570, 180);
    }
}

// Brushes 7 to 9 form a column at x 1170 and 10 to 12 one at x 1950; for example 11 gives k = 4,
// so x 1950 and y 120 + 330 = 450.
void createBrushSizePage(DesignControls &c)
{
    for (int i = 7; i <= 12; ++i) {
        c.ImgLW[i] = sizeButton(c.Frame1, i, QSize(px(345) - 2, px(345) - 2));
        const int k = i - 7;
        placeTwips(c.ImgLW[i], k < 3 ? 1170 : 1950, 120 + 330 * (k % 3), 345, 345);
    }
}

// Labels 4 and 5 hold the X and Y values under the captions 6 and 7; all four are transparent over
// the strip.
void createCoordinateLabels(DesignControls &c)
{
    c.lblXcordL[4] = stripLabel(c.Frame1, "lblXcordL_4", QStringLiteral("0"), {2700, 360, 480, 195});
    c.lblXcordL[5] = stripLabel(c.Frame1, "lblXcordL_5", QStringLiteral("0"), {2700, 855, 480, 195});
    c.lblXcordL[6] = stripLabel(c.Frame1, "lblXcordL_6", QStringLiteral("X"), {2775, 165, 240, 195});
    c.lblXcordL[7] = stripLabel(c.Frame1, "lblXcordL_7", QStringLiteral("Y"), {2775, 660, 240, 195});
    for (int i = 4; i <= 7; ++i)
        c.lblXcordL[i]->setTransparent(true);
    // Label 8 is a boxed, captionless rectangle to the left of the coordinates, hidden at start.
    c.lblXcordL[8] = stripLabel(c.Frame1, "lblXcordL_8", QString(), {2355, 150, 315, 960});
    c.lblXcordL[8]->setBackColor(BgrColor(0xC0C0C0));
    c.lblXcordL[8]->setFrameShape(QFrame::Box);
    c.lblXcordL[8]->hide();
}

void createAirbrushPage(DesignControls &c)
{
    c.lblNeeds[6] =
        stripLabel(c.Frame1, "lblNeeds_6", QStringLiteral("AirPres 5"), {kAirbrushCaptionLeft, 45, 825, 195});
    c.lblNeeds[7] =
        stripLabel(c.Frame1, "lblNeeds_7", QStringLiteral(" Tip    0"), {kAirbrushCaptionLeft, 255, 825, 195});
    c.lblNeeds[8] =
        stripLabel(c.Frame1, "lblNeeds_8", QStringLiteral("Delay  1"), {kAirbrushCaptionLeft, 465, 825, 195});
    // The captions share the slice with three bars: a smaller font keeps "AirPres 100" whole.
    QFont small = c.lblNeeds[6]->font();
    // The 7-point font is applied to all three captions, so they keep the same size.
    small.setPointSizeF(7);
    for (int i = 6; i <= 8; ++i) {
        c.lblNeeds[i]->setTransparent(true);
        c.lblNeeds[i]->setFont(small);
    }
    // VScroll3's page step of 70 and VScroll5's single step of 5 are set after creation.
    c.VScroll3 = scrollBar(c.Frame1, Qt::Vertical, "VScroll3", 100, 0, 15);
    c.VScroll3->setPageStep(70);
    c.VScroll4 = scrollBar(c.Frame1, Qt::Vertical, "VScroll4", 0, 5, 0);
    c.VScroll5 = scrollBar(c.Frame1, Qt::Vertical, "VScroll5", 41, 1, 1);
    c.VScroll5->setSingleStep(5);
    // The left edge moves on by each bar's 120-twip width, so the bars stand side by side at 4335,
    // 4455 and 4575 and the last ends at 4695, left of the spray box at 4725.
    int left = 4335;
    for (QScrollBar *bar : {c.VScroll3, c.VScroll4, c.VScroll5}) {
        placeTwips(bar, left, 45, 120, 1110);
        left += 120;
    }
}

void createSprayTestPage(DesignControls &c)
{
    // The spray box counts in pixels, so the coordinates shown from it are pixel values.
    c.Picture9 = pictureBox(c.Frame1, "Picture9", ScaleMode::Pixels, true);
    placeTwips(c.Picture9, 4725, 60, 1095, 1020);
    c.Picture9->canvas().setForeColor(BgrColor(0x000000));
    // Command10 is a child of the box and sits near its bottom-right corner.
    c.Command10 = new QPushButton(QStringLiteral("|||"), c.Picture9);
    c.Command10->setObjectName(QStringLiteral("Command10"));
    placeTwips(c.Command10, 840, 795, 225, 195);
}

void createOptionStrip(DesignControls &c)
{
    // Filling its background lets the strip hide whatever lies under it in Picture6.
    c.Frame1 = new QWidget(c.Picture6);
    c.Frame1->setObjectName(QStringLiteral("Frame1"));
    c.Frame1->setAutoFillBackground(true);
    // Starting at the coordinates page's x: showStripPage and isShowing read pages the same way,
    // as x offsets in twips.
    placeTwips(c.Frame1, static_cast<int>(StripPage::Coordinates), 3735, 5835, 1185);
    createLineWidthPage(c);
    createBrushSizePage(c);
    createCoordinateLabels(c);
    createAirbrushPage(c);
    createSprayTestPage(c);
    // Raised above its siblings in Picture6, so it stands over the side panel and dropper
    // controls.
    c.Frame1->raise();
}

// The palette opens over a picture at the pointer; it rests off the window.
void createToolPalette(DesignControls &c, QWidget *client)
{
    // A disabled, hidden button of the palette's size, parked with it.
    c.cmdFk = new QPushButton(client);
    c.cmdFk->setObjectName(QStringLiteral("cmdFk_0"));
    placeTwips(c.cmdFk, 0, kParkedTop, 825, 2775);
    c.cmdFk->setEnabled(false);
    c.cmdFk->hide();

    c.picAFakeImage = pictureBox(client, "picAFakeImage_200", ScaleMode::Twips, true);
    placeTwips(c.picAFakeImage, 0, kParkedTop, 765, 2700);
    c.picAFakeImage->canvas().setBackColor(systemColor(15));
    c.picAFakeImage->canvas().cls();
    // ImageBttun indices for the palette's two columns of seven, read row by row.
    const int leftColumn[7] = {13, 15, 17, 19, 21, 23, 26};
    const int rightColumn[7] = {12, 14, 16, 18, 20, 27, 22};
    for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 2; ++column) {
            const int index = column == 0 ? leftColumn[row] : rightColumn[row];
            QToolButton *button = toolButton(c.picAFakeImage, index, kPaletteButtonTwips);
            // Buttons are placed 360 twips apart across and 345 down: row 6 starts at y 2070 and
            // ends at 2415, just above Check4 at 2430.
            placeTwips(button, column == 0 ? 0 : 360, row * 345, kPaletteButtonTwips, kPaletteButtonTwips);
            c.ImageBttun[index] = button;
        }
    }
    c.Check4 = new QCheckBox(QStringLiteral(" ON"), c.picAFakeImage);
    c.Check4->setObjectName(QStringLiteral("Check4"));
    // Tristate, starting partly checked.
    c.Check4->setTristate(true);
    c.Check4->setCheckState(Qt::PartiallyChecked);
    QFont small = c.Check4->font();
    small.setPointSizeF(8.25);
    small.setUnderline(true);
    c.Check4->setFont(small);
    placeTwips(c.Check4, 15, 2430, 660, 195);
    // The palette stays hidden and parked until it is opened.
    c.picAFakeImage->hide();
}

// Like stripLabel: a name, a caption and a QRect of twips.
QPushButton *panelButton(QWidget *panel, const char *name, const QString &caption, QRect twips)
{
    auto *button = new QPushButton(caption, panel);
    button->setObjectName(QLatin1String(name));
    placeTwips(button, twips.x(), twips.y(), twips.width(), twips.height());
    return button;
}

// The icon dropper's controls wait right of the panel's visible width while
// the paint tools show.
void createIconDropper(DesignControls &c)
{
    // Only Command5 sits within Picture6's 1200-twip width; every other dropper control starts at
    // x 1985 or beyond, outside it.
    c.Command5 = panelButton(c.Picture6, "Command5", QStringLiteral("Toggle I/P"), {0, 0, 1140, 270});
    c.Command5->setToolTip(QStringLiteral("Toggle between Icon dropper/Paint tools"));
    c.Command6 = panelButton(c.Picture6, "Command6", QStringLiteral("Icon Search"), {2000, 270, 1140, 300});
    c.lblNeeds[5] = label(c.Picture6, "lblNeeds_5", QStringLiteral("Icon Dropper"));
    c.lblNeeds[5]->setTransparent(true);
    c.lblNeeds[5]->setAutoSize(true);
    moveTwips(c.lblNeeds[5], 2090, 555);
    c.Image1 = new PlainLabel(c.Picture6);
    c.Image1->setObjectName(QStringLiteral("Image1"));
    c.Image1->setScaledContents(true);
    c.Image1->setFrameShape(QFrame::Box);
    placeTwips(c.Image1, 2195, 780, 510, 510);
    c.cmdIISB = panelButton(c.Picture6, "cmdIISB", QStringLiteral("|||"), {2840, 885, 285, 300});
    // A bold 9.75-point Arial for the "|||" caption.
    QFont bars(QStringLiteral("Arial"));
    bars.setPointSizeF(9.75);
    bars.setBold(true);
    c.cmdIISB->setFont(bars);
    // Uniform item sizes let the list lay out its rows without measuring each one.
    c.List3 = new QListWidget(c.Picture6);
    c.List3->setObjectName(QStringLiteral("List3"));
    c.List3->setUniformItemSizes(true);
    placeTwips(c.List3, 1985, 1320, 1170, 4155);
    c.cmdIICHolder = panelButton(c.Picture6, "cmdIICHolder", QStringLiteral("Icon Holder"), {2000, 5460, 1125, 195});
    // Created hidden and with no caption.
    c.chkSearchStop = new QCheckBox(c.Picture6);
    c.chkSearchStop->setObjectName(QStringLiteral("chkSearchStop"));
    c.chkSearchStop->hide();
}

// Named as name_index and hidden; size and place are left to the caller.
VbShape *outline(PictureBox *picture, const char *name, int index)
{
    auto *shape = new VbShape(picture);
    shape->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index));
    shape->hide();
    return shape;
}

} // namespace

// Picture6 must exist before the three builders that parent to it; the palette goes on the client.
void createToolColumn(DesignControls &c, QWidget *client)
{
    c.Picture6 = new QWidget(client);
    c.Picture6->setObjectName(QStringLiteral("Picture6"));
    placeTwips(c.Picture6, 8250, 45, 1200, 5715);
    createSidePanel(c);
    createIconDropper(c);
    createOptionStrip(c);
    createToolPalette(c, client);

    // Label5 belongs to the client, not the column, and sits at 3885, 5580.
    c.Label5 = label(client, "Label5", QStringLiteral("X"));
    placeTwips(c.Label5, 3885, 5580, 150, 240);
    c.Label5->setAlignment(Qt::AlignCenter);
    c.Label5->setTransparent(true);
}

void createPictureOutlines(DesignControls &c)
{
    // Even brush outlines go on picDPictureB and odd ones on picTpictureB, two per picture, each
    // 18 pixels square.
    for (int i = 0; i < 4; ++i) {
        PictureBox *picture = i % 2 == 0 ? c.picDPictureB : c.picTpictureB;
        c.shpPBrh[i] = outline(picture, "shpPBrh", i);
        c.shpPBrh[i]->resize(18, 18);
    }
    for (int i = 4; i < 8; ++i) {
        // Selection outlines 4 and 5 go on picDPictureB and 6 and 7 on picTpictureB; dotted, one
        // pixel in size, and parked at x -1000, outside the picture.
        PictureBox *picture = i < 6 ? c.picDPictureB : c.picTpictureB;
        c.shpScale[i] = outline(picture, "shpScale", i);
        c.shpScale[i]->setBorderStyle(VbShape::Border::Dot);
        c.shpScale[i]->setGeometry(-1000, 0, 1, 1);
    }
}

} // namespace orv
