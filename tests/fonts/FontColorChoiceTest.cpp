/*
 * Checks which colour a swatch press targets, and which sample and caption belong to each colour
 * kind.
 */
#include "fonts/FontColorChoice.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(FontColorChoiceTest, TheToggleLetsTheButtonChooseOtherwiseTheOptionDoes)
{
    using enum FontListColor;
    // With the toggle on, the left button targets the font colour and the right button the
    // background, whatever is chosen, and other buttons target nothing. With the toggle off, any
    // button targets the chosen option.
    const struct {
        bool toggle;
        Qt::MouseButton button;
        FontListColor chosen;
        std::optional<FontListColor> target;
    } cases[] = {
        {true, Qt::LeftButton, Back, Font},    {true, Qt::RightButton, Font, Back},
        {true, Qt::MiddleButton, Font, {}},    {true, Qt::BackButton, Back, {}},
        {false, Qt::LeftButton, Back, Back},   {false, Qt::RightButton, Font, Font},
        {false, Qt::MiddleButton, Back, Back},
    };
    for (const auto &c : cases)
        EXPECT_EQ(swatchPressTarget(c.toggle, c.button, c.chosen), c.target)
            << c.toggle << ' ' << c.button << ' ' << int(c.chosen);
}

TEST(FontColorChoiceTest, EachColourHasItsSampleAndCaption)
{
    // Samples 17 and 16 hold the font colour and the background colour.
    EXPECT_EQ(swatchOf(FontListColor::Font), 17);
    EXPECT_EQ(swatchOf(FontListColor::Back), 16);
    EXPECT_EQ(fontColorWindowCaption(FontListColor::Font), "Font Color for Printing.");
    EXPECT_EQ(fontColorWindowCaption(FontListColor::Back), "BackGround Color for viewing only.");
}

} // namespace
} // namespace orv
