/*
 * Checks the progress text and how the progress bar is drawn on a canvas. The bar's colours and
 * draw mode come from globals that LoadProgressStyle fills from the settings. Each bar test draws
 * the same 40 % bar twice: once in mode 11, which leaves the text alone, and once in the mode
 * under test. It then compares the two pixel by pixel.
 */
#include "common/Progress.h"

#include "common/SystemColors.h"
#include "platform/Canvas.h"
#include "platform/ImageSurface.h"
#include "platform/Settings.h"
#include "support/PlatformFixture.h"

namespace orv {
namespace {

TEST(ProgressText, DashesAroundTheWholePercent)
{
    const QString dashes(25, '-');
    EXPECT_EQ(progressText(35), dashes + " 35% " + dashes);
    EXPECT_EQ(progressText(100), dashes + " 100% " + dashes);
    // Zero shows no number at all, only the percent sign between the dashes.
    EXPECT_EQ(progressText(0), dashes + " % " + dashes);
}

class ProgressBarTest : public test::PlatformFixture {
  protected:
    // The bar helper changes the global style, so each test ends with the values that the last
    // test expects from LoadProgressStyle before any setting is saved.
    ~ProgressBarTest() override
    {
        ProgressBackColor = 15;
        ProgressForeColor = 4;
        ProgressDrawMode = 6;
    }

    // A 100 x 20 pixel box in the default style, drawn at percent in mode.
    static QImage bar(double percent, int mode)
    {
        Canvas pb(std::make_unique<ImageSurface>(QSize(100, 20), qRgb(255, 255, 255)));
        pb.setScaleMode(ScaleMode::Pixels);
        pb.setFont(QFont("DejaVu Sans", 7));
        // value() throws for a missing colour, which fails the test that asked.
        pb.setBackColor(QBColorValue(15).value());
        pb.setForeColor(QBColorValue(4).value());
        ProgressDrawMode = mode;
        updateprogress(pb, percent);
        return static_cast<const ImageSurface &>(pb.surface()).image();
    }
};

TEST_F(ProgressBarTest, InvertModeInvertsTheDonePartOnly)
{
    const QImage text = bar(40, 11); // the bar drawn without effect: text alone
    const QImage inverted = bar(40, 6);
    ASSERT_NE(text, QImage(text.size(), text.format())); // some text was drawn
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 100; ++x) {
            if (x == 40)
                continue; // the bar's last column
            // At 40 % of 100 pixels the done part is columns 0 to 39; inverting all bits would
            // also clear the alpha byte, so it is set back to opaque.
            const QRgb expected = x < 40 ? (~text.pixel(x, y) | 0xFF000000) : text.pixel(x, y);
            ASSERT_EQ(inverted.pixel(x, y), expected) << x << "," << y;
        }
    }
}

TEST_F(ProgressBarTest, CopyModeCoversTheText)
{
    const QImage text = bar(40, 11);
    const QImage covered = bar(40, 13);
    const std::optional<BgrColor> red4 = QBColorValue(4);
    ASSERT_TRUE(red4);
    const QRgb red = red4->toRgb();
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 100; ++x) {
            if (x == 40)
                continue;
            ASSERT_EQ(covered.pixel(x, y), x < 40 ? red : text.pixel(x, y)) << x << "," << y;
        }
    }
    QImage allRed(covered.size(), covered.format());
    allRed.fill(red);
    // At 100 % every column, the last included, is painted in the fore colour.
    EXPECT_EQ(bar(100, 13), allRed); // 100 covers the whole width
}

TEST_F(ProgressBarTest, StyleComesFromTheSettings)
{
    LoadProgressStyle();
    EXPECT_EQ(ProgressBackColor, 15);
    EXPECT_EQ(ProgressForeColor, 4);
    EXPECT_EQ(ProgressDrawMode, 6);
    // These three keys feed the back colour, the fore colour and the draw mode, in that order, and
    // are read only when LoadProgressStyle runs again.
    settings().save("CColors", "Pwcbc", "0");
    settings().save("CColors", "Pwcfc", "14");
    settings().save("CColors", "Pwcbrc", "13");
    LoadProgressStyle();
    EXPECT_EQ(ProgressBackColor, 0);
    EXPECT_EQ(ProgressForeColor, 14);
    EXPECT_EQ(ProgressDrawMode, 13);
}

} // namespace
} // namespace orv
