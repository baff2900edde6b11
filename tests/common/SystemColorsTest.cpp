/*
 * Checks the 16 standard colour values and the recolouring of pictures for button states. The
 * recolouring is tested both on a bare image and on a canvas, in the button colours that
 * LoadSystemColors fills.
 */
#include "common/SystemColors.h"

#include "platform/Canvas.h"
#include "platform/ImageSurface.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(QBColorValue, StandardSixteenColours)
{
    const quint32 table[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
                               0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    for (int i = 0; i < 16; ++i) {
        ASSERT_TRUE(QBColorValue(i)) << i;
        EXPECT_EQ(QBColorValue(i)->value, table[i]) << i;
    }
    // Numbers outside 0 to 15 give an empty optional, not a colour.
    for (int outside : {-1, 16, 255})
        EXPECT_FALSE(QBColorValue(outside)) << outside;
}

class RecolorTest : public ::testing::Test {
  protected:
    // A 3 x 2 picture: light grey, the face colour, black / light grey, white, red.
    RecolorTest() : image(3, 2, QImage::Format_RGB32)
    {
        // Each pixel stands for one case: grey and the face colour are the two the disabled mode
        // leaves alone, and black, white and red are the others.
        image.setPixel(0, 0, grey);
        image.setPixel(1, 0, face.toRgb());
        image.setPixel(2, 0, qRgb(0, 0, 0));
        image.setPixel(0, 1, grey);
        image.setPixel(1, 1, qRgb(255, 255, 255));
        image.setPixel(2, 1, qRgb(255, 0, 0));
    }

    const QRgb grey = qRgb(0xC0, 0xC0, 0xC0);
    const BgrColor face = BgrColor::fromRgb(0xD4, 0xD0, 0xC8);
    const BgrColor shadow = BgrColor::fromRgb(0x80, 0x80, 0x80);
    QImage image;
};

TEST_F(RecolorTest, FaceModeTurnsLightGreyIntoTheFace)
{
    // Bounds 1 and 2 reach every pixel of the 3 x 2 picture, column 2 included, as the disabled
    // test shows.
    recolorImage(image, 1, 2, RecolorToFace, face, shadow);
    EXPECT_EQ(image.pixel(0, 0), face.toRgb());
    EXPECT_EQ(image.pixel(0, 1), face.toRgb());
    EXPECT_EQ(image.pixel(2, 0), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(1, 1), qRgb(255, 255, 255));
}

TEST_F(RecolorTest, DisabledModeShadowsAllButGreyAndFace)
{
    recolorImage(image, 1, 2, RecolorDisabled, face, shadow);
    EXPECT_EQ(image.pixel(0, 0), grey);
    EXPECT_EQ(image.pixel(1, 0), face.toRgb());
    EXPECT_EQ(image.pixel(2, 0), shadow.toRgb());
    EXPECT_EQ(image.pixel(1, 1), shadow.toRgb());
    EXPECT_EQ(image.pixel(2, 1), shadow.toRgb());
}

TEST_F(RecolorTest, OtherModesAndPointsOutsideChangeNothing)
{
    const QImage before = image;
    recolorImage(image, 1, 2, 1, face, shadow);
    EXPECT_EQ(image, before);
    recolorImage(image, 0, 0, RecolorDisabled, face, shadow); // only the top-left point
    // Black at (2, 0) would have turned into the shadow if points past the bounds were recoloured.
    EXPECT_EQ(image.pixel(2, 0), qRgb(0, 0, 0));
    recolorImage(image, 100, 100, RecolorToFace, face, shadow); // bounds larger than the picture
    // The grey at (0, 1) turning into the face shows that oversized bounds are cut to the picture,
    // not refused.
    EXPECT_EQ(image.pixel(0, 1), face.toRgb());
}

TEST_F(RecolorTest, PictureBoxIsRecolouredInTheButtonColours)
{
    // LoadSystemColors must run first, since the result is expected in BtnShadowColor.
    LoadSystemColors();
    Canvas box(std::make_unique<ImageSurface>(QSize(3, 2), qRgb(255, 255, 255)));
    box.setScaleMode(ScaleMode::Pixels);
    box.paintPicture(image, QPointF(0, 0));
    RecolorPicture(box, 1, 2, RecolorDisabled);
    const QImage &result = static_cast<const ImageSurface &>(box.surface()).image();
    EXPECT_EQ(result.pixel(0, 0), grey);
    EXPECT_EQ(result.pixel(2, 0), BtnShadowColor.toRgb());
    EXPECT_EQ(result.pixel(1, 1), BtnShadowColor.toRgb());
}

TEST(LoadSystemColors, FillsTheButtonColoursFromTheScheme)
{
    // A marker value in every global shows that each one is really assigned; isSystemColor being
    // false means a plain colour was stored, not a scheme entry.
    BtnFaceColor = BtnShadowColor = BtnHighlightColor = BtnDkShadowColor = BtnLightColor = BgrColor(1);
    LoadSystemColors();
    EXPECT_EQ(BtnFaceColor, systemColor(15));
    EXPECT_EQ(BtnShadowColor, systemColor(16));
    EXPECT_EQ(BtnHighlightColor, systemColor(20));
    EXPECT_EQ(BtnDkShadowColor, systemColor(21));
    EXPECT_EQ(BtnLightColor, systemColor(22));
    EXPECT_FALSE(BtnFaceColor.isSystemColor());
}

} // namespace
} // namespace orv
