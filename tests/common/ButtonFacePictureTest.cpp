#include "common/ui/ButtonFacePicture.h"
#include "common/SystemColors.h"
#include "support/PlatformFixture.h"

#include <QImage>
#include <QScopedValueRollback>
#include <gtest/gtest.h>

namespace orv::test {
namespace {

class ButtonFacePictureTest : public PlatformFixture {};

// The light grey around each picture takes the scheme's face, whatever that
// is; the drawing itself keeps its colours.
TEST_F(ButtonFacePictureTest, TheGreyAroundThePictureBecomesTheButtonFace)
{
    const QScopedValueRollback face(BtnFaceColor, BgrColor::fromRgb(10, 120, 200));
    for (const int id : {1229, 1238, 1241, 1244, 1247}) {
        const QIcon icon = buttonFacePicture(id);
        ASSERT_FALSE(icon.isNull()) << id;
        const QImage image = icon.pixmap(24, 24).toImage();
        EXPECT_EQ(QColor(image.pixel(0, 0)), QColor(10, 120, 200)) << id;
        int drawn = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                drawn += QColor(image.pixel(x, y)) != QColor(10, 120, 200);
        EXPECT_GT(drawn, 40) << id;
    }
    EXPECT_TRUE(buttonFacePicture(1).isNull());
}

} // namespace
} // namespace orv::test
