#pragma once

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace orv {

// The fourteen paint tools, in the order of their flags.
enum class PaintTool {
    Eraser,
    Pen,
    Bucket,
    Extractor,
    Airbrush,
    Brush,
    EmptyCircle,
    EmptyBox,
    FilledCircle,
    FilledBox,
    Line,
    Pointer,
    SelectCrop,
    Magnifier,
};
constexpr int kPaintToolCount = 14;

// The pages of the option strip, by the strip's Left in twips.
enum class StripPage {
    LineWidths = -15,
    BrushSizes = -1170,
    Coordinates = -2325,
    Airbrush = -3495,
    SprayTest = -4680,
    Hidden = -6000,
};

// What a tool's choice shows on the pictures.
enum class ToolCursor { Setting, Resource, CrossHair, Arrow };

struct PaintToolInfo {
    PaintTool tool;
    const char *name;  // the name SelectTool knows it by
    int code;          // its side-panel button
    int paletteButton; // its button on the popup palette
    int iconUp;
    int iconDown;
    ToolCursor cursor;
    int cursorResource;    // the fixed cursor, or the default of its setting
    const char *cursorKey; // the CCur setting of a chosen cursor
    StripPage page;
    bool twoColours; // its choice shows the replacer swatch beside the drawing colour
};

const std::array<PaintToolInfo, kPaintToolCount> &paintTools();
const PaintToolInfo &toolInfo(PaintTool tool);
// The tool of a button index 0..28: side panel, popup palette or the text panel's extractor.
std::optional<PaintTool> toolOfButton(int index);
// Every button of the main window that shows the tool: its pair, the extractor's three.
std::vector<int> buttonsOfTool(PaintTool tool);

// The state both paint hosts share: the main window and the zoom window.
struct PaintToolState {
    std::array<int, kPaintToolCount> ToolFlags{}; // -1 for the chosen tool
    int CurTool = 11;                             // the button last pressed, 0..28
    int PrevTool = 0;                             // the last button chosen that is not the extractor
    int BrushSize = 18;                           // the brush and eraser square
    int ActivePanel = 0;                          // -1 top picture, 0 bottom picture
    int PopupPending = 0;                         // -1 while the popup palette or a popup menu stands over a picture
    int DropUnderway = 0;                         // -1 while a dropped picture is stamped
    int ZoomPainted = 0; // -1 once the zoom window's pen, airbrush, brush, eraser or bucket has painted; never cleared

    bool is(PaintTool tool) const { return ToolFlags[static_cast<int>(tool)] != 0; }
    // Upper-cases the name in place; a known name sets its flag alone and
    // CurTool to its code, any other name clears every flag and keeps CurTool.
    void SelectTool(QString &name);
};

// The program's one tool state, shared by every window that paints.
PaintToolState &paintToolState();
// The icon a tool's buttons show: pressed while the last button pressed is one of the tool's.
int toolButtonIcon(PaintTool tool);

// A colour pick with the extractor returns to the button it was chosen from
// when that button draws.
bool isReturnableTool(int button);
// The two-colour buttons of a return after a pick (wider than a choice: the
// filled shapes show the replacer swatch too).
bool showsReplacerOnReturn(int button);
// The page a return after a pick shows.
std::optional<StripPage> returnPage(PaintTool tool);

// The page the option strip comes back to when the paint tools return to the
// side panel: the chosen tool's page, the coordinates when no tool is chosen.
StripPage stripPageOfTools(const PaintToolState &state);

// The brush size buttons ImgLW(7..12): the square side and the replacer's half-width.
struct BrushChoice {
    int size;
    int reach;
};
std::optional<BrushChoice> brushChoiceOf(int imgLwIndex);
// The icons of the size buttons: line width n (ImgLW(n), 1..6) shows 2n chosen
// and 2n + 1 otherwise; brush button ImgLW(7 + k) shows 44 + 2k chosen and 45 + 2k otherwise.
int lineWidthIcon(int width, bool chosen);
int brushSizeIcon(int imgLwIndex, bool chosen);
// The cursor resource of the size cursors the zoom window hands back.
int sizeCursorResource(int brushSize);

// Where the pointer labels stand on each page, in twips inside the strip.
struct CoordinateLabelPlaces {
    std::array<std::pair<int, int>, 4> places; // lblXcordL(4), (5), (6) "X", (7) "Y"
};
std::optional<CoordinateLabelPlaces> coordinateLabelPlaces(StripPage page);

// The popup palette's frame inside a picture: the press point clamped so the
// palette never reaches past the picture's right and bottom edges.
struct PalettePlacement {
    int frameLeft, frameTop, paletteLeft, paletteTop;
};
PalettePlacement placeToolPalette(bool topPicture, int left, int top);

} // namespace orv
