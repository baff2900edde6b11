#pragma once

#include <array>

class QCheckBox;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QToolButton;
class QWidget;

namespace orv {

class PictureBox;
class VbLabel;
class VbShape;

// The zoom window's tool strip under its pictures, by the names the window's
// handlers find them by: the tool panel, the sliding option strip with its
// six pages, the colour bar and the brush outlines over the two pictures.
struct ZoomToolControls {
    QWidget *Picture6 = nullptr;                // holds the tool panel and the option strip's window
    PictureBox *Picture5 = nullptr;             // the tool panel; the buttons' frames are drawn on it
    std::array<QToolButton *, 26> ImageBttun{}; // by tool code: 0..11, 24, 25
    std::array<VbLabel *, 26> lblDrwcolor{};    // 0 the drawing colour, 1..25 the colour bar
    QToolButton *Command7 = nullptr;            // "Custom"
    QPushButton *cmdCtools = nullptr;           // disabled, behind the whole strip

    QWidget *Frame1 = nullptr;             // the window through which one page shows
    PictureBox *picPtTls = nullptr;        // the strip of six pages
    std::array<VbLabel *, 9> lblXcordL{};  // 4 X, 5 Y, 6 "X", 7 "Y", 8 the picker's colour preview
    std::array<QToolButton *, 13> ImgLW{}; // 1..6 line widths, 7..12 brush sizes
    std::array<VbLabel *, 9> lblNeeds{};   // 6..8 the airbrush captions
    QScrollBar *HScroll3 = nullptr;        // pressure
    QScrollBar *HScroll4 = nullptr;        // tip
    QScrollBar *HScroll5 = nullptr;        // delay
    PictureBox *Picture9 = nullptr;        // the spray test area
    std::array<QCheckBox *, 2> chkFlip{};
    std::array<QRadioButton *, 12> optSfTl{}; // by tool code
    VbShape *Shape1 = nullptr;
    QWidget *selectionLookPage = nullptr; // page 4, filled by the selection look

    // 0 brush on the bottom picture, 1 brush on the top, 2 eraser on the bottom, 3 eraser on the top.
    std::array<VbShape *, 4> shpPBrh{};
};

// Builds the strip into the window's client area under the pictures; the
// outlines go onto the two zoomed pictures.
void createZoomToolControls(ZoomToolControls &c, QWidget *area, PictureBox *zoomedBottom, PictureBox *zoomedTop);

// The strip's top in the client area, under the colour bar.
constexpr int kZoomStripTop = 324;
constexpr int kZoomStripHeight = 72;

} // namespace orv
