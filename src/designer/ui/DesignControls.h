#pragma once

#include "platform/Colors.h"

#include <array>

class QCheckBox;
class QPushButton;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QScrollBar;
class QToolButton;
class QWidget;
class QLabel;

namespace orv {

class EndLabelFormat;
class PictureBox;
class VbLabel;
class VbShape;

// The controls of the main window that hold the design and the designer's
// working state. There is no document object: projects, printing, the zoom
// window and the tools read and write these controls directly, so they carry
// the names every part of the program uses. Indexed groups are arrays indexed
// as the program indexes them; unused indexes stay empty.
struct DesignControls {
    // The three panels and the hidden holders of the blank pictures.
    PictureBox *picTpictureB = nullptr; // top picture (front insert), 270 x 270 drawing area
    PictureBox *picTPictureT = nullptr; // hidden blank top picture
    PictureBox *picDPictureB = nullptr; // bottom picture (tray card), 263 x 301
    PictureBox *picSPictureB = nullptr; // hidden blank bottom picture
    std::array<PictureBox *, 6> pic{};  // (5) upper and (4) lower end-label strips, 263 x 22
    PictureBox *picE = nullptr;         // hidden work box for end-label pictures
    std::array<QLabel *, 2> Image3{};   // decorative strips (0) above and (1) below the top picture

    // End-label title and format.
    std::array<QLineEdit *, 1> txt{};
    std::array<VbLabel *, 6> lbl1{};        // (0) upper title, (1) lower title, (2) measuring, (4)/(5) strip colours
    QWidget *lbltrscale = nullptr;          // hidden strip the measuring label sits on
    VbLabel *Label3 = nullptr;              // font family
    VbLabel *Label7 = nullptr;              // bold "True"/"False"
    VbLabel *Label8 = nullptr;              // italic "True"/"False"
    VbLabel *Label9 = nullptr;              // size "8".."14"
    std::array<QRadioButton *, 15> OptFS{}; // indexes 8, 9, 10, 11, 12, 14
    QCheckBox *Check1 = nullptr;            // "FB"
    QCheckBox *Check2 = nullptr;            // "FI"
    std::array<QRadioButton *, 4> OptLT1{}; // 1 left, 2 center, 3 right
    QRadioButton *opt1 = nullptr;           // transparent title background
    QRadioButton *Opt2 = nullptr;           // opaque title background
    QCheckBox *Opt3 = nullptr;              // "Both Labels"
    QWidget *Picture2 = nullptr;            // label style and font options panel
    QWidget *Picture3 = nullptr;            // alignment group
    QWidget *Picture4 = nullptr;            // size, bold and italic group
    // The title's format; the controls above show it and the setters restyle.
    EndLabelFormat *endLabels = nullptr;
    VbLabel *Label6 = nullptr;                // the flashing limit arrow
    QPushButton *cmdFake = nullptr;           // the panel's header: 270 high closed, 4505 open
    std::array<QPushButton *, 2> cmdOpdl{};   // open and close the panel
    VbLabel *Label4 = nullptr;                // "CurrentFont :"
    VbLabel *Label1 = nullptr;                // transparent background sample
    VbLabel *Label2 = nullptr;                // opaque background sample

    // Colours and lists.
    std::array<VbLabel *, 27> lblDrwcolor{}; // 0 drawing colour, 1..25 saved, 26 replacer
    std::array<BgrColor, 20> lblc{};         // 0..15 standard colours, 16..19 custom colours
    QListWidget *List1 = nullptr;            // TrueType font families, sorted
    PictureBox *Picture1 = nullptr;          // progress bar box

    // Working settings kept in controls.
    QCheckBox *Check3 = nullptr;            // hint bar off
    QScrollBar *VScroll3 = nullptr;         // airbrush pressure
    QScrollBar *VScroll4 = nullptr;         // airbrush tip
    QScrollBar *VScroll5 = nullptr;         // airbrush delay
    QScrollBar *HScroll1 = nullptr;         // picture-text size
    QScrollBar *VScroll1 = nullptr;         // picture-text step
    std::array<QScrollBar *, 3> VScroll2{}; // picture-text red, green, blue
    QListWidget *List2 = nullptr;           // picture-text font families, filled while its panel is open
    // The picture-text panel: its Left is 16000 while closed, 75 or 4110 while open.
    QWidget *Picture7 = nullptr;
    VbLabel *lblRPic = nullptr; // the text to set on the top picture
    VbLabel *lblLPic = nullptr; // the text to set on the bottom picture

    // Selection outlines: (6) and (7) on the top picture, (4) and (5) on the
    // bottom picture, in picture pixels. An outline not in use is parked far to the left.
    std::array<VbShape *, 8> shpScale{};
    // Brush outlines following the pointer: (0) brush and (2) eraser on the
    // bottom picture, (1) brush and (3) eraser on the top picture.
    std::array<VbShape *, 4> shpPBrh{};
    QCheckBox *Check5 = nullptr;      // hidden "Popup": ticked while the left button is down on a picture
    std::array<VbLabel *, 2> lblXY{}; // hidden: the pointer during a select drag

    // Frame of the tools and the hint line.
    QWidget *Picture6 = nullptr;    // right-hand tool column
    PictureBox *Picture5 = nullptr; // side tool panel (twips), keeps the button frames
    QWidget *Frame1 = nullptr;      // option strip, paged by its Left
    // Tool buttons: 0..11, 24, 25 on the side panel, 12..23, 26, 27 on the popup palette.
    std::array<QToolButton *, 29> ImageBttun{};
    QPushButton *Command7 = nullptr;       // "Custom" drawing colour
    VbLabel *Label5 = nullptr;             // the "X" marker dropped on a saved colour
    std::array<QToolButton *, 13> ImgLW{}; // 1..6 line widths, 7..12 brush sizes
    std::array<VbLabel *, 9> lblXcordL{};  // 4, 5 pointer X and Y; 6 "X", 7 "Y"; 8 extractor preview
    std::array<VbLabel *, 9> lblNeeds{};   // 5 icon dropper entry, 6..8 airbrush captions
    PictureBox *Picture9 = nullptr;        // spray-test box
    QPushButton *Command10 = nullptr;      // "|||": back from the spray test
    PictureBox *picAFakeImage = nullptr;   // popup tool palette, parked at Top -3000
    QCheckBox *Check4 = nullptr;           // " ON" on the palette, always grey
    QPushButton *cmdFk = nullptr;          // frame behind the palette
    // The icon dropper, which takes the side panel's place when shown.
    QPushButton *Command5 = nullptr;     // "Toggle I/P"
    QPushButton *Command6 = nullptr;     // "Icon Search"
    QPushButton *cmdIISB = nullptr;      // "|||": open an icon file; its Left tells which view shows
    QPushButton *cmdIICHolder = nullptr; // "Icon Holder"
    QCheckBox *chkSearchStop = nullptr;  // hidden: asks a running icon search to stop
    QListWidget *List3 = nullptr;        // icon list: full paths
    QLabel *Image1 = nullptr;            // icon chosen in the icon dropper
    PictureBox *Picture8 = nullptr;      // "Please StandBy" banner
    VbLabel *lblHlp = nullptr;           // hint line

    // The design changed since the last save, open or new.
    bool DirtyFlag = false;
};

// The main window's client area, in twips.
constexpr int kMainClientWidth = 9480;
constexpr int kMainClientHeight = 6120;
// The help bar's switch stands in the bar's row while the bar shows.
constexpr int kCheck3TopTwips = 5820;

// Creates every control on the client area at its place, with its start state.
void createDesignControls(DesignControls &controls, QWidget *client);

} // namespace orv
