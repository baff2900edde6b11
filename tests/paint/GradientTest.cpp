/*
 * Checks the gradient band colour rule, the three strip painters, and the gradient window state:
 * its mode captions, which bars are enabled, the text-colour mode, and how setIt and
 * RestoreGradientSettings move values between the state, its memory and the settings. Painters
 * draw into a canvas over an image surface of the strip's size, and the resulting image is
 * inspected pixel by pixel. The state fixture shares one settings object and one memory object;
 * open() builds a new state over them and loads a sample colour, so each test sets settings up
 * before opening.
 */
#include "paint/GradientBands.h"
#include "paint/GradientSettings.h"
#include "paint/GradientWindowState.h"
#include "platform/Canvas.h"
#include "platform/ImageSurface.h"

#include <QImage>
#include <gtest/gtest.h>

#include <functional>

namespace orv {
namespace {

// Every strip here is 263 by 22 pixels, the size the state works with.
const QSize kStrip(263, 22);

TEST(GradientBands, BandColourFollowsPatternAndDirection)
{
    struct Case {
        int pattern, k, direction, r, g, b;
        BgrColor expected;
    };
    // Each case gives pattern, band k, direction, then red, green and blue. Pattern 0 is grey k,
    // or 255 − k when the direction is 1 (10 gives 245). Patterns 1 to 3 keep blue, green or red
    // and set the other two channels to k, so red 40 with direction 1 gives 250, 250 for the
    // others. Patterns 4 to 6 set only blue, green or red to k. Pattern 7 returns the colour
    // unchanged.
    const Case cases[] = {
        {0, 10, 0, 1, 2, 3, BgrColor::fromRgb(10, 10, 10)},   {0, 10, 1, 1, 2, 3, BgrColor::fromRgb(245, 245, 245)},
        {1, 0, 0, 9, 9, 200, BgrColor::fromRgb(0, 0, 200)},   {2, 255, 0, 9, 77, 9, BgrColor::fromRgb(255, 77, 255)},
        {3, 5, 1, 40, 1, 1, BgrColor::fromRgb(40, 250, 250)}, {4, 7, 0, 40, 50, 1, BgrColor::fromRgb(40, 50, 7)},
        {5, 7, 0, 40, 1, 60, BgrColor::fromRgb(40, 7, 60)},   {6, 7, 0, 1, 50, 60, BgrColor::fromRgb(7, 50, 60)},
        {7, 7, 0, 1, 50, 60, BgrColor::fromRgb(1, 50, 60)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(gradientBandColour(c.pattern, c.k, c.direction, c.r, c.g, c.b).value, c.expected.value)
            << "pattern " << c.pattern << " band " << c.k;
}

QImage painted(void (*painter)(Canvas &, int, int, int, int), int pattern, int r, int g, int b)
{
    // The raw pointer is taken before the surface moves into the canvas. The canvas owns it until
    // the function returns, so the image is read while it still exists.
    auto surface = std::make_unique<ImageSurface>(kStrip);
    const ImageSurface *image = surface.get();
    Canvas strip(std::move(surface));
    painter(strip, pattern, r, g, b);
    return image->image();
}

TEST(GradientBands, HorizontalGreyRampRisesFromBlackToWhite)
{
    // Every column is grey and no lighter than the column before, running from 0 at the left to
    // 255 at the right.
    const QImage strip = painted(PaintHorizontalGradient, 0, 9, 9, 9);
    for (int y : {0, 11, 21}) {
        int previous = -1;
        for (int x = 0; x < strip.width(); ++x) {
            const QRgb px = strip.pixel(x, y);
            ASSERT_TRUE(qRed(px) == qGreen(px) && qGreen(px) == qBlue(px)) << x;
            ASSERT_GE(qRed(px), previous) << x;
            previous = qRed(px);
        }
        EXPECT_EQ(qRed(strip.pixel(0, y)), 0);
        EXPECT_EQ(qRed(strip.pixel(strip.width() - 1, y)), 255);
    }
}

TEST(GradientBands, VerticalRampFromTheBottomKeepsTheFixedBlue)
{
    // Blue stays at 200 while red and green fall strictly down the strip: above 240 at the top and
    // below 15 at the bottom.
    const QImage strip = painted(GradpaintPrtVB, 1, 9, 9, 200);
    for (int x : {0, 130, 262}) {
        int previous = 256;
        for (int y = 0; y < strip.height(); ++y) {
            const QRgb px = strip.pixel(x, y);
            ASSERT_EQ(qBlue(px), 200);
            ASSERT_EQ(qRed(px), qGreen(px));
            ASSERT_LT(qRed(px), previous) << y;
            previous = qRed(px);
        }
    }
    EXPECT_GT(qRed(strip.pixel(0, 0)), 240);
    EXPECT_LT(qRed(strip.pixel(0, 21)), 15);
}

TEST(GradientBands, ThePlainPatternFillsTheStrip)
{
    // Pattern 7 paints the whole strip in the given colour.
    const QImage strip = painted(GradpaintPrtHB, 7, 10, 20, 30);
    EXPECT_EQ(strip.pixel(0, 0), qRgb(10, 20, 30));
    EXPECT_EQ(strip.pixel(262, 21), qRgb(10, 20, 30));
}

class GradientStateTest : public ::testing::Test {
  protected:
    void open(BgrColor sample = BgrColor::fromRgb(0, 0, 128))
    {
        // A new state over the same settings and memory means each open sees what earlier steps
        // stored.
        state = std::make_unique<GradientWindowState>(settings, memory, kStrip);
        state->load(sample, GradientSampleStyle{});
    }
    QStringList captions() const { return {state->modeCaption(0), state->modeCaption(1)}; }
    std::array<bool, 3> enabled() const { return {state->barEnabled(0), state->barEnabled(1), state->barEnabled(2)}; }

    GradientSettings settings;
    GradientWindowMemory memory;
    std::unique_ptr<GradientWindowState> state;
};

TEST_F(GradientStateTest, FirstOpeningShowsAWhiteStripAsAPlainColour)
{
    open();
    EXPECT_EQ(state->mode(), GradientWindowState::PaintHorizontal);
    // Before any gradient is defined, the window opens on the plain pattern 7 with a white strip.
    EXPECT_EQ(state->pattern(), 7);
    EXPECT_EQ(state->strip().pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(state->strip().pixel(262, 21), qRgb(255, 255, 255));
    EXPECT_EQ(captions(), QStringList({"Solid Backcolor", "Solid Backcolor"}));
}

TEST_F(GradientStateTest, CaptionsAndBarsThroughAScenario)
{
    struct Step {
        const char *what;
        std::function<void(GradientWindowState &)> act;
        QStringList captions;
        int mode;
        std::array<bool, 3> barsEnabled;
    };
    const QStringList solid = {"Solid Backcolor", "Solid Backcolor"};
    const QStringList ramp = {"Paint Horizontal", "Paint Virtical"};
    // Only pattern 7 switches both captions to "Solid Backcolor". Bars enable for the channels a
    // pattern keeps: none for the grey ramp, red only for pattern 3, all three for the plain
    // colour.
    const Step steps[] = {
        {"a grey ramp", [](auto &s) { s.selectPattern(0); }, ramp, 0, {false, false, false}},
        {"vertical", [](auto &s) { s.selectMode(1); }, ramp, 1, {false, false, false}},
        {"red fixed", [](auto &s) { s.selectPattern(3); }, ramp, 1, {true, false, false}},
        {"plain colour", [](auto &s) { s.selectPattern(7); }, solid, 1, {true, true, true}},
        {"text colour", [](auto &s) { s.selectMode(2); }, solid, 2, {true, true, true}},
        {"a ramp ends the text colour",
         [](auto &s) {
             // Pressing a ramp pattern in the text-colour mode sends the state back to the
             // vertical paint mode, and the release keeps it there.
             s.selectPattern(4);
             s.releasePattern(4);
         },
         ramp,
         1,
         {true, true, false}},
    };
    open();
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        step.act(*state);
        EXPECT_EQ(captions(), step.captions);
        EXPECT_EQ(state->mode(), step.mode);
        EXPECT_EQ(enabled(), step.barsEnabled);
    }
}

TEST_F(GradientStateTest, TheTextColourModeColoursTheSampleAndGivesTheBarsBack)
{
    open(BgrColor::fromRgb(0, 0, 128));
    state->selectPattern(6);
    state->setBar(1, 40);
    state->setBar(2, 50);
    // A bar moved in a paint mode is kept at once, set or not.
    EXPECT_EQ(settings.GradientGreen, 40);

    // The text-colour mode shows pattern 7, and its bars take the sample colour (0, 0, 128).
    state->selectMode(2);
    EXPECT_EQ(state->pattern(), 7);
    EXPECT_EQ(state->bar(0), 0);
    EXPECT_EQ(state->bar(2), 128);
    state->setBar(0, 200);
    EXPECT_EQ(state->sampleColour(), BgrColor::fromRgb(200, 0, 128));
    // Moving a bar in the text-colour mode colours the sample only; the stored gradient red keeps
    // 255.
    EXPECT_EQ(settings.GradientRed, 255);

    // Back in a paint mode, pattern 6 and its bars 40 and 50 come back. Pattern 6 ramps red from 0
    // at the left, so pixel 0 is (0, 40, 50).
    state->selectMode(0);
    EXPECT_EQ(state->pattern(), 6);
    EXPECT_EQ(state->bar(1), 40);
    EXPECT_EQ(state->bar(2), 50);
    EXPECT_EQ(state->strip().pixel(0, 5), qRgb(0, 40, 50));
}

TEST_F(GradientStateTest, SetItRecordsTheGradientInEachMode)
{
    struct Case {
        const char *name;
        std::function<void(GradientWindowState &)> act;
        int pattern, mode, hDirection, vDirection;
    };
    // Each case lists the pattern, mode, horizontal direction and vertical direction that setIt
    // should record. In the text-colour case, the pattern and mode stay at the 4 and 0 set up
    // before opening, while the chosen horizontal direction is still recorded.
    const Case cases[] = {
        {"grey left to right", [](auto &s) { s.selectPattern(0); }, 0, 0, 0, 0},
        {"blue fixed bottom to top",
         [](auto &s) {
             s.selectPattern(1);
             s.chooseShortcut(3);
         },
         1, 1, 0, 1},
        {"plain colour vertical",
         [](auto &s) {
             s.selectMode(1);
             s.selectPattern(7);
         },
         7, 1, 0, 0},
        {"text colour keeps the pattern and the paint mode",
         [](auto &s) {
             s.selectPattern(2);
             s.selectHDirection(1);
             s.selectMode(2);
         },
         4, 0, 1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Settings and memory are reset for each case, with stored pattern 4.
        settings = GradientSettings{};
        settings.GradientDefined = true;
        settings.GradientPattern = 4;
        memory = GradientWindowMemory{};
        open();
        c.act(*state);
        state->setIt();
        EXPECT_TRUE(settings.GradientDefined);
        EXPECT_TRUE(settings.EndLabelGradient);
        EXPECT_EQ(settings.GradientPattern, c.pattern);
        EXPECT_EQ(settings.GradientMode, c.mode);
        EXPECT_EQ(settings.GradientHDirection, c.hDirection);
        EXPECT_EQ(settings.GradientVDirection, c.vDirection);
    }
}

TEST_F(GradientStateTest, RestorePutsBackWhatTheWindowOpenedWith)
{
    // Pattern 2 keeps green, so after the restore only bar 1 is enabled.
    settings.GradientDefined = true;
    settings.GradientPattern = 2;
    settings.GradientGreen = 90;
    open();
    const QImage opened = state->strip();
    state->selectMode(1);
    state->selectPattern(5);
    state->setBar(0, 10);
    state->RestoreGradientSettings();
    EXPECT_EQ(state->mode(), 0);
    EXPECT_EQ(state->pattern(), 2);
    // The restored strip must match the opening one pixel for pixel.
    EXPECT_EQ(state->strip(), opened);
    EXPECT_EQ(enabled(), (std::array<bool, 3>{false, true, false}));
}

} // namespace
} // namespace orv
