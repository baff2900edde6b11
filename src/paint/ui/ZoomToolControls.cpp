/*
 * Builds the zoom window's tool strip into ZoomToolControls, creating, naming and placing each
 * widget; no signal is connected here. The tool panel fills the left 300 pixels of Picture6, and
 * the option strip picPtTls, 1866 pixels wide, sits inside Frame1, a 326-pixel window to its
 * right, so only the slice under Frame1 shows and moving picPtTls sideways changes the page. Pages
 * are laid out left to right in the strip's own coordinates, some from twips through px and
 * placeTwips, some straight in pixels. The colour bar goes into the client area itself, and the
 * four brush and eraser outlines onto the two zoomed pictures, hidden until used.
 */
#include "paint/ui/ZoomToolControls.h"

#include "designer/ui/ControlFactory.h"
#include "paint/ZoomTools.h"
#include "platform/Canvas.h"
#include "platform/Units.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/VbLabel.h"
#include "platform/ui/VbShape.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

namespace orv {
namespace {

// Side of each square tool button, in twips.
constexpr int kZoomButtonTwips = 480;
constexpr int kZoomStripPixelWidth = 1866; // 27990 twips
constexpr int kZoomStripPixelHeight = 70;  // 1050 twips
constexpr int kZoomButtonFace = 15;
// The option strip shows through a window right of the tool panel.
const QRect kZoomFrame1Place(300, 0, 326, kZoomStripHeight);

QFont zoomStripFont(double points, bool bold)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void createZoomToolPanel(ZoomToolControls &c)
{
    // Twips scale, so the panel's controls are placed in twips; its width ends exactly where
    // Frame1 begins.
    c.Picture5 = pictureBox(c.Picture6, "Picture5", ScaleMode::Twips, false);
    c.Picture5->setGeometry(0, 0, kZoomFrame1Place.left(), kZoomStripHeight);
    // Setting the back colour and then calling cls paints the panel plain, so the button frames
    // drawn later start on a clean face.
    c.Picture5->canvas().setBackColor(systemColor(kZoomButtonFace));
    c.Picture5->canvas().cls();
    // One button per tool, stored at its tool code, so slots of codes without a button stay null.
    for (const ZoomToolButton &b : zoomToolButtons()) {
        const PaintToolInfo &info = toolInfo(b.tool);
        auto *button = new QToolButton(c.Picture5);
        button->setObjectName(QStringLiteral("ImageBttun_%1").arg(info.code));
        button->setAutoRaise(true);
        // NoFocus keeps a click on a tool from taking the keyboard.
        button->setFocusPolicy(Qt::NoFocus);
        button->setToolTip(QString::fromLatin1(info.name));
        button->setMouseTracking(true);
        const int side = px(kZoomButtonTwips);
        // The icon is two pixels smaller than px(480) on each axis.
        button->setIconSize(QSize(side - 2, side - 2));
        placeTwips(button, b.placeTwips.x(), b.placeTwips.y(), kZoomButtonTwips, kZoomButtonTwips);
        c.ImageBttun[size_t(info.code)] = button;
    }
    c.lblDrwcolor[0] = label(c.Picture5, "lblDrwcolor_0");
    placeTwips(c.lblDrwcolor[0], 3735, 30, 735, 480);
    c.lblDrwcolor[0]->setFrameShape(QFrame::Box);
    c.lblDrwcolor[0]->setToolTip(QStringLiteral("Current drawing color"));
    c.Command7 = new QToolButton(c.Picture5);
    c.Command7->setText(QStringLiteral("Custom"));
    c.Command7->setObjectName(QStringLiteral("Command7"));
    c.Command7->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    c.Command7->setFont(zoomStripFont(7, false));
    c.Command7->setFocusPolicy(Qt::NoFocus);
    placeTwips(c.Command7, 3750, 555, 735, 465);
}

// Transparent, so the strip's painted face shows behind the caption.
VbLabel *zoomStripLabel(QWidget *strip, const char *name, const QString &caption, QRect pixels)
{
    VbLabel *l = label(strip, name, caption);
    l->setGeometry(pixels);
    l->setTransparent(true);
    return l;
}

QToolButton *zoomSizeButton(QWidget *strip, int index, QRect pixels)
{
    auto *button = new QToolButton(strip);
    button->setObjectName(QStringLiteral("ImgLW_%1").arg(index));
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(true);
    button->setGeometry(pixels);
    button->setIconSize(pixels.size());
    return button;
}

void createZoomSizePages(ZoomToolControls &c)
{
    // Line width buttons 1..6 stand in one column at 4920 twips, their tops 165 twips apart, each
    // 1485 by 180 twips.
    for (int k = 1; k <= 6; ++k)
        c.ImgLW[size_t(k)] = zoomSizeButton(c.picPtTls, k, QRect(px(4920), px(165 * (k - 1)), px(1485), px(180)));
    // Brush size buttons 7..12 stand in two columns of three: j = 10 takes brushPlaces[3], at
    // (1590, 15) twips, the top of the second column. They start hidden; ShowToolPage shows them
    // on page 1 when the tool asks for brush sizes.
    const QPoint brushPlaces[6] = {{1125, 15}, {1125, 345}, {1125, 675}, {1590, 15}, {1590, 345}, {1590, 675}};
    for (int j = 7; j <= 12; ++j) {
        const QPoint at = brushPlaces[j - 7];
        c.ImgLW[size_t(j)] = zoomSizeButton(c.picPtTls, j, QRect(px(at.x()), px(at.y()), px(345), px(345)));
        c.ImgLW[size_t(j)]->hide();
    }
}

void createZoomCoordinateLabels(ZoomToolControls &c)
{
    // The labels start where the last page puts them; SlideOptionStrip moves them for each page.
    // This expects zoomOptionPage to know page kZoomOptionPages.
    const int left = zoomOptionPage(kZoomOptionPages)->labelLeftPixels;
    c.lblXcordL[6] = zoomStripLabel(c.picPtTls, "lblXcordL_6", QStringLiteral("X"), {left, 3, 36, 14});
    c.lblXcordL[4] = zoomStripLabel(c.picPtTls, "lblXcordL_4", QStringLiteral("0"), {left, 18, 36, 14});
    c.lblXcordL[7] = zoomStripLabel(c.picPtTls, "lblXcordL_7", QStringLiteral("Y"), {left, 36, 36, 14});
    c.lblXcordL[5] = zoomStripLabel(c.picPtTls, "lblXcordL_5", QStringLiteral("0"), {left, 51, 36, 14});
    // Index 8 is the picker's colour preview, hidden until the picker tool is chosen.
    c.lblXcordL[8] = label(c.picPtTls, "lblXcordL_8");
    c.lblXcordL[8]->setGeometry(px(18375), 2, px(315), px(960));
    c.lblXcordL[8]->setFrameShape(QFrame::Box);
    c.lblXcordL[8]->hide();
}

QScrollBar *zoomAirbrushBar(QWidget *strip, const char *name, int max, int value, int top)
{
    QScrollBar *bar = scrollBar(strip, Qt::Horizontal, name, 0, max, value);
    bar->setGeometry(px(10590), top, 95, 16);
    return bar;
}

void createZoomAirbrushPage(ZoomToolControls &c)
{
    const QFont small = zoomStripFont(7, true);
    const char *names[3] = {"lblNeeds_6", "lblNeeds_7", "lblNeeds_8"};
    // The starting captions carry the bars' starting values below, 100, 1 and 1, in the format
    // writeAirbrushCaptions writes.
    const char *captions[3] = {"AirPres 100 \u00a4 ", "Tip    1 \u00ac ", "Delay 1 \u00b1 "};
    for (int i = 0; i < 3; ++i) {
        c.lblNeeds[size_t(6 + i)] =
            zoomStripLabel(c.picPtTls, names[i], QString::fromUtf8(captions[i]), {px(9555), 4 + 22 * i, 69, 16});
        c.lblNeeds[size_t(6 + i)]->setFont(small);
    }
    // Pressure runs 0..100 and starts at 100; a click beside the thumb moves it 70.
    c.HScroll3 = zoomAirbrushBar(c.picPtTls, "HScroll3", 100, 100, 4);
    c.HScroll3->setPageStep(70);
    c.HScroll4 = zoomAirbrushBar(c.picPtTls, "HScroll4", 5, 1, 26);
    // Delay is built apart from the other two because its range starts at 1; an arrow moves it 5
    // and a click beside the thumb 2.
    c.HScroll5 = scrollBar(c.picPtTls, Qt::Horizontal, "HScroll5", 1, 41, 1);
    c.HScroll5->setGeometry(px(10590), 48, 95, 16);
    c.HScroll5->setSingleStep(5);
    c.HScroll5->setPageStep(2);
    // Pixel scale, so the spray test's mouse coordinates are pixels when they feed the coordinate
    // labels.
    c.Picture9 = pictureBox(c.picPtTls, "Picture9", ScaleMode::Pixels, true);
    placeTwips(c.Picture9, 12075, 15, 1320, 1020);
    c.Picture9->canvas().setBackColor(BgrColor(0xC0C0C0));
    c.Picture9->canvas().cls();
}

void createZoomPickerPage(ZoomToolControls &c)
{
    const QFont small = zoomStripFont(7, false);
    const char *flips[2] = {"Flip bulb to last Tool ", "Flip bulb to Selected Tool "};
    for (int i = 0; i < 2; ++i) {
        auto *box = new QCheckBox(QLatin1String(flips[i]), c.picPtTls);
        box->setObjectName(QStringLiteral("chkFlip_%1").arg(i));
        box->setFont(small);
        box->setFocusPolicy(Qt::NoFocus);
        box->setGeometry(1290, 1 + 15 * i, 200, 15);
        c.chkFlip[size_t(i)] = box;
    }
    // Flip to last tool starts ticked, which matches the options below starting disabled.
    c.chkFlip[0]->setChecked(true);
    const QRect shape(1288, 32, 254, 37);
    c.Shape1 = new VbShape(c.picPtTls);
    c.Shape1->setObjectName(QStringLiteral("Shape1"));
    c.Shape1->setGeometry(shape);
    const char *tools[12] = {"Eraser", "Pen",  "Bucket", "Bulb", "SprayGun", "Brush",
                             "ECir",   "EBox", "FCir",   "FBox", "Line",     "Pointer"};
    for (int i = 0; i < 12; ++i) {
        auto *option = new QRadioButton(QLatin1String(tools[i]), c.picPtTls);
        option->setObjectName(QStringLiteral("optSfTl_%1").arg(i));
        option->setFont(small);
        // A small mark leaves the captions room in the four columns.
        option->setStyleSheet(
            QStringLiteral("QRadioButton { spacing: 2px; } QRadioButton::indicator { width: 8px; height: 8px; }"));
        option->setFocusPolicy(Qt::NoFocus);
        // Four columns 63 pixels apart and rows 12 apart inside Shape1: option 5 lands in column
        // 1, row 1, at (1353, 45).
        option->setGeometry(shape.left() + 2 + 63 * (i % 4), shape.top() + 1 + 12 * (i / 4), 62, 12);
        option->setEnabled(false);
        c.optSfTl[size_t(i)] = option;
    }
    // Options are indexed by tool code, so the bucket's code picks the one that starts checked.
    c.optSfTl[size_t(toolInfo(PaintTool::Bucket).code)]->setChecked(true);
}

void createZoomOptionStrip(ZoomToolControls &c)
{
    c.Frame1 = new QWidget(c.Picture6);
    c.Frame1->setObjectName(QStringLiteral("Frame1"));
    // Frame1 clips the much wider strip to one page.
    c.Frame1->setGeometry(kZoomFrame1Place);
    c.picPtTls = pictureBox(c.Frame1, "picPtTls", ScaleMode::Pixels, false);
    // The strip starts shifted to the last page's place.
    c.picPtTls->setGeometry(px(zoomOptionPage(kZoomOptionPages)->stripLeftTwips), 1, kZoomStripPixelWidth,
                            kZoomStripPixelHeight);
    // The font is set on the widget for its child controls and on the canvas for text printed onto
    // the strip.
    c.picPtTls->setFont(zoomStripFont(8.25, true));
    c.picPtTls->canvas().setFont(zoomStripFont(8.25, true));
    c.picPtTls->canvas().setBackColor(systemColor(kZoomButtonFace));
    c.picPtTls->canvas().cls();
    createZoomSizePages(c);
    createZoomCoordinateLabels(c);
    createZoomAirbrushPage(c);
    // An empty placeholder that holds page 4's place; ZoomToolStrip::placeSelectionLookPage later
    // puts the real page at its geometry and deletes it.
    c.selectionLookPage = new QWidget(c.picPtTls);
    c.selectionLookPage->setObjectName(QStringLiteral("selectionLookPage"));
    c.selectionLookPage->setGeometry(966, 0, 256, kZoomStripPixelHeight);
    createZoomPickerPage(c);
}

// Swatch n stands at 4680 + 165 (n - 1) twips, save that 15 and 16 change places.
int zoomSwatchLeftTwips(int n)
{
    // By the rule, 15 would stand at 6990 and 16 at 7155; these two returns give each the other's
    // place.
    if (n == 15)
        return 7155;
    if (n == 16)
        return 6990;
    return 4680 + 165 * (n - 1);
}

void createZoomColourBar(ZoomToolControls &c, QWidget *area)
{
    // Twenty-five swatches in one row at 4560 twips, placed in the client area rather than in the
    // strip.
    for (int n = 1; n <= 25; ++n) {
        VbLabel *swatch = label(area, qPrintable(QStringLiteral("lblDrwcolor_%1").arg(n)));
        placeTwips(swatch, zoomSwatchLeftTwips(n), 4560, 180, 255);
        swatch->setFrameShape(QFrame::Box);
        c.lblDrwcolor[size_t(n)] = swatch;
    }
}

VbShape *zoomOutline(PictureBox *picture, int index, bool brush)
{
    auto *shape = new VbShape(picture);
    shape->setObjectName(QStringLiteral("shpPBrh_%1").arg(index));
    shape->setOpaque(brush);
    // Each outline starts 18 pixels square, parked off the picture and hidden; the strip later
    // sizes it to the brush and moves it to the pointer.
    shape->setGeometry(-100, -100, 18, 18);
    shape->hide();
    return shape;
}

} // namespace

void createZoomToolControls(ZoomToolControls &c, QWidget *area, PictureBox *zoomedBottom, PictureBox *zoomedTop)
{
    // Created before Picture6, so it lies beneath it and, two pixels larger on every side, frames
    // the strip; it stays disabled.
    c.cmdCtools = new QPushButton(area);
    c.cmdCtools->setObjectName(QStringLiteral("cmdCtools"));
    c.cmdCtools->setGeometry(0, kZoomStripTop - 2, area->width(), kZoomStripHeight + 4);
    c.cmdCtools->setEnabled(false);
    c.cmdCtools->setMouseTracking(true);
    c.Picture6 = new QWidget(area);
    c.Picture6->setObjectName(QStringLiteral("Picture6"));
    c.Picture6->setGeometry(0, kZoomStripTop, area->width(), kZoomStripHeight);
    createZoomToolPanel(c);
    createZoomOptionStrip(c);
    createZoomColourBar(c, area);
    // Even indices go to the bottom picture and odd ones to the top; the first two, the brushes,
    // are opaque.
    for (int i = 0; i < 4; ++i)
        c.shpPBrh[size_t(i)] = zoomOutline(i % 2 == 0 ? zoomedBottom : zoomedTop, i, i < 2);
}

} // namespace orv
