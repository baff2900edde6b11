/*
 * Times each picture filter on a 2000 x 2000 patterned picture, with one benchmark per filter
 * registered under "BM_Filter/<name>" while the file's statics are initialized. runFilter hands
 * every iteration its own copy of the same input so each filter starts from identical pixels, and
 * BM_PlainCopy prices that copy alone. Throughput is reported as pixels a second.
 */
#include "paint/PicEffects.h"

#include <QImage>
#include <benchmark/benchmark.h>

#include <functional>
#include <random>

namespace {

constexpr int kFilterSide = 2000;

QImage filterInput()
{
    QImage image(kFilterSide, kFilterSide, QImage::Format_RGB32);
    // Each channel follows its own formula so neighbouring pixels differ: at (10, 5) red is (70 +
    // 5) % 256 = 75, green (10 + 15) % 256 = 25, blue 50.
    for (int y = 0; y < kFilterSide; ++y)
        for (int x = 0; x < kFilterSide; ++x)
            image.setPixel(x, y, qRgb((x * 7 + y) % 256, (x + y * 3) % 256, (x * y) % 256));
    return image;
}

// Each run filters a fresh copy; the copy is outside the timing and measured
// on its own as the floor every filter stands on.
void runFilter(benchmark::State &state, const std::function<void(QImage &)> &filter)
{
    const QImage image = filterInput();
    for (auto _ : state) {
        state.PauseTiming();
        // The filters change the picture in place, so without a fresh copy each run would filter
        // the last run's result (Invert, say, would flip back and forth).
        QImage work = image.copy();
        state.ResumeTiming();
        filter(work);
        benchmark::DoNotOptimize(work.constBits());
    }
    // kIsRate divides the count by the elapsed time, and each iteration counts 2000 x 2000 =
    // 4,000,000 pixels.
    state.counters["pixels/s"] =
        benchmark::Counter(double(state.iterations()) * kFilterSide * kFilterSide, benchmark::Counter::kIsRate);
}

void BM_PlainCopy(benchmark::State &state)
{
    const QImage image = filterInput();
    for (auto _ : state) {
        QImage work = image.copy();
        benchmark::DoNotOptimize(work.constBits());
    }
    state.counters["pixels/s"] =
        benchmark::Counter(double(state.iterations()) * kFilterSide * kFilterSide, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond);

std::mt19937 &diffuseEngine()
{
    // Seeded with 1 and static, so the draws carry on across iterations and runs of Diffuse
    // instead of starting over each time.
    static std::mt19937 engine(1);
    return engine;
}

void registerFilters()
{
    const std::pair<const char *, std::function<void(QImage &)>> filters[] = {
        {"Brightness", [](QImage &p) { orv::ApplyBrightness(p, 40); }},
        {"AdjustRBG", [](QImage &p) { orv::ApplyAdjustRBG(p, -15, 20, 50); }},
        {"Sharpen", [](QImage &p) { orv::ApplySharpen(p, 0.3); }},
        {"Blur", [](QImage &p) { orv::ApplyBlur(p); }},
        {"Emboss", [](QImage &p) { orv::ApplyEmboss(p); }},
        {"Grayscale", [](QImage &p) { orv::ApplyGrayscale(p); }},
        {"Invert", [](QImage &p) { orv::InvertPicture(p); }},
        {"Diffuse",
         [](QImage &p) {
             std::uniform_real_distribution<double> draw(0.0, 1.0);
             orv::ApplyDiffuse(p, [&draw] { return draw(diffuseEngine()); });
         }},
        {"Darken", [](QImage &p) { orv::ApplyDarken(p, 0.03); }},
        {"EmplodeByColor", [](QImage &p) { orv::ApplyEmplodeByColor(p, 40, 90, 200); }},
        {"EmbossByColor", [](QImage &p) { orv::ApplyEmbossByColor(p, 40, 90, 200); }},
        {"InfuseByColor", [](QImage &p) { orv::ApplyInfuseByColor(p, 40, 90, 200); }},
        {"AugateByColor", [](QImage &p) { orv::ApplyAugateByColor(p, 40, 90, 200); }},
        {"Dilate", [](QImage &p) { orv::ApplyDilate(p, 40, 90, 200); }},
        {"Solarize", [](QImage &p) { orv::ApplySolarize(p, -10); }},
        {"ChannelMix", [](QImage &p) { orv::ApplyChannelMix(p, 1, 1, 0); }},
    };
    for (const auto &[name, filter] : filters)
        benchmark::RegisterBenchmark((std::string("BM_Filter/") + name).c_str(), [filter](benchmark::State &state) {
            runFilter(state, filter);
        })->Unit(benchmark::kMillisecond);
}

// Runs the registration as a side effect of initializing this constant.
const bool kFiltersRegistered = (registerFilters(), true);

} // namespace
