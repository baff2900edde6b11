/*
 * Checks the paint tool bookkeeping: how PaintToolState turns a tool name into a code and a single
 * set flag, how button numbers map to tools and back, which buttons a pick returns to, and where
 * the tool palette lands.
 */
#include "designer/PaintTools.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(PaintToolState, SelectToolSetsOneFlagAndTheCode)
{
    PaintToolState state;
    QString name = QStringLiteral("pendraw");
    // SelectTool upper-cases the name in place through its reference, as the next check shows.
    state.SelectTool(name);
    EXPECT_EQ(name, QStringLiteral("PENDRAW"));
    EXPECT_EQ(state.CurTool, 1);
    // Only the Pen slot holds -1; every other flag stays 0.
    for (int i = 0; i < kPaintToolCount; ++i)
        EXPECT_EQ(state.ToolFlags[i], i == static_cast<int>(PaintTool::Pen) ? -1 : 0) << i;

    QString selectCrop = QStringLiteral("DRAGF");
    state.SelectTool(selectCrop);
    EXPECT_TRUE(state.is(PaintTool::SelectCrop));
    EXPECT_EQ(state.CurTool, 25);
}

TEST(PaintToolState, UnknownNameClearsFlagsAndKeepsTheTool)
{
    PaintToolState state;
    QString eraser = QStringLiteral("ERASER");
    state.SelectTool(eraser);
    QString unknown = QStringLiteral("BRUSH");
    state.SelectTool(unknown);
    EXPECT_EQ(state.CurTool, 0);
    for (int flag : state.ToolFlags)
        EXPECT_EQ(flag, 0);
}

TEST(PaintTools, ButtonsMapToTheirTools)
{
    // Several buttons share a tool, e.g. 0 and 13 both give Eraser; 29 and -1 lie outside the
    // table and give none.
    const struct {
        int button;
        std::optional<PaintTool> tool;
    } cases[] = {{0, PaintTool::Eraser},     {13, PaintTool::Eraser},     {14, PaintTool::Extractor},
                 {28, PaintTool::Extractor}, {24, PaintTool::Magnifier},  {26, PaintTool::Magnifier},
                 {25, PaintTool::SelectCrop}, {27, PaintTool::SelectCrop}, {22, PaintTool::Pointer},
                 {23, PaintTool::Line},      {29, std::nullopt},          {-1, std::nullopt}};
    for (const auto &c : cases)
        EXPECT_EQ(toolOfButton(c.button), c.tool) << c.button;
    EXPECT_EQ(buttonsOfTool(PaintTool::Extractor), (std::vector<int>{3, 14, 28}));
    EXPECT_EQ(buttonsOfTool(PaintTool::Magnifier), (std::vector<int>{24, 26}));
}

TEST(PaintTools, OnlyDrawingButtonsAreReturnedToAfterAPick)
{
    for (int button = 0; button <= 28; ++button) {
        // The buttons left out are 3, 11, 14, 22 and 24 to 28.
        const bool drawing = (button <= 2) || (button >= 4 && button <= 10) || button == 12 || button == 13 ||
                             (button >= 15 && button <= 21) || button == 23;
        EXPECT_EQ(isReturnableTool(button), drawing) << button;
    }
}

TEST(PaintTools, PaletteStaysInsideThePictureOnTheRightAndBottom)
{
    // The palette sits 2 pixels right of and below its frame. With top set, x 260 is pulled back
    // to 215; without it, y 300 becomes 116; negative positions pass unchanged.
    const struct {
        bool top;
        int x, y;
        PalettePlacement expected;
    } cases[] = {{true, 260, 10, {215, 10, 217, 12}},
                 {false, 3, 300, {3, 116, 5, 118}},
                 {true, -4, -7, {-4, -7, -2, -5}}};
    for (const auto &c : cases) {
        const PalettePlacement p = placeToolPalette(c.top, c.x, c.y);
        EXPECT_EQ(p.frameLeft, c.expected.frameLeft);
        EXPECT_EQ(p.frameTop, c.expected.frameTop);
        EXPECT_EQ(p.paletteLeft, c.expected.paletteLeft);
        EXPECT_EQ(p.paletteTop, c.expected.paletteTop);
    }
}

} // namespace
} // namespace orv
