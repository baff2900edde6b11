/*
 * Checks the airbrush helpers. AirbrushIntervals gives two timer periods. AirbrushTick sprays dots
 * of one colour onto a PaintCanvas, drawing its numbers from any callable, whether a seeded
 * AirbrushRandom or a scripted list, so the dots of a tick can be predicted.
 */
#include "designer/Airbrush.h"
#include "PaintCanvas.h"

#include <gtest/gtest.h>

#include <deque>

namespace orv {
namespace {

using namespace test;

TEST(AirbrushTest, TimersTickAtDelayAndSevenLater)
{
    // The second period is the first plus seven: 1 gives 8, and 41 gives 48.
    EXPECT_EQ(AirbrushIntervals(1), std::make_pair(1, 8));
    EXPECT_EQ(AirbrushIntervals(41), std::make_pair(41, 48));
}

TEST(AirbrushTest, NoPressureAndNoTipSetsThePixelUnderThePointer)
{
    test::PaintCanvas picture(QSize(20, 20));
    AirbrushRandom random(7);
    // With the first and third values zero, only the pixel under the pointer gets painted.
    AirbrushTick(picture.canvas, {10, 10}, {0, 1, 0}, kBlue, random);
    EXPECT_EQ(picture.pointsOf(kBlue), QList<QPoint>{QPoint(10, 10)});
}

TEST(AirbrushTest, DotsFallInTheSquareBelowLeftOfThePointer)
{
    test::PaintCanvas picture(QSize(100, 100));
    // This width must still hold after fifty ticks, so a tick leaves the canvas's draw width as it
    // found it.
    picture.canvas.setDrawWidth(4);
    AirbrushRandom random(1);
    for (int tick = 0; tick < 50; ++tick)
        AirbrushTick(picture.canvas, {50, 50}, {5, 10, 15}, kBlue, random);

    // Upper right corner 5 left of and 5 below the pointer, side 15.
    EXPECT_TRUE(QRect(QPoint(30, 55), QPoint(45, 70)).contains(picture.paintedArea()));
    // Fifty seeded ticks reach the square's corner nearest the pointer, (45,55).
    EXPECT_EQ(picture.image().pixel(45, 55), kBlue.toRgb());
    EXPECT_EQ(picture.canvas.drawWidth(), 4);
}

TEST(AirbrushTest, TheFirstNumberOfEachPairMovesTheDotLeft)
{
    test::PaintCanvas picture(QSize(20, 20));
    // The numbers are used in pairs. The emptiness check below proves the tick takes exactly these
    // eight, in order.
    std::deque<double> numbers{0, 0, 0, 0, 0.5, 0, 0, 0.5};
    const auto scripted = [&] {
        const double n = numbers.front();
        numbers.pop_front();
        return n;
    };
    AirbrushTick(picture.canvas, {10, 10}, {0, 1, 3}, kBlue, scripted);
    // Dot 2 lands u * 2 = 1 left; dot 3 lands v * 3 = 1.5 down, which rounds to 2.
    EXPECT_EQ(picture.pointsOf(kBlue), (QList<QPoint>{{9, 10}, {10, 10}, {10, 12}}));
    EXPECT_TRUE(numbers.empty());
}

TEST(AirbrushTest, TheSameSeedSpraysTheSameDots)
{
    test::PaintCanvas first(QSize(60, 60)), second(QSize(60, 60));
    AirbrushRandom a(42), b(42);
    AirbrushTick(first.canvas, {40, 20}, {2, 1, 30}, kBlue, a);
    AirbrushTick(second.canvas, {40, 20}, {2, 1, 30}, kBlue, b);
    // Two generators with the same seed give identical pictures, so spraying is repeatable.
    EXPECT_EQ(first.image(), second.image());
}

} // namespace
} // namespace orv
