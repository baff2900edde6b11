#include "paint/GradientFavourites.h"
#include "paint/GradientSettings.h"
#include "paint/GradientWindowState.h"

#include <benchmark/benchmark.h>

namespace {

// A damaged favourite of about the given length: after the eleven fields
// many more short ones follow, or its first field runs on before the others.
QString damagedRecord(qsizetype length, bool manyFields)
{
    const QString record = orv::favouriteRecord(QStringLiteral("Damaged"), {0, 1, 0, 1, 1, 127, 127, 127, 3, 0, 0});
    if (!manyFields) {
        const qsizetype fields = record.indexOf(QLatin1Char('>'));
        return record.left(fields + 1) + QString(length - record.size(), QLatin1Char('9')) + record.mid(fields + 1);
    }
    const QString field = QStringLiteral(">7  <");
    QString longer = record;
    longer.reserve(length + field.size());
    while (longer.size() < length)
        longer += field;
    return longer;
}

// Choosing a favourite in the gradient window: its record parsed and applied.
void BM_ApplyDamagedFavourite(benchmark::State &state)
{
    orv::GradientSettings settings;
    settings.GradientDefined = true;
    orv::GradientWindowMemory memory;
    orv::GradientWindowState window(settings, memory, QSize(263, 22));
    window.load(orv::BgrColor(0), orv::GradientSampleStyle{});
    const QString record = damagedRecord(state.range(0), state.range(1) != 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(orv::applyFavouriteRecord(window, record));
    state.SetBytesProcessed(state.iterations() * record.size());
}
BENCHMARK(BM_ApplyDamagedFavourite)
    ->ArgNames({"length", "manyFields"})
    ->Args({64 << 10, 1})
    ->Args({256 << 10, 1})
    ->Args({1 << 20, 1})
    ->Args({20 << 20, 0})
    ->Unit(benchmark::kMillisecond);

} // namespace
