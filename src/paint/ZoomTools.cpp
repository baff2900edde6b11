#include "paint/ZoomTools.h"

#include <algorithm>
#include <array>

namespace orv {
namespace {

using enum PaintTool;

constexpr std::array<ZoomOptionPage, kZoomOptionPages> kZoomOptionPagesTable{{
    {1, 30, 27},
    {2, -3600, 269},
    {3, -8580, 601},
    {4, -13455, 926},
    {5, -18285, 1248},
    {6, -23145, 1572},
}};

// Two rows of seven, in the order they stand on the panel.
const std::array<ZoomToolButton, 14> kZoomToolButtons{{
    {Eraser, {60, 30}, 69, 1, true},
    {Pen, {585, 30}, 66, 2, false},
    {Airbrush, {1110, 30}, 64, 3, false},
    {Brush, {1635, 30}, 68, 1, true},
    {Bucket, {2160, 30}, 67, 1, false},
    {Extractor, {2685, 30}, 65, 5, false},
    {Pointer, {3210, 30}, std::nullopt, 1, false},
    {FilledCircle, {60, 540}, 74, 1, false},
    {FilledBox, {585, 540}, 73, 1, false},
    {EmptyCircle, {1110, 540}, 72, 2, false},
    {EmptyBox, {1635, 540}, 71, 2, false},
    {Line, {2160, 540}, 70, 2, false},
    {SelectCrop, {2685, 540}, std::nullopt, 4, false},
    // Greyed, the magnifier shows its normal picture: it acts on every picture.
    {Magnifier, {3210, 540}, 61, 6, false},
}};

bool flipsBack(PaintTool tool)
{
    switch (tool) {
    case Extractor:
    case SelectCrop:
    case Magnifier:
        return false;
    default:
        return true;
    }
}

// The buttons after which a pick returns: the side panel's and the popup
// palette's drawing tools (not the magnifier, select or picker buttons).
bool pickReturnsTo(int prevTool)
{
    return (prevTool >= 0 && prevTool <= 13) || (prevTool >= 15 && prevTool <= 21) || prevTool == 23;
}

} // namespace

std::optional<ZoomOptionPage> zoomOptionPage(int page)
{
    if (page < 1 || page > kZoomOptionPages)
        return std::nullopt;
    return kZoomOptionPagesTable[size_t(page - 1)];
}

std::span<const ZoomToolButton> zoomToolButtons()
{
    return kZoomToolButtons;
}

const ZoomToolButton *zoomToolButtonOfCode(int code)
{
    const auto *found = std::ranges::find_if(kZoomToolButtons,
                                             [code](const ZoomToolButton &b) { return toolInfo(b.tool).code == code; });
    return found == kZoomToolButtons.end() ? nullptr : &*found;
}

const ZoomToolButton &zoomPageOfTools(const PaintToolState &state)
{
    for (const ZoomToolButton &b : kZoomToolButtons)
        if (state.is(b.tool))
            return b;
    return *zoomToolButtonOfCode(toolInfo(Pointer).code);
}

FlipStep FlipAfterStroke(const FlipInputs &in)
{
    FlipStep step{std::nullopt, false, in.prevTool};
    if (!in.current)
        return step;
    if (in.leftButton && flipsBack(*in.current) && in.flipToSelected) {
        step.switchTo = in.prevTool;
        step.endsRelease = true;
        return step;
    }
    if (*in.current != Extractor || !pickReturnsTo(in.prevTool))
        return step;
    if (in.flipToLast) {
        step.switchTo = in.prevTool;
    } else if (in.flipToSelected) {
        // Reading the selected flip tool makes the picker the tool to come back to.
        step.switchTo = in.selectedOption.value_or(0);
        if (in.selectedOption)
            step.prevTool = toolInfo(Extractor).code;
    } else {
        step.switchTo = toolInfo(Eraser).code;
    }
    return step;
}

} // namespace orv
