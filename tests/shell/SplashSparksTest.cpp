/*
 * Tests the splash's spark arithmetic and drawing on their own, without a window. launchSparks and
 * sparkStep both draw from one seeded SparkRandom, so the same seed replays the same burst and a
 * different seed changes it. DrawSpark is checked twice: against a small synthetic sheet, where
 * exactly one pixel may change, and against the program's embedded sheet, whose mask must leave
 * black wherever the background shows through.
 */
#include "shell/SplashSparks.h"
#include "common/FileHelpers.h"

#include <QSet>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace orv {
namespace {

// The cases include 359 and a negative angle, so the conversion is checked to be a plain scale
// with no wrapping into a range.
TEST(DegreesToRadians, ConvertsWholeDegrees)
{
    const struct {
        qint16 degrees;
        double radians;
    } cases[] = {{0, 0},
                 {90, std::numbers::pi / 2},
                 {180, std::numbers::pi},
                 {359, 2 * std::numbers::pi * 359 / 360},
                 {-90, -std::numbers::pi / 2}};
    for (const auto &c : cases)
        EXPECT_NEAR(DegreesToRadians(c.degrees), c.radians, 1e-6) << c.degrees;
}

// Two generators with the same seed must give identical angles and speeds; more than 50 distinct
// angles shows the burst is spread out and not bunched.
TEST(SplashSparks, LaunchStaysInRangesAndReplaysFromItsSeed)
{
    SparkRandom first(7);
    SparkRandom second(7);
    const QList<Spark> sparks = launchSparks(first);
    const QList<Spark> again = launchSparks(second);
    ASSERT_EQ(sparks.size(), kSparkCount);
    QSet<int> angles;
    for (qsizetype i = 0; i < sparks.size(); ++i) {
        const Spark &s = sparks[i];
        EXPECT_LT(s.colourRow, kSparkColours);
        EXPECT_LT(s.frame, kSparkFrames);
        EXPECT_TRUE(s.angle >= 0 && s.angle < 360) << s.angle;
        EXPECT_TRUE(s.speed >= 1.8f && s.speed < 2.8f) << s.speed;
        EXPECT_EQ(s.angle, again[i].angle);
        EXPECT_EQ(s.speed, again[i].speed);
        angles << s.angle;
    }
    EXPECT_GT(angles.size(), 50) << "the sparks should fly in many directions";
}

TEST(SplashSparks, StepPlacesEachSparkAlongItsRayWithJitterLeftAndDown)
{
    const QPoint centre(400, 300);
    const struct {
        qint16 angle;
        float speed;
        int step;
        QPoint place;
    } cases[] = {
        {0, 2.0f, 0, {400, 300}},    {0, 2.0f, 10, {440, 300}},     {90, 2.0f, 10, {400, 340}},
        {180, 2.5f, 10, {350, 300}}, {270, 2.8f, 125, {400, -400}}, {45, 1.8f, 125, {718, 618}},
    };
    QList<Spark> sparks;
    for (const auto &c : cases) {
        Spark s;
        s.angle = c.angle;
        s.speed = c.speed;
        s.frame = 2;
        s.colourRow = 5;
        sparks << s;
    }
    SparkRandom random(11);
    for (qsizetype i = 0; i < qsizetype(std::size(cases)); ++i) {
        // Each spark is stepped alone in a one-element list, so the case's place depends only on
        // its own angle, speed and step.
        QList<Spark> one{sparks[i]};
        const QList<SparkDraw> draws = sparkStep(one, cases[i].step, centre, random);
        ASSERT_EQ(draws.size(), 1);
        EXPECT_EQ(QPoint(one[0].x, one[0].y), cases[i].place) << "case " << i;
        const QPoint jitter = draws[0].at - cases[i].place;
        // The spark keeps its exact place in x and y, while the draw carries that place moved by
        // under 50 pixels left and down.
        EXPECT_TRUE(jitter.x() <= 0 && jitter.x() > -50 && jitter.y() >= 0 && jitter.y() < 50) << "case " << i;
        EXPECT_EQ(draws[0].frame, 2);
        EXPECT_EQ(draws[0].row, 5);
    }
}

TEST(SplashSparks, SameSeedGivesTheSameBurst)
{
    auto burst = [](quint32 seed) {
        SparkRandom random(seed);
        QList<Spark> sparks = launchSparks(random);
        QList<QPoint> places;
        // Sampling the first, a middle and the last step compares whole bursts; seeds 3 and 4 must
        // differ somewhere among them.
        for (int step : {0, 1, 60, kBurstSteps - 1})
            for (const SparkDraw &d : sparkStep(sparks, step, QPoint(152, 112), random))
                places << d.at;
        return places;
    };
    EXPECT_EQ(burst(3), burst(3));
    EXPECT_NE(burst(3), burst(4));
}

// A sheet whose cell (0, row) holds a spark of one pixel at the cell's centre.
QImage oneDotSheet(QRgb spark)
{
    // The rows from the mask row down are white, which lets the background through, except for one
    // black mask pixel at offset (6, 6) of cell 0; the spark's own pixel is at the same offset in
    // colour row 2.
    QImage sheet(130, 91, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    for (int x = 0; x < 130; ++x)
        for (int y = kSparkMaskRow * kSparkCell; y < 91; ++y)
            sheet.setPixel(x, y, qRgb(255, 255, 255));
    sheet.setPixel(6, kSparkMaskRow * kSparkCell + 6, qRgb(0, 0, 0));
    sheet.setPixel(6, 2 * kSparkCell + 6, spark);
    return sheet;
}

TEST(DrawSpark, MasksThenInvertsSoOnlyTheSparkChangesTheTarget)
{
    const QRgb background = qRgb(0x12, 0x34, 0x56);
    const QRgb spark = qRgb(0xF0, 0x80, 0x10);
    const QImage sheet = oneDotSheet(spark);
    QImage dc(40, 30, QImage::Format_RGB32);
    dc.fill(background);
    // Drawing frame 0, row 2 at (5, 7) puts the cell's offset (6, 6) at (11, 13); every other
    // pixel must keep the background.
    DrawSpark(dc, sheet, 5, 7, 0, 2);
    for (int y = 0; y < dc.height(); ++y)
        for (int x = 0; x < dc.width(); ++x) {
            const QRgb expected = (x == 11 && y == 13) ? spark : background;
            ASSERT_EQ(dc.pixel(x, y), expected) << x << "," << y;
        }
    // Partly outside the target: clipped, no stray pixels.
    QImage edge(8, 8, QImage::Format_RGB32);
    edge.fill(background);
    // At (-5, -5) the spark pixel lands at (1, 1), and the part of the cell left of and above the
    // image is clipped away.
    DrawSpark(edge, sheet, -5, -5, 0, 2);
    EXPECT_EQ(edge.pixel(1, 1), spark);
    EXPECT_EQ(edge.pixel(0, 0), background);
}

TEST(DrawSpark, ProgramSheetLeavesTheBackgroundAroundEverySpark)
{
    // The embedded sheet must have the same 130 × 91 layout that oneDotSheet builds by hand.
    const std::optional<QByteArray> data = resourceData(2001, QStringLiteral("BITMAP"));
    ASSERT_TRUE(data);
    const QImage sheet = QImage::fromData(*data).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(sheet.size(), QSize(130, 91));
    // Where the mask lets the background through, the spark must be black, or
    // the inverting blit would smear colour over it.
    for (int frame = 0; frame < kSparkFrames; ++frame)
        for (int row = 0; row < kSparkColours; ++row)
            for (int y = 0; y < kSparkCell; ++y)
                for (int x = 0; x < kSparkCell; ++x) {
                    // cx is the sheet column for this frame's cell, and the mask pixel read is the
                    // one in the same column, y rows into the mask row.
                    const int cx = frame * kSparkCell + x;
                    if (sheet.pixel(cx, kSparkMaskRow * kSparkCell + y) == qRgb(255, 255, 255)) {
                        ASSERT_EQ(qRgb(0, 0, 0), sheet.pixel(cx, row * kSparkCell + y)) << frame << row << x << y;
                    }
                }
}

} // namespace
} // namespace orv
