#include "common/FileHelpers.h"
#include "shell/SplashSparks.h"

#include <benchmark/benchmark.h>

namespace {

// The whole burst on a full-HD screen, drawing and wiping included but not
// the painting on screen: it runs without yielding, so it should stay well
// under a second.
void SparkBurst(benchmark::State &state)
{
    const QImage sheet = QImage::fromData(orv::resourceData(2001, QStringLiteral("BITMAP")).value())
                             .convertToFormat(QImage::Format_RGB32);
    QImage screen(1920, 1080, QImage::Format_RGB32);
    const QPoint centre(960, 540);
    orv::SparkRandom random(1);
    for (auto _ : state) {
        QList<orv::Spark> sparks = orv::launchSparks(random);
        for (int step = 0; step < orv::kBurstSteps; ++step) {
            for (const orv::SparkDraw &d : orv::sparkStep(sparks, step, centre, random))
                orv::DrawSpark(screen, sheet, d.at.x(), d.at.y(), d.frame, d.row);
            screen.fill(Qt::black);
        }
        benchmark::DoNotOptimize(screen.constBits());
    }
}
BENCHMARK(SparkBurst)->Unit(benchmark::kMillisecond);

} // namespace
