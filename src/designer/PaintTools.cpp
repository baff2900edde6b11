/*
 * Holds the table of the fourteen paint tools and the lookups built on it: from a tool to its row,
 * from a button index to its tool, and from a chosen tool or size to the strip page, icons and
 * cursors it shows. One PaintToolState, made on first use, is shared by every caller. SelectTool
 * writes its flags and CurTool, which toolButtonIcon and stripPageOfTools then read.
 */
#include "designer/PaintTools.h"

#include <algorithm>

namespace orv {
namespace {

using enum PaintTool;

// The rows must follow the PaintTool order, because toolInfo indexes by the enum's value.
// Side-panel codes run 0..11 and then 25 and 24, and palette buttons run 12..23 and then 27 and
// 26, so no two rows share an index.
constexpr std::array<PaintToolInfo, kPaintToolCount> kTools{{
    {Eraser, "ERASER", 0, 13, 42, 43, ToolCursor::Setting, 311, "ERCur", StripPage::BrushSizes, false},
    {Pen, "PENDRAW", 1, 12, 20, 21, ToolCursor::Resource, 102, nullptr, StripPage::LineWidths, false},
    {Bucket, "BUCKET", 2, 15, 22, 23, ToolCursor::Resource, 103, nullptr, StripPage::Coordinates, false},
    {Extractor, "BSUCKER", 3, 14, 24, 25, ToolCursor::Resource, 101, nullptr, StripPage::Coordinates, true},
    {Airbrush, "AIRBRUSH", 4, 17, 26, 27, ToolCursor::Resource, 100, nullptr, StripPage::Airbrush, false},
    {Brush, "PBRUSH", 5, 16, 28, 29, ToolCursor::Setting, 307, "PBCur", StripPage::BrushSizes, true},
    {EmptyCircle, "ECIR", 6, 19, 30, 31, ToolCursor::CrossHair, 0, nullptr, StripPage::LineWidths, false},
    {EmptyBox, "EBOX", 7, 18, 32, 33, ToolCursor::CrossHair, 0, nullptr, StripPage::LineWidths, false},
    {FilledCircle, "FCIR", 8, 21, 34, 35, ToolCursor::CrossHair, 0, nullptr, StripPage::Coordinates, false},
    {FilledBox, "FBOX", 9, 20, 36, 37, ToolCursor::CrossHair, 0, nullptr, StripPage::Coordinates, false},
    {Line, "LINEW", 10, 23, 38, 39, ToolCursor::CrossHair, 0, nullptr, StripPage::LineWidths, false},
    {Pointer, "DPOIT", 11, 22, 40, 41, ToolCursor::Arrow, 0, nullptr, StripPage::Coordinates, false},
    {SelectCrop, "DRAGF", 25, 27, 63, 62, ToolCursor::Setting, 301, "SDCur", StripPage::Coordinates, false},
    {Magnifier, "MAGNAFIF", 24, 26, 61, 60, ToolCursor::Resource, 111, nullptr, StripPage::Coordinates, false},
}};

// The text panel's own extractor button.
constexpr int kTextPanelExtractor = 28;

} // namespace

const std::array<PaintToolInfo, kPaintToolCount> &paintTools()
{
    return kTools;
}

const PaintToolInfo &toolInfo(PaintTool tool)
{
    return kTools[static_cast<int>(tool)];
}

std::optional<PaintTool> toolOfButton(int index)
{
    // Index 28 is checked first because no row holds it.
    if (index == kTextPanelExtractor)
        return Extractor;
    for (const PaintToolInfo &info : kTools)
        if (info.code == index || info.paletteButton == index)
            return info.tool;
    return std::nullopt;
}

int toolButtonIcon(PaintTool tool)
{
    const PaintToolInfo &info = toolInfo(tool);
    // Both of a tool's buttons get the pressed icon while the shared CurTool maps to this tool.
    return toolOfButton(paintToolState().CurTool) == tool ? info.iconDown : info.iconUp;
}

std::vector<int> buttonsOfTool(PaintTool tool)
{
    const PaintToolInfo &info = toolInfo(tool);
    std::vector<int> buttons{info.code, info.paletteButton};
    if (tool == Extractor)
        buttons.push_back(kTextPanelExtractor);
    return buttons;
}

void PaintToolState::SelectTool(QString &name)
{
    name = name.toUpper();
    // The flags are cleared before the search, so an unknown name leaves no tool chosen. A known
    // name sets CurTool to the side-panel code, never to the palette button.
    ToolFlags.fill(0);
    for (const PaintToolInfo &info : kTools) {
        if (name == QLatin1String(info.name)) {
            ToolFlags[static_cast<int>(info.tool)] = -1;
            CurTool = info.code;
            return;
        }
    }
}

PaintToolState &paintToolState()
{
    static PaintToolState state;
    return state;
}

bool isReturnableTool(int button)
{
    const std::optional<PaintTool> tool = toolOfButton(button);
    // Unknown indexes and the text panel's extractor are not returnable. Of the known tools, the
    // four that do not draw are refused.
    if (!tool || button == kTextPanelExtractor)
        return false;
    switch (*tool) {
    case Extractor:
    case Pointer:
    case SelectCrop:
    case Magnifier:
        return false;
    default:
        return true;
    }
}

bool showsReplacerOnReturn(int button)
{
    // These are the side-panel and palette buttons of the extractor (3, 14), the brush (5, 16),
    // the filled circle (8, 21) and the filled box (9, 20), plus the text panel's 28.
    constexpr int kButtons[] = {3, 5, 8, 9, 14, 16, 20, 21, 28};
    return std::ranges::find(kButtons, button) != std::end(kButtons);
}

std::optional<StripPage> returnPage(PaintTool tool)
{
    switch (tool) {
    case Eraser:
    case Brush:
        return StripPage::BrushSizes;
    case Pen:
    case EmptyCircle:
    case EmptyBox:
    case FilledCircle:
    case FilledBox:
    case Line:
        return StripPage::LineWidths;
    case Bucket:
        return StripPage::Coordinates;
    case Airbrush:
        return StripPage::Airbrush;
    default:
        // The extractor, pointer, select/crop and magnifier have no return page.
        return std::nullopt;
    }
}

StripPage stripPageOfTools(const PaintToolState &state)
{
    // If several flags are set, the first flagged tool in table order wins.
    for (const PaintToolInfo &info : kTools)
        if (state.is(info.tool))
            return info.page;
    return StripPage::Coordinates;
}

std::optional<BrushChoice> brushChoiceOf(int imgLwIndex)
{
    constexpr BrushChoice kChoices[] = {{2, 0}, {3, 1}, {5, 2}, {8, 3}, {12, 5}, {18, 8}};
    // Only ImgLW(7..12) are brush buttons; ImgLW(9), for example, gives size 5 with reach 2.
    if (imgLwIndex < 7 || imgLwIndex > 12)
        return std::nullopt;
    return kChoices[imgLwIndex - 7];
}

int lineWidthIcon(int width, bool chosen)
{
    // Width 3 shows icon 6 when chosen and 7 otherwise.
    return 2 * width + (chosen ? 0 : 1);
}

int brushSizeIcon(int imgLwIndex, bool chosen)
{
    // ImgLW(9) unchosen shows 44 + 4 + 1 = 49.
    return 44 + 2 * (imgLwIndex - 7) + (chosen ? 0 : 1);
}

int sizeCursorResource(int brushSize)
{
    switch (brushSize) {
    case 2:
    case 3:
    case 5:
        return 104;
    case 8:
        return 106;
    case 12:
        return 107;
    // Any size not listed above, including the default 18, takes 109.
    default:
        return 109;
    }
}

std::optional<CoordinateLabelPlaces> coordinateLabelPlaces(StripPage page)
{
    switch (page) {
    case StripPage::LineWidths:
        return CoordinateLabelPlaces{{{{90, 360}, {90, 855}, {165, 165}, {165, 660}}}};
    case StripPage::BrushSizes:
        return CoordinateLabelPlaces{{{{1530, 285}, {1530, 780}, {1605, 90}, {1605, 585}}}};
    case StripPage::Coordinates:
        return CoordinateLabelPlaces{{{{2700, 360}, {2700, 855}, {2775, 165}, {2775, 660}}}};
    case StripPage::Airbrush:
        return CoordinateLabelPlaces{{{{3765, 735}, {3765, 930}, {3510, 735}, {3510, 930}}}};
    // SprayTest and Hidden have no pointer labels.
    default:
        return std::nullopt;
    }
}

PalettePlacement placeToolPalette(bool topPicture, int left, int top)
{
    // Only the right and bottom edges clamp: the palette may start left of or above the picture.
    const int l = std::min(left, topPicture ? 215 : 208);
    const int t = std::min(top, topPicture ? 85 : 116);
    // The palette stands 2 units right of and below the frame's corner. A top-picture press at
    // (300, 50) gives frame (215, 50) and palette (217, 52).
    return {l, t, l + 2, t + 2};
}

} // namespace orv
