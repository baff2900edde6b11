/*
 * Exercises Canvas drawing on an 8 by 6 white ImageSurface in pixel scale, reading the result back
 * as text art, single pixels or the bounding box of the ink. The tests cover lines, boxes, fills,
 * invert and XOR modes, scale modes, circles, stretched pictures, icon masks, background repaint,
 * text measures, and a RecordingSurface that logs calls in device pixels. Each fixture test starts
 * from a fresh white canvas. Tests that need more room call resizeDevice first.
 */
#include "platform/Canvas.h"
#include "platform/ImageSurface.h"
#include "platform/Images.h"
#include "platform/RecordingSurface.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <numbers>
#include <utility>

namespace orv {
namespace {

// BgrColor keeps red in the low byte, so 0x0000FF is red. Drawing turns it into the image's
// 0xFFFF0000.
const BgrColor kRed(0x0000FF), kBlack(0x000000), kWhite(0xFFFFFF);

// A small white image in pixel scale, read back as text art: '.' white,
// '#' black, 'r' red, '?' anything else.
class CanvasOnImage : public ::testing::Test {
  protected:
    // Pixel scale makes every coordinate passed to the canvas a device pixel, so the expected art
    // can be written directly.
    CanvasOnImage() : canvas(std::make_unique<ImageSurface>(QSize(8, 6))) { canvas.setScaleMode(ScaleMode::Pixels); }

    // The cast holds because the constructor gave the canvas an ImageSurface.
    const QImage &image() const { return static_cast<const ImageSurface &>(canvas.surface()).image(); }

    std::string art() const
    {
        std::string out;
        for (int y = 0; y < image().height(); ++y) {
            for (int x = 0; x < image().width(); ++x) {
                const QRgb c = image().pixel(x, y);
                // Only exact opaque white, black and red get their own letters. Any other value,
                // including a translucent one, shows as '?'.
                out += c == 0xFFFFFFFF ? '.' : c == 0xFF000000 ? '#' : c == 0xFFFF0000 ? 'r' : '?';
            }
            out += '\n';
        }
        return out;
    }

    // The valid() check makes points off the image count as blank. The diagonal test in roundIn
    // can reach past a non-square area's edges, so it relies on this.
    bool inked(int x, int y) const { return image().valid(x, y) && image().pixel(x, y) != 0xFFFFFFFF; }

    // Joining one-pixel rectangles gives the bounding box of all ink. If nothing is inked, the
    // result is an empty QRect.
    QRect inkedArea() const
    {
        QRect area;
        for (int y = 0; y < image().height(); ++y)
            for (int x = 0; x < image().width(); ++x)
                if (inked(x, y))
                    area |= QRect(x, y, 1, 1);
        return area;
    }

    // The ink looks the same mirrored across the area's middle either way and
    // turned a quarter about it, as a round dot does.
    bool roundIn(QRect area) const
    {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const bool here = inked(x, y);
                // The first two checks mirror left-right and top-bottom. The third swaps the x and
                // y offsets from the top-left corner, a diagonal reflection that, together with
                // the mirrors, gives the quarter turn.
                if (here != inked(area.left() + area.right() - x, y) ||
                    here != inked(x, area.top() + area.bottom() - y) ||
                    here != inked(area.left() + y - area.top(), area.top() + x - area.left()))
                    return false;
            }
        }
        return true;
    }

    Canvas canvas;
};

// The two literals join into ".####...": the line from x 1 to 5 inks 1 to 4. The slanted line
// stops at (2,3), before (3,4). The box inks all four corners, and the current point ends at its
// second corner.
TEST_F(CanvasOnImage, LinesLeaveOutTheirLastPixelAndBoxesKeepBothCorners)
{
    canvas.line({1, 0}, {5, 0});
    canvas.line({0, 1}, {3, 4});
    canvas.line({4, 2}, {6, 4}, kRed, LineShape::Box);
    EXPECT_EQ(art(), "."
                     "####...\n"
                     "#.......\n"
                     ".#..rrr.\n"
                     "..#.r.r.\n"
                     "....rrr.\n"
                     "........\n");
    EXPECT_EQ(canvas.currentX(), 6);
    EXPECT_EQ(canvas.currentY(), 4);

    canvas.cls();
    // The corners are given in reverse order, yet the box still covers columns 1 to 6 and rows 1
    // to 4 inclusive.
    canvas.line({6, 4}, {1, 1}, kBlack, LineShape::FilledBox);
    EXPECT_EQ(art(), "........\n"
                     ".######.\n"
                     ".######.\n"
                     ".######.\n"
                     ".######.\n"
                     "........\n");
}

