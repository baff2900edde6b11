#pragma once

#include "designer/PaintTools.h"

#include <QPoint>

#include <optional>
#include <span>

namespace orv {

// The zoom window's option pages 1 to 6: where the strip stands for each and
// where the four coordinate labels go so they stay at one place in view.
struct ZoomOptionPage {
    int page;
    int stripLeftTwips;
    int labelLeftPixels; // in the strip's pixels
};
std::optional<ZoomOptionPage> zoomOptionPage(int page);
constexpr int kZoomOptionPages = 6;

// A button of the zoom window's tool strip. Its code, name, icons and cursor
// are the shared tool table's; the strip adds its place, its greyed picture
// and the option page its choice shows.
struct ZoomToolButton {
    PaintTool tool;
    QPoint placeTwips;           // on the tool panel
    std::optional<int> greyIcon; // none: the button is never greyed
    int page;
    bool brushSizesShown; // on page 1: the brush sizes show for this tool
};
std::span<const ZoomToolButton> zoomToolButtons();
// The button of a tool code (0..11, 24, 25); null for any other code.
const ZoomToolButton *zoomToolButtonOfCode(int code);
// The page the strip shows for the tool whose flag is set; page 1 without
// the brush sizes when no flag is set.
const ZoomToolButton &zoomPageOfTools(const PaintToolState &state);

// What decides the return from or to the colour picker after a stroke.
struct FlipInputs {
    bool leftButton = true;
    std::optional<PaintTool> current; // the tool whose flag is set
    int prevTool = 0;
    bool flipToLast = true;            // chkFlip(0) "Flip bulb to last Tool "
    bool flipToSelected = false;       // chkFlip(1) "Flip bulb to Selected Tool "
    std::optional<int> selectedOption; // the ticked optSfTl, a tool code 0..11
};
struct FlipStep {
    std::optional<int> switchTo; // the tool code to switch to
    bool endsRelease = false;    // the release handling stops here
    int prevTool = 0;            // PrevTool afterwards
};
// After a left release on a picture: with "Flip bulb to Selected Tool " every
// stroke of a drawing tool goes back to PrevTool (the picker, once the flip
// tool was chosen); a stroke of the picker goes to the tool used before it,
// to the selected flip tool, or, with neither box ticked, to the eraser.
// After the magnifier or the select tool the picker stays.
FlipStep FlipAfterStroke(const FlipInputs &in);

} // namespace orv
