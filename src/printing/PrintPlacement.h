#pragma once

class QFont;
class QString;

namespace orv {

class Canvas;
struct PrintDesign;

// The panels' place on paper, in twips from each panel's corner. Every
// routine draws on the surface it is given (the printer or the preview's
// page) in twip scale and leaves its pen, font and colours alone.
namespace printgeometry {
inline constexpr int kTopWidth = 6875;
inline constexpr int kTopHeight = 11000;
inline constexpr int kTopShortHeight = 6885;
inline constexpr int kBottomWidth = 6665;
inline constexpr int kBottomHeight = 8540;
inline constexpr int kStripHeight = 350;
inline constexpr int kLowerStripTop = 8190;
// The middles of the two title lines, below the bottom panel's top.
inline constexpr int kUpperTitleMiddle = 160;
inline constexpr int kLowerTitleMiddle = 8350;
} // namespace printgeometry

// The corners of the panels, read afresh for every job.
struct PanelCorners {
    int bottomLeft = 0;
    int bottomTop = 0;
    int topLeft = 0;
    int topTop = 0;
};
PanelCorners readSharedPageCorners();
PanelCorners readSinglePageCorners();
// The cutting-line style of the top panel (0, 1 or 2; others draw none).
int readTopPanelStyle();
// Whether the upper strip prints upside down.
bool upperStripTurned();

void PlaceTopPicture(Canvas &surface, const PrintDesign &design, int left, int top);
void PlaceTopPictureAlone(Canvas &surface, const PrintDesign &design, int left, int top);
void PlaceBottomPicture(Canvas &surface, const PrintDesign &design, int left, int top);
void PlaceUpperEndLabel(Canvas &surface, const PrintDesign &design, int left, int top);
void PlaceLowerEndLabel(Canvas &surface, const PrintDesign &design, int left, int top);
// The caller sets the font, the colour and CurrentY; textWidth is the
// surface's width of the title in that font, left the bottom panel's left.
void PlaceUpperEndLabelText(Canvas &surface, const PrintDesign &design, double textWidth, int left);
void PlaceLowerEndLabelText(Canvas &surface, const PrintDesign &design, double textWidth, int left);

// The strips' grounds, filled boxes in the surface's ForeColor.
void DrawUpperStripGround(Canvas &surface, int left, int top);
void DrawLowerStripGround(Canvas &surface, int left, int top);
// The outlines of the strips.
void DrawUpperStripBox(Canvas &surface, int left, int top);
void DrawLowerStripBox(Canvas &surface, int left, int top);
// The title's font: the design's face and style at its size times scale.
QFont endLabelTitleFont(const PrintDesign &design, double scale = 1);

// The top panel's cutting lines of a style, in the surface's pen.
void DrawTopCuttingLines(Canvas &surface, int style, int left, int top);
// The bottom panel's outline and its four strip lines, drawn as lines or,
// as the menu commands draw them, as boxes of no height.
enum class StripLines { AsLines, AsFlatBoxes };
void DrawBottomOutline(Canvas &surface, int left, int top, StripLines how);

} // namespace orv
