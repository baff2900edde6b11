#include "LargeSettings.h"
#include "platform/Registry.h"
#include "platform/Settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Half the values under one key, the rest under keys of ten values each.
QByteArray registryText(qint64 values)
{
    QByteArray text = "[HKEY_CURRENT_USER\\Software\\Orvanta]\n";
    for (qint64 i = 0; i < values; ++i) {
        if (i >= values / 2 && i % 10 == 0)
            text += "[HKEY_CURRENT_USER\\Software\\Orvanta\\Key" + QByteArray::number(i) + "]\n";
        text += "\"Value" + QByteArray::number(i) + "\"=\"data\"\n";
    }
    return text;
}

template <typename Store> void loadFile(benchmark::State &state, const QByteArray &text)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("file.ini"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text);
    file.close();
    for (auto _ : state)
        benchmark::DoNotOptimize(Store(path));
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetLabel("items/s = keys loaded a second");
}

// Target: a 100 000-key settings file loads in well under a second, and the
// time grows in step with the keys.
void SettingsLoad(benchmark::State &state)
{
    loadFile<orv::Settings>(state, orv::bench::largeSettingsText(state.range(0)));
}
BENCHMARK(SettingsLoad)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void RegistryLoad(benchmark::State &state)
{
    loadFile<orv::Registry>(state, registryText(state.range(0)));
}
BENCHMARK(RegistryLoad)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
