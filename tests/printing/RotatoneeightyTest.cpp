/*
 * Tests Rotatoneeighty, which draws text turned by a set angle at the canvas's current position.
 * Before drawing, it fills a font record from the canvas font and the device resolution; the first
 * two tests read that record back. The other tests check where the text lands: as a single
 * recorded call on a recording surface, and as ink on an image surface. setDevice comes before
 * PrintFlipText in every test, and the canvas's scale mode, scale and current position are
 * expected to stay as they were.
 */
#include "printing/Rotatoneeighty.h"
#include "platform/Canvas.h"
#include "platform/ImageSurface.h"
#include "platform/RecordingSurface.h"

#include <QFont>
#include <gtest/gtest.h>

namespace orv::test {
namespace {

TEST(Rotatoneeighty, FontRecordTakesTheSurfacesFontAndTheAngle)
{
    auto canvas = std::make_unique<Canvas>(std::make_unique<RecordingSurface>(QSize(4000, 3000), 600.0));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(12);
    font.setBold(true);
    font.setItalic(true);
    canvas->setFont(font);

    Rotatoneeighty turned;
    turned.setDevice(*canvas);
    turned.setAngle(180);
    turned.PrintFlipText(QStringLiteral("Title"));

    const Rotatoneeighty::FontRecord &r = turned.fontRecord();
    // 12 points at 600 dots per inch is 12 × 600 / 72 = 100 device units.
    EXPECT_EQ(r.lfHeight, 100);
    // The angle is recorded in tenths of a degree, so 180 becomes 1800 for both escapement and
    // orientation.
    EXPECT_EQ(r.lfEscapement, 1800);
    EXPECT_EQ(r.lfOrientation, 1800);
    EXPECT_EQ(r.lfItalic, 1);
    // Bold gives weight 700.
    EXPECT_EQ(r.lfWeight, 700);
    EXPECT_EQ(r.lfCharSet, 1);
    // The face name is padded with zero bytes to fill the 32-byte record.
    EXPECT_EQ(r.lfFaceName, QByteArray("Liberation Sans").leftJustified(32, '\0'));
}

TEST(Rotatoneeighty, FaceNameIsCutToTheRecordWithItsZeroLast)
{
    auto canvas = std::make_unique<Canvas>(std::make_unique<RecordingSurface>());
    const QString thirtyOne(31, QLatin1Char('F'));
    canvas->setFont(QFont(thirtyOne));
    Rotatoneeighty turned;
    turned.setDevice(*canvas);
    turned.PrintFlipText(QStringLiteral("x"));
    // A 31-character name fills the record with one trailing zero.
    EXPECT_EQ(turned.fontRecord().lfFaceName, thirtyOne.toLatin1() + '\0');

    // Forty characters are cut to the record's 32 bytes, so no zero follows them.
    canvas->setFont(QFont(QString(40, QLatin1Char('G'))));
    turned.PrintFlipText(QStringLiteral("x"));
    EXPECT_EQ(turned.fontRecord().lfFaceName, QByteArray(32, 'G'));
}

TEST(Rotatoneeighty, StartsAtTheCurrentPositionInDevicePixelsAndLeavesTheScale)
{
    auto owned = std::make_unique<RecordingSurface>(QSize(5100, 6600), 600.0);
    const RecordingSurface *surface = owned.get();
    Canvas canvas(std::move(owned));
    // In twips 1440 is one inch, which is 600 device pixels at 600 dpi. 720 twips gives 300, so
    // the recorded call must start at (600, 300).
    canvas.setScaleMode(ScaleMode::Twips);
    canvas.setCurrentX(1440);
    canvas.setCurrentY(720);
    Rotatoneeighty turned;
    turned.setDevice(canvas);
    turned.setAngle(180);
    turned.PrintFlipText(QStringLiteral("Turned"));

    ASSERT_EQ(surface->calls().size(), 1);
    const RecordedCall &text = surface->calls()[0];
    EXPECT_EQ(text.args[0].toPointF(), QPointF(600, 300));
    // Argument 6 of the recorded text call holds the angle in degrees.
    EXPECT_EQ(text.args.value(6).toDouble(), 180.0);
    EXPECT_EQ(canvas.currentX(), 1440);

    // A scale of the user's own, not starting at 0, stays exactly as it was.
    canvas.setScale(QPointF(-50, 20), QPointF(350, 820));
    Rotatoneeighty user;
    user.setDevice(canvas);
    EXPECT_EQ(canvas.scaleMode(), ScaleMode::User);
    EXPECT_EQ(canvas.scaleLeft(), -50);
    EXPECT_EQ(canvas.scaleTop(), 20);
    EXPECT_EQ(canvas.scaleWidth(), 400);
    EXPECT_EQ(canvas.scaleHeight(), 800);
    EXPECT_EQ(user.ScaleXToPixels(-50), 0);
    EXPECT_EQ(user.ScaleXToPixels(350), 5100);
    // 420 lies halfway from 20 to 820, so it maps to half of the 6600-pixel height, 3300. Likewise
    // -50 and 350 map to the two ends of the 5100-pixel width.
    EXPECT_EQ(user.ScaleYToPixels(420), 3300);
}

// Turned by half a circle the text runs left of its start and its cell lies above it.
TEST(Rotatoneeighty, HalfTurnedTextLiesLeftOfAndAboveItsStart)
{
    auto owned = std::make_unique<ImageSurface>(QSize(400, 200));
    const ImageSurface *image = owned.get();
    Canvas canvas(std::move(owned));
    canvas.setScaleMode(ScaleMode::Pixels);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(14);
    canvas.setFont(font);
    const QString text = QStringLiteral("Master CD");
    const double width = canvas.textWidth(text), height = canvas.textHeight(text);
    canvas.setCurrentX(300);
    canvas.setCurrentY(150);

    Rotatoneeighty turned;
    turned.setDevice(canvas);
    turned.setAngle(180);
    turned.PrintFlipText(text);

    // ink grows to the bounding box of every pixel that is not white.
    QRect ink;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 400; ++x)
            if (image->image().pixel(x, y) != qRgb(255, 255, 255))
                ink |= QRect(x, y, 1, 1);
    ASSERT_FALSE(ink.isEmpty());
    // Each bound allows one pixel of slack past the measured text width and height.
    EXPECT_GE(ink.left(), 300 - width - 1);
    EXPECT_LE(ink.right(), 300);
    EXPECT_GE(ink.top(), 150 - height - 1);
    EXPECT_LE(ink.bottom(), 150);
    // Ink wider than half the text width shows the text was drawn in full and not as a sliver.
    EXPECT_GT(ink.width(), width / 2);
}

} // namespace
} // namespace orv::test
