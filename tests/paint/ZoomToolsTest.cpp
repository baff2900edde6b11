/*
 * Checks, with no window, the rules behind the zoom tool strip. FlipAfterStroke takes a FlipInputs
 * record and returns whether a finished stroke switches tool, whether it ends the release, and
 * what PrevTool becomes. zoomOptionPage, zoomToolButtonOfCode and zoomPageOfTools give the fixed
 * layout of pages and buttons. The layout numbers are the same ones ZoomToolStripTest reads off
 * the live widgets.
 */
#include "paint/ZoomTools.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using enum PaintTool;

// The input fields, in the order the cases give them, are: a button flag (false in the
// right-button case), the current tool, PrevTool, flip box 0, flip box 1, and the selected
// option's code.
TEST(ZoomFlipAfterStroke, ReturnsFromAndToThePickerAsTheFlipBoxesSay)
{
    // switchTo is empty when the stroke keeps the current tool; prevTool is what PrevTool must
    // hold afterwards.
    const struct {
        const char *what;
        FlipInputs in;
        std::optional<int> switchTo;
        bool endsRelease;
        int prevTool;
    } cases[] = {
        {"picker returns to the last tool", {true, Extractor, 1, true, false, 2}, 1, false, 1},
        {"the last tool draws on: no flip", {true, Pen, 1, true, false, 2}, std::nullopt, false, 1},
        {"neither box: the eraser", {true, Extractor, 7, false, false, 2}, 0, false, 7},
        {"picker goes to the selected tool", {true, Extractor, 5, false, true, 10}, 10, false, 3},
        {"the selected tool's stroke goes back to the picker", {true, Line, 3, false, true, 10}, 3, true, 3},
        {"a tool clicked after the flip comes back to itself", {true, Pen, 1, false, true, 10}, 1, true, 1},
        {"the pointer flips too", {true, Pointer, 3, false, true, 2}, 3, true, 3},
        {"the right button never flips back", {false, Pen, 3, false, true, 2}, std::nullopt, false, 3},
        {"the select tool never flips back", {true, SelectCrop, 3, false, true, 2}, std::nullopt, false, 3},
        {"after the magnifier the picker stays", {true, Extractor, 24, true, false, 2}, std::nullopt, false, 24},
        {"after the select tool the picker stays", {true, Extractor, 25, true, false, 2}, std::nullopt, false, 25},
        {"after the palette's picker it stays", {true, Extractor, 14, true, false, 2}, std::nullopt, false, 14},
        {"after the palette's pointer it stays", {true, Extractor, 22, true, false, 2}, std::nullopt, false, 22},
        {"the palette's line is a tool to return to", {true, Extractor, 23, true, false, 2}, 23, false, 23},
        {"no tool chosen: nothing", {true, std::nullopt, 1, true, false, 2}, std::nullopt, false, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case is an independent call, so the order of the rows does not matter.
        const FlipStep step = FlipAfterStroke(c.in);
        EXPECT_EQ(step.switchTo, c.switchTo);
        EXPECT_EQ(step.endsRelease, c.endsRelease);
        EXPECT_EQ(step.prevTool, c.prevTool);
    }
}

// The run starts on the picker with PrevTool 3, flip-to-selected ticked and option 1 selected.
// Each step feeds its own result back as the next input.
TEST(ZoomFlipAfterStroke, WithFlipToSelectedThePickerAndTheFlipToolTakeTurns)
{
    // Choosing the flip tool made the picker PrevTool; each stroke switches.
    FlipInputs in{true, Extractor, 3, false, true, 1};
    std::vector<int> tools;
    for (int stroke = 0; stroke < 4; ++stroke) {
        const FlipStep step = FlipAfterStroke(in);
        ASSERT_TRUE(step.switchTo);
        tools.push_back(*step.switchTo);
        // Only code 3 maps back to the picker; any other code is treated as the pen, which is
        // enough for the rule to alternate.
        in.current = *step.switchTo == 3 ? Extractor : Pen;
        in.prevTool = step.prevTool;
    }
    // The sequence goes to option 1, back to the picker at 3, and so on.
    EXPECT_EQ(tools, (std::vector<int>{1, 3, 1, 3}));
}

TEST(ZoomTools, PagesAndButtonsStandWhereTheStripShowsThem)
{
    // Each row gives a page number, the strip's left in twips, and the coordinate labels' left in
    // pixels.
    const int pages[][3] = {{1, 30, 27},      {2, -3600, 269},   {3, -8580, 601},
                            {4, -13455, 926}, {5, -18285, 1248}, {6, -23145, 1572}};
    for (const auto &p : pages) {
        const std::optional<ZoomOptionPage> page = zoomOptionPage(p[0]);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->stripLeftTwips, p[1]);
        EXPECT_EQ(page->labelLeftPixels, p[2]);
    }
    // Only pages 1 to 6 exist.
    EXPECT_FALSE(zoomOptionPage(0));
    EXPECT_FALSE(zoomOptionPage(7));

    // Buttons sit in two rows, at y 30 and y 540 twips, stepping 525 twips across: 585 - 60 = 525.
    const struct {
        int code;
        QPoint place;
        std::optional<int> grey;
        int page;
        bool sizes;
    } buttons[] = {
        {0, {60, 30}, 69, 1, true},
        {1, {585, 30}, 66, 2, false},
        {4, {1110, 30}, 64, 3, false},
        {5, {1635, 30}, 68, 1, true},
        {2, {2160, 30}, 67, 1, false},
        {3, {2685, 30}, 65, 5, false},
        {11, {3210, 30}, std::nullopt, 1, false},
        {8, {60, 540}, 74, 1, false},
        {9, {585, 540}, 73, 1, false},
        {6, {1110, 540}, 72, 2, false},
        {7, {1635, 540}, 71, 2, false},
        {10, {2160, 540}, 70, 2, false},
        {25, {2685, 540}, std::nullopt, 4, false},
        {24, {3210, 540}, 61, 6, false},
    };
    for (const auto &b : buttons) {
        SCOPED_TRACE(b.code);
        const ZoomToolButton *button = zoomToolButtonOfCode(b.code);
        ASSERT_TRUE(button);
        // Each button's tool has to map back to the same code.
        EXPECT_EQ(toolInfo(button->tool).code, b.code);
        EXPECT_EQ(button->placeTwips, b.place);
        // Codes 11 and 25 have no grey icon, so they never grey over a picture.
        EXPECT_EQ(button->greyIcon, b.grey);
        EXPECT_EQ(button->page, b.page);
        EXPECT_EQ(button->brushSizesShown, b.sizes);
    }
    // No button exists for codes 12 and 26.
    EXPECT_EQ(zoomToolButtonOfCode(12), nullptr);
    EXPECT_EQ(zoomToolButtonOfCode(26), nullptr);
}

TEST(ZoomTools, WithNoToolChosenThePageIsTheFirstWithoutBrushSizes)
{
    // A fresh state has no tool chosen, which gives page 1 without brush sizes.
    PaintToolState state;
    EXPECT_EQ(zoomPageOfTools(state).page, 1);
    EXPECT_FALSE(zoomPageOfTools(state).brushSizesShown);
    // SelectTool takes a modifiable QString, so the name is kept in a variable.
    QString name = QStringLiteral("AIRBRUSH");
    state.SelectTool(name);
    // The airbrush goes to page 3, as code 4 does in the button table.
    EXPECT_EQ(zoomPageOfTools(state).page, 3);
}

} // namespace
} // namespace orv