// A wide pen's dot and line lie centred on their pixels: width w covers w
// pixels across, the extra pixel of an even width above and left of the
// point, as the brush's square has it.
TEST_F(CanvasOnImage, WidePensAreCentredOnTheirPixels)
{
    canvas.resizeDevice(QSize(21, 21));
    for (int w = 1; w <= 6; ++w) {
        SCOPED_TRACE(w);
        // Take w = 4: the dot spans 8 to 11, two pixels before the point and one after. For w = 3
        // it spans 9 to 11, even on both sides.
        const QRect dot(10 - w / 2, 10 - w / 2, w, w);
        canvas.cls();
        canvas.setDrawWidth(w);
        canvas.pset({10, 10}, kBlack);
        EXPECT_EQ(inkedArea(), dot);
        EXPECT_TRUE(roundIn(dot));

        canvas.cls();
        canvas.line({3, 10}, {17, 10}, kBlack);
        EXPECT_EQ(inkedArea().top(), dot.top());
        EXPECT_EQ(inkedArea().height(), w);
        // The line's own first pixel is inked, so only its last pixel is left out.
        EXPECT_TRUE(inked(3, 10));
    }
}

TEST_F(CanvasOnImage, FillStyleFillsTheInsideOfABoxOnly)
{
    // The solid red fill goes inside the box only. The outline keeps the black drawing colour.
    canvas.setFillStyle(FillStyle::Solid);
    canvas.setFillColor(kRed);
    canvas.line({1, 1}, {5, 4}, kBlack, LineShape::Box);
    EXPECT_EQ(art(), "........\n"
                     ".#####..\n"
                     ".#rrr#..\n"
                     ".#rrr#..\n"
                     ".#####..\n"
                     "........\n");
}

TEST_F(CanvasOnImage, InvertModeChangesExactlyTheBoxAndXorTwiceRestores)
{
    canvas.line({0, 0}, {7, 2}, kRed, LineShape::FilledBox);
    const QImage before = image();

    // Mode 6 inverts each pixel and ignores the black pen. Red 0xFFFF0000 inverts to 0x0000FFFF,
    // and forcing alpha makes it 0xFF00FFFF.
    canvas.setDrawMode(6);
    canvas.line({2, 1}, {5, 4}, kBlack, LineShape::FilledBox);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool inside = x >= 2 && x <= 5 && y >= 1 && y <= 4;
            const QRgb expected = inside ? (~before.pixel(x, y) | 0xFF000000) : before.pixel(x, y);
            EXPECT_EQ(image().pixel(x, y), expected) << x << "," << y;
        }

    // Outline and fill must each touch a pixel once, or a second pass would not undo the first.
    canvas.setDrawMode(DrawMode::XorPen);
    canvas.setFillStyle(FillStyle::Solid);
    canvas.setFillColor(BgrColor(0x00FF00));
    const QImage inverted = image();
    for (int pass = 0; pass < 2; ++pass) {
        canvas.line({1, 0}, {6, 5}, kRed, LineShape::Box);
        canvas.circle({4, 3}, 2);
    }
    EXPECT_EQ(image(), inverted);
}

TEST_F(CanvasOnImage, ScaleModesMapToTheSamePixels)
{
    // Twips are 15 to the pixel, so (45,30) lands on pixel (3,2).
    canvas.setScaleMode(ScaleMode::Twips);
    EXPECT_EQ(canvas.scaleWidth(), 8 * 15);
    canvas.pset({45, 30}, kRed);
    EXPECT_EQ(image().pixel(3, 2), 0xFFFF0000u);
    EXPECT_EQ(canvas.point({45, 30}), kRed) << "colours come back red in the low byte";

    // Setting a width switches to User mode. With 100 units over 8 pixels and 6 over 6, (50,5)
    // maps to pixel (4,5). The point at x 100 maps to pixel 8, past the last column, so it reads
    // as kNoPoint, as x -20 does.
    canvas.setScaleWidth(100); // the user's own scale: 100 units over 8 pixels
    EXPECT_EQ(canvas.scaleMode(), ScaleMode::User);
    canvas.setScaleHeight(6);
    canvas.pset({50, 5}, kBlack);
    EXPECT_EQ(image().pixel(4, 5), 0xFF000000u);
    EXPECT_EQ(canvas.point({-20, 1}), Canvas::kNoPoint);
    EXPECT_EQ(canvas.point({100, 1}), Canvas::kNoPoint);

    canvas.pset({0, 0}, kBlack);
    canvas.pset({0, 0}, BgrColor(0x80000005)); // the window colour of the classic scheme
    EXPECT_EQ(canvas.point({0, 0}), kWhite) << "system colours are resolved before drawing";

    // A zero width is ignored, and the previous 100 stays.
    canvas.setScaleWidth(0);
    EXPECT_EQ(canvas.scaleWidth(), 100) << "a zero scale would divide by zero";
    // At 15 twips a pixel and 20 a point, 6 pixels are 90 twips, which is 4.5 points.
    canvas.setScaleMode(ScaleMode::Points);
    EXPECT_EQ(canvas.scaleHeight(), 6 * 0.75);
}

