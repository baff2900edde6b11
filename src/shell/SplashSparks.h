#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRandomGenerator>
#include <QtGlobal>

namespace orv {

// The spark burst of a full-screen splash without sounds: 101 sparks fly out
// from the centre for 126 steps, each drawn from a sprite sheet of 13 × 13
// cells (rows 0 to 5 the colours, row 6 at y = 78 the masks, columns the frames).
inline constexpr int kSparkCount = 101;
inline constexpr int kBurstSteps = 126;
inline constexpr int kSparkCell = 13;
inline constexpr int kSparkMaskRow = 6;
inline constexpr int kSparkColours = 6;
inline constexpr int kSparkFrames = 3;

struct Spark {
    qint16 x = 0;
    qint16 y = 0;
    quint8 colourRow = 0; // 0 to 5
    quint8 frame = 0;     // 0 to 2
    qint16 angle = 0;     // degrees, 0 to 359
    float speed = 0;      // 1.8 up to 2.8 pixels a step, before doubling
};

// Where one spark is drawn in a step: its true place moved by the jitter.
struct SparkDraw {
    QPoint at;
    int frame = 0;
    int row = 0;
};

// 6.2831853071 × degrees / 360, in single precision.
float DegreesToRadians(qint16 degrees);

// The uniform numbers from 0 up to 1 of a burst. Seeded, so that a burst can be
// replayed exactly.
class SparkRandom {
  public:
    explicit SparkRandom(quint32 seed) : generator_(seed) {}
    double next() { return generator_.generateDouble(); }

  private:
    QRandomGenerator generator_;
};

// Colour, frame, angle and speed of each spark, drawn in that order per spark.
QList<Spark> launchSparks(SparkRandom &random);

// Step t: every spark's true place (stored in its x and y) and where it is
// drawn, up to 49 pixels left of and below that place by two fresh numbers.
QList<SparkDraw> sparkStep(QList<Spark> &sparks, int step, QPoint centre, SparkRandom &random);

// Draws the spark cell (frame, row) of sheet at (x, y) in dc: the mask cell
// ANDed in first, then the spark cell XORed over it, so the spark's black
// surround leaves dc as it was.
void DrawSpark(QImage &dc, const QImage &sheet, int x, int y, int frame, int row);

} // namespace orv
