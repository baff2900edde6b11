#include "common/FileHelpers.h"
#include "platform/AniCursor.h"

#include <QColor>
#include <gtest/gtest.h>

namespace orv {
namespace {

QImage resourceImage(int id, const QString &type)
{
    const std::optional<QByteArray> data = resourceData(id, type);
    return data ? QImage::fromData(*data) : QImage();
}

// How dark a pixel looks over a white page, 0 (black) to 255 (white).
int lightnessOverWhite(QColor c)
{
    return 255 - (255 - qGray(c.rgb())) * c.alpha() / 255;
}

TEST(ToolArt, EveryCursorLoadsWithItsHotSpotWhereItClicks)
{
    // A tip, a cross or the eraser's block is drawn under the hot spot; the
    // brush squares leave their centre clear so the painted spot stays visible.
    const struct {
        int id;
        bool drawnUnderHotSpot;
    } cursors[] = {{100, true},  {101, true},  {102, true}, {103, true}, {104, false}, {106, false},
                   {107, false}, {109, false}, {111, true}, {301, true}, {307, true},  {311, true}};
    for (const auto &c : cursors) {
        SCOPED_TRACE(c.id);
        const std::optional<QByteArray> data = resourceData(c.id, QStringLiteral("CURSOR"));
        ASSERT_TRUE(data);
        const std::optional<CursorFrame> frame = readCursorImage(*data);
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->image.size(), QSize(32, 32));
        ASSERT_TRUE(frame->image.rect().contains(frame->hotSpot));
        const int alpha = frame->image.pixelColor(frame->hotSpot).alpha();
        EXPECT_EQ(alpha > 0, c.drawnUnderHotSpot) << frame->hotSpot.x() << "," << frame->hotSpot.y();
    }
}

TEST(ToolArt, EveryButtonLoadsAtItsSize)
{
    const struct {
        int first, last;
        QSize size;
    } ranges[] = {{1, 13, {38, 12}}, {20, 43, {32, 32}}, {44, 55, {23, 23}}, {60, 63, {32, 32}}};
    for (const auto &r : ranges)
        for (int id = r.first; id <= r.last; ++id) {
            SCOPED_TRACE(id);
            const QImage icon = resourceImage(id, QStringLiteral("ICON"));
            ASSERT_FALSE(icon.isNull());
            EXPECT_EQ(icon.size(), r.size);
        }
}

TEST(ToolArt, DownPictureIsTheSunkenOneOfEachPair)
{
    // A tool at rest shows its glyph on a see-through ground; chosen, it sits
    // on a pressed face with a dark top-left edge. The magnifier and the
    // select tool number their pair the other way round.
    const struct {
        int up, down;
    } pairs[] = {{20, 21}, {22, 23}, {24, 25}, {26, 27}, {28, 29}, {30, 31}, {32, 33}, {34, 35}, {36, 37},
                 {38, 39}, {40, 41}, {42, 43}, {61, 60}, {63, 62}, {3, 2},   {13, 12}, {45, 44}, {55, 54}};
    for (const auto &p : pairs) {
        SCOPED_TRACE(p.up);
        const QImage up = resourceImage(p.up, QStringLiteral("ICON"));
        const QImage down = resourceImage(p.down, QStringLiteral("ICON"));
        ASSERT_FALSE(up.isNull());
        ASSERT_FALSE(down.isNull());
        EXPECT_EQ(down.pixelColor(0, 0).alpha(), 255);
        EXPECT_LT(lightnessOverWhite(down.pixelColor(0, 0)), lightnessOverWhite(up.pixelColor(0, 0)) - 64);
        if (up.size() == QSize(32, 32)) {
            EXPECT_EQ(up.pixelColor(0, 0).alpha(), 0);
        }
    }
}

TEST(ToolArt, WidthAndSizeButtonsShowTheirMeasure)
{
    // Counts black pixels down the middle column (a line's thickness) or
    // along the middle row (a square's side).
    const auto blackRun = [](const QImage &image, bool down) {
        int run = 0;
        const int extent = down ? image.height() : image.width();
        for (int i = 0; i < extent; ++i) {
            const QPoint at = down ? QPoint(image.width() / 2, i) : QPoint(i, image.height() / 2);
            run += image.pixelColor(at) == QColor(Qt::black);
        }
        return run;
    };
    for (int width = 1; width <= 6; ++width)
        for (int id : {2 * width, 2 * width + 1}) {
            SCOPED_TRACE(id);
            EXPECT_EQ(blackRun(resourceImage(id, QStringLiteral("ICON")), true), width);
        }
    const int sizes[] = {2, 3, 5, 8, 12, 18};
    for (int k = 0; k < 6; ++k)
        for (int id : {44 + 2 * k, 45 + 2 * k}) {
            SCOPED_TRACE(id);
            EXPECT_EQ(blackRun(resourceImage(id, QStringLiteral("ICON")), false), sizes[k]);
        }
    EXPECT_EQ(blackRun(resourceImage(1, QStringLiteral("ICON")), true), 0);
}

TEST(ToolArt, UndoPlaceholdersAreBlankAtTheirSizes)
{
    const struct {
        int id;
        QSize size;
    } blanks[] = {{1001, {270, 270}}, {1002, {263, 301}}, {1004, {263, 22}}};
    for (const auto &b : blanks) {
        SCOPED_TRACE(b.id);
        const QImage image = resourceImage(b.id, QStringLiteral("BITMAP")).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(image.size(), b.size);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
    }
}

} // namespace
} // namespace orv