TEST_F(CanvasOnImage, CircleFillsItsInsideAndDrawsItsRim)
{
    canvas.resizeDevice(QSize(21, 21));
    canvas.setFillStyle(FillStyle::Solid);
    canvas.setFillColor(kRed);
    // With radius 8 about (10,10), the rim passes through (18,10), the centre is filled red, and
    // the corner (1,1) lies outside. The current point moves to the centre.
    canvas.circle({10, 10}, 8, kBlack);
    EXPECT_EQ(image().pixel(10, 10), 0xFFFF0000u);
    EXPECT_EQ(image().pixel(18, 10), 0xFF000000u);
    EXPECT_EQ(image().pixel(1, 1), 0xFFFFFFFFu);
    EXPECT_EQ(canvas.currentX(), 10);

    canvas.cls();
    canvas.setFillStyle(FillStyle::Transparent);
    // Only the arc from 0 to pi is drawn. The rim pixel above the centre, (10,2), is inked, and
    // the one below, (10,18), stays white.
    canvas.circle({10, 10}, 8, kBlack, 0.0, std::numbers::pi); // the upper half only
    EXPECT_EQ(image().pixel(10, 2), 0xFF000000u);
    EXPECT_EQ(image().pixel(10, 18), 0xFFFFFFFFu);
}

TEST_F(CanvasOnImage, PaintPictureStretchesAndCombines)
{
    QImage pic(2, 1, QImage::Format_RGB32);
    pic.setPixel(0, 0, 0xFFFF0000);
    pic.setPixel(1, 0, 0xFF000000);
    // The 2 by 1 picture is stretched to 4 by 2 at (1,1), so each source pixel becomes a 2 by 2
    // block.
    canvas.paintPicture(pic, {1, 1}, QSizeF(4, 2));
    // The source rectangle selects only the right pixel. With no size given it is drawn 1 by 1 at
    // (6,0).
    canvas.paintPicture(pic, {6, 0}, std::nullopt, QRectF(1, 0, 1, 1)); // the black half at its own size
    EXPECT_EQ(art(), "......#.\n"
                     ".rr##...\n"
                     ".rr##...\n"
                     "........\n"
                     "........\n"
                     "........\n");

    // At (1,1), red over red cancels to black. At (3,1), black over black stays black.
    canvas.paintPicture(pic, {1, 1}, QSizeF(4, 2), std::nullopt, 0x00660046); // source XOR destination
    EXPECT_EQ(image().pixel(1, 1), 0xFF000000u);
    EXPECT_EQ(image().pixel(3, 1), 0xFF000000u);
}

// An icon is drawn through its mask: the white page stays white under its
// transparent pixels, as it does on a printed sheet. The same holds for an
// icon read from its file, as the icon viewer and the icon sheets draw them.
TEST_F(CanvasOnImage, AnIconIsDrawnThroughItsMask)
{
    // The second pixel is fully transparent. Saving the image as an icon and reading it back
    // through loadPicture lets the loop check the decoded copy as well as the in-memory image.
    QImage icon(2, 1, QImage::Format_ARGB32);
    icon.setPixel(0, 0, 0xFFFF0000);
    icon.setPixel(1, 0, 0x00000000);
    QByteArray file;
    QBuffer buffer(&file);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(icon.save(&buffer, "ico"));
    const PictureResult read = loadPicture(file);
    ASSERT_TRUE(read.ok());

    for (const auto &[source, picture] : {std::pair{"as made", icon}, std::pair{"read from its file", read.image}}) {
        SCOPED_TRACE(source);
        canvas.cls();
        canvas.paintPicture(picture, {1, 1}, QSizeF(4, 2));
        EXPECT_EQ(art(), "........\n"
                         ".rr.....\n"
                         ".rr.....\n"
                         "........\n"
                         "........\n"
                         "........\n");
    }
}

