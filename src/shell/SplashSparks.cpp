/*
 * Moves and draws the splash's spark burst: launchSparks gives each spark its colour row, frame,
 * angle and speed, sparkStep places every spark at step t along its angle and adds a fresh jitter,
 * and DrawSpark stamps a cell of the sprite sheet at the drawn place. Both calls draw from one
 * SparkRandom, so a replay needs the same seed and the same order of calls.
 */
#include "shell/SplashSparks.h"

#include "platform/RasterOps.h"

#include <cmath>
#include <limits>

namespace orv {
namespace {

// Places are 16-bit; a screen wider than that keeps its sparks at the edge
// rather than wrapping them round.
qint16 nearestPlace(double value)
{
    constexpr double low = std::numeric_limits<qint16>::min();
    constexpr double high = std::numeric_limits<qint16>::max();
    // Clamping before rounding keeps the cast in range: 40000.4 gives 32767 instead of a wrapped
    // value.
    return qint16(std::nearbyint(std::clamp(value, low, high)));
}

// The bit block transfers of the sprite: the mask ANDed in, the spark XORed over it.
constexpr quint32 kSrcAnd = 0x008800C6;
constexpr quint32 kSrcInvert = 0x00660046;

void blitCell(QImage &dc, QPoint at, const QImage &sheet, QPoint cell, quint32 rasterOp)
{
    // The cell's corner is its column and row times 13: frame 2 of the mask row starts at (26,
    // 78).
    const QImage source = sheet.copy(QRect(cell * kSparkCell, QSize(kSparkCell, kSparkCell)));
    applyRop3(rasterOp, source, dc, at, 0);
}

} // namespace

float DegreesToRadians(qint16 degrees)
{
    return float(6.2831853071 * degrees / 360);
}

QList<Spark> launchSparks(SparkRandom &random)
{
    QList<Spark> sparks(kSparkCount);
    for (Spark &spark : sparks) {
        spark.colourRow = quint8(random.next() * kSparkColours);
        spark.frame = quint8(random.next() * kSparkFrames);
        spark.angle = qint16(random.next() * 360);
        spark.speed = float(random.next() + 1.8);
    }
    return sparks;
}

QList<SparkDraw> sparkStep(QList<Spark> &sparks, int step, QPoint centre, SparkRandom &random)
{
    QList<SparkDraw> draws;
    draws.reserve(sparks.size());
    for (Spark &spark : sparks) {
        const float a = DegreesToRadians(spark.angle);
        // At step 10 with speed 2.0 the spark lies 40 pixels from the centre.
        const double reach = double(step * spark.speed) * 2;
        spark.x = nearestPlace(std::cos(a) * reach + centre.x());
        spark.y = nearestPlace(std::sin(a) * reach + centre.y());
        const int left = int(std::floor(random.next() * 50));
        const int down = int(std::floor(random.next() * 50));
        draws.append({QPoint(spark.x - left, spark.y + down), spark.frame, spark.colourRow});
    }
    return draws;
}

void DrawSpark(QImage &dc, const QImage &sheet, int x, int y, int frame, int row)
{
    const QPoint at(x, y);
    blitCell(dc, at, sheet, QPoint(frame, kSparkMaskRow), kSrcAnd);
    blitCell(dc, at, sheet, QPoint(frame, row), kSrcInvert);
}

} // namespace orv
