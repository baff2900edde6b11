/*
 * Checks ReplaceColor and ReplaceColorInSquare on small pictures built from character grids, where
 * each character stands for one colour.
 */
#include "designer/ColorReplace.h"
#include "PixelPicture.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using test::colourOf;
using test::pictureFrom;
using test::rows;
using test::rowsOf;

TEST(ColorReplaceTest, ReplacesExactlyTheOldColourEverywhere)
{
    QImage picture = pictureFrom({"r.r", "#rb", "rrg"});
    // One unit off in one channel is another colour.
    picture.setPixel(1, 0, qRgb(254, 0, 0));

    // Of the six red cells in the grid, one is changed to near-red, so exactly five are replaced
    // and the count returned is 5.
    EXPECT_EQ(ReplaceColor(picture, colourOf('r'), colourOf('b')), 5);
    EXPECT_EQ(rowsOf(picture), rows({"b?b", "#bb", "bbg"}));
    EXPECT_EQ(picture.pixel(1, 0), qRgb(254, 0, 0));
}

TEST(ColorReplaceTest, SameColourOrAbsentColourChangesNothing)
{
    const QImage original = pictureFrom({"r.", "#g"});
    QImage picture = original;
    // Replacing a colour by itself reports 0 even though pixels match, and an absent colour also
    // reports 0.
    EXPECT_EQ(ReplaceColor(picture, colourOf('r'), colourOf('r')), 0);
    EXPECT_EQ(ReplaceColor(picture, colourOf('y'), colourOf('b')), 0);
    EXPECT_EQ(picture, original);
}

TEST(ColorReplaceTest, SystemColoursAreResolvedBeforeComparing)
{
    QImage picture = pictureFrom({"#.", ".#"});
    const BgrColor windowText = systemColor(8);
    // This precondition makes sure the grid's '#' really is the colour that systemColor(8) gives.
    ASSERT_EQ(windowText.toRgb(), colourOf('#').toRgb());
    EXPECT_EQ(ReplaceColor(picture, BgrColor(0x80000008u), colourOf('g')), 2);
    EXPECT_EQ(rowsOf(picture), rows({"g.", ".g"}));
}

TEST(ColorReplaceTest, ReplacerSquareIsCentredAndClippedToThePicture)
{
    struct Case {
        QPoint centre;
        int reach;
        std::initializer_list<const char *> expected;
    };
    // reach is the half-width: centre (2, 2) with reach 1 covers columns and rows 1 to 3. A corner
    // centre is clipped to 2×2, reach 0 changes one pixel, and a centre off the picture changes
    // nothing.
    const Case cases[] = {
        {{2, 2}, 1, {"rrrrr", "rbbbr", "rbbbr", "rbbbr", "rrrrr"}},
        {{0, 0}, 1, {"bbrrr", "bbrrr", "rrrrr", "rrrrr", "rrrrr"}},
        {{4, 2}, 0, {"rrrrr", "rrrrr", "rrrrb", "rrrrr", "rrrrr"}},
        {{9, 9}, 2, {"rrrrr", "rrrrr", "rrrrr", "rrrrr", "rrrrr"}},
    };
    for (const Case &c : cases) {
        // Packs centre and reach into one number so a failing case can be told apart.
        SCOPED_TRACE(c.centre.x() * 100 + c.centre.y() * 10 + c.reach);
        QImage picture = pictureFrom({"rrrrr", "rrrrr", "rrrrr", "rrrrr", "rrrrr"});
        ReplaceColorInSquare(picture, c.centre, c.reach, colourOf('r'), colourOf('b'));
        EXPECT_EQ(rowsOf(picture), rows(c.expected));
    }
}

} // namespace
} // namespace orv