TEST_F(CanvasOnImage, BackColorAndClsRepaintTheBackgroundAndPicture)
{
    // setBackColor repaints the whole background at once, so the black box is covered with red.
    canvas.line({0, 0}, {7, 5}, kBlack, LineShape::FilledBox);
    canvas.setBackColor(kRed);
    EXPECT_EQ(image().pixel(3, 3), 0xFFFF0000u);

    QImage pic(2, 2, QImage::Format_RGB32);
    pic.fill(Qt::black);
    // After setPicture, cls draws the picture over the back colour at the top-left. The white dot
    // at (5,5) is wiped back to red, and cls returns currentX to 0.
    canvas.setPicture(pic);
    canvas.pset({5, 5}, kWhite);
    canvas.setCurrentX(4);
    canvas.cls();
    EXPECT_EQ(image().pixel(1, 1), 0xFF000000u);
    EXPECT_EQ(image().pixel(5, 5), 0xFFFF0000u);
    EXPECT_EQ(canvas.currentX(), 0);
}

TEST(CanvasText, PrintAdvancesByTheMeasuresTextWidthAndHeightGive)
{
    Canvas canvas(std::make_unique<ImageSurface>(QSize(200, 60)));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(10);
    canvas.setFont(font);
    // A canvas made without setScaleMode starts in twips.
    ASSERT_EQ(canvas.scaleMode(), ScaleMode::Twips);

    const double w = canvas.textWidth(QStringLiteral("Wide text")), h = canvas.textHeight(QStringLiteral("Wide"));
    EXPECT_GT(w, 0);
    EXPECT_DOUBLE_EQ(canvas.textHeight(QStringLiteral("two\nlines")), 2 * h);

    canvas.setCurrentX(150);
    canvas.print(QStringLiteral("Wide text"), PrintEnd::StayOnLine);
    // StayOnLine advances X by exactly textWidth and leaves Y unchanged.
    EXPECT_DOUBLE_EQ(canvas.currentX(), 150 + w);
    EXPECT_DOUBLE_EQ(canvas.currentY(), 0);

    // The ink lies within the measured width (twips, 15 to the pixel).
    const QImage &img = static_cast<const ImageSurface &>(canvas.surface()).image();
    int left = img.width(), right = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != 0xFFFFFFFF) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    // Printing starts at X 150 twips, which is pixel 10. The rightmost ink must lie within the
    // measured width and no more than 4 pixels short of it.
    EXPECT_GE(left, 10);
    EXPECT_LE(right, 10 + w / 15);
    EXPECT_GT(right, 10 + w / 15 - 4);

    canvas.print(QStringLiteral("Wide"));
    // The default print end moves to the next line: X returns to 0 and Y drops by one line height.
    EXPECT_DOUBLE_EQ(canvas.currentX(), 0);
    EXPECT_DOUBLE_EQ(canvas.currentY(), h);
}

TEST(CanvasRecorder, CapturesCallsInDevicePixelsWithTheDrawingState)
{
    auto surface = std::make_unique<RecordingSurface>(QSize(100, 50));
    const RecordingSurface &rec = *surface;
    Canvas canvas(std::move(surface));
    canvas.setDrawWidth(3);
    canvas.setDrawMode(DrawMode::XorPen);
    // The recording surface keeps the default twips scale, so (150,300) is recorded as pixel
    // (10,20), and red as 0xFFFF0000.
    canvas.line({0, 0}, {150, 300}, kRed);
    // lineTo starts at the current point (10,20). With no colour given, the box is recorded in
    // black, not the previous red. In the recorded text, width 3 sits at index 3 and the XorPen
    // mode, 7, at index 5.
    canvas.lineTo({300, 300}, std::nullopt, LineShape::FilledBox);
    canvas.print(QStringLiteral("Hi"));

    ASSERT_EQ(rec.calls().size(), 3);
    const RecordedCall &line = rec.calls()[0];
    EXPECT_EQ(line.op, "line");
    EXPECT_EQ(line.args[0].toPointF(), QPointF(0, 0));
    EXPECT_EQ(line.args[1].toPointF(), QPointF(10, 20));
    EXPECT_EQ(line.args[2].toUInt(), 0xFFFF0000u);
    EXPECT_EQ(line.args[3].toInt(), 3);
    EXPECT_EQ(line.args[5].toInt(), int(DrawMode::XorPen));
    EXPECT_EQ(rec.calls()[1].toString().toStdString(), "box (10,20) (20,20) #ff000000 3 0 7 #ff000000 0");
    EXPECT_EQ(rec.calls()[2].op, "text");
    // The text goes at the current point left by the box, its second corner (20,20).
    EXPECT_EQ(rec.calls()[2].args[0].toPointF(), QPointF(20, 20));
}

} // namespace
} // namespace orv
