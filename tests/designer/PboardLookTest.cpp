#include "designer/PboardLook.h"
#include "platform/Settings.h"
#include "support/PlatformFixture.h"

namespace orv::test {
namespace {

class PboardLookTest : public PlatformFixture {};

TEST_F(PboardLookTest, DefaultsGiveTheStandardLook)
{
    const PboardLook look = readPboardLook();
    EXPECT_EQ(look.first.drawMode, 13);
    EXPECT_EQ(look.second.drawMode, 13);
    EXPECT_EQ(look.first.borderColor, *qbColor(10));
    EXPECT_EQ(look.second.borderColor, *qbColor(12));
    EXPECT_EQ(look.marker.borderColor, *qbColor(0));
    EXPECT_EQ(look.marker.drawMode, 13);
    EXPECT_EQ(look.marker.borderStyle, 3);
    EXPECT_FALSE(look.markerOpaque);
    EXPECT_EQ(look.markerBackColor, *qbColor(3));
    // "Zpbr12" 0 by default: the two outline styles are exchanged.
    EXPECT_EQ(look.first.borderStyle, 6);
    EXPECT_EQ(look.second.borderStyle, 3);
}

TEST_F(PboardLookTest, BorderNotSwapDecidesWhichOutlineTakesWhichStyle)
{
    struct Case {
        const char *zpbr12;
        int first, second;
    };
    const Case cases[] = {{"0", 2, 5}, {"1", 5, 2}, {"7", 5, 2}};
    for (const Case &c : cases) {
        settings().save(QStringLiteral("Pboard"), QStringLiteral("Zpbr7"), QStringLiteral("2"));
        settings().save(QStringLiteral("Pboard"), QStringLiteral("Zpbr8"), QStringLiteral("5"));
        settings().save(QStringLiteral("Pboard"), QStringLiteral("Zpbr12"), QLatin1String(c.zpbr12));
        const PboardLook look = readPboardLook();
        EXPECT_EQ(look.first.borderStyle, c.first) << c.zpbr12;
        EXPECT_EQ(look.second.borderStyle, c.second) << c.zpbr12;
    }
}

} // namespace
} // namespace orv::test
