/*
 * Checks that the eraser and bucket tools put the cursor picture named in the settings on both
 * widgets they are given, each with that cursor's hot spot.
 */
#include "common/ui/ToolCursors.h"

#include "platform/Settings.h"
#include "support/PlatformFixture.h"

#include <QCursor>
#include <QGuiApplication>
#include <QWidget>

namespace orv {
namespace {

class ToolCursorsTest : public test::PlatformFixture {
  protected:
    QWidget top, bottom;
};

TEST_F(ToolCursorsTest, PicturesGetTheCursorResourceOfTheSetting)
{
    SetEraserCursor(&top, &bottom);
    const QImage eraser = top.cursor().pixmap().toImage();
    ASSERT_FALSE(eraser.isNull());
    EXPECT_EQ(top.cursor().hotSpot(), QPoint(16, 16));
    EXPECT_EQ(bottom.cursor().pixmap().toImage(), eraser);

    SetBucketCursor(&top, &bottom);
    EXPECT_NE(top.cursor().pixmap().toImage(), eraser);
    EXPECT_EQ(bottom.cursor().hotSpot(), QPoint(8, 23));

    // Another number from the settings: the eraser's resource on the brush.
    settings().save("CCur", "PBCur", "311");
    SetBucketCursor(&top, &bottom);
    EXPECT_EQ(top.cursor().pixmap().toImage(), eraser);
    // Only the two widgets get the cursor; no program-wide override is set along the way.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(ToolCursorsTest, AMissingResourceLeavesThePicturesAlone)
{
    settings().save("CCur", "ERCur", "999");
    SetEraserCursor(&top, &bottom);
    // An unknown number leaves the default arrow on both widgets.
    EXPECT_EQ(top.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(bottom.cursor().shape(), Qt::ArrowCursor);
}

} // namespace
} // namespace orv
