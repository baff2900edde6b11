#include "fonts/FontCataloguePrint.h"
#include "platform/PdfPrintBackEnd.h"
#include "platform/Platform.h"
#include "platform/Printer.h"
#include "printing/PrintBenchSetUp.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A run that is never cancelled and yields to nothing.
struct QuietCatalogueHost : orv::CatalogueHost {
    void yieldToEvents() override {}
    bool PrintCancelled() const override { return false; }
    void showStatus(const QString &) override {}
    void showProgress(int) override {}
};

orv::Catalogue catalogueOf(int families)
{
    orv::Catalogue catalogue;
    // A handful of real faces repeated, so that every line measures and
    // draws text as a real catalogue does.
    const QStringList faces{QStringLiteral("Liberation Sans"), QStringLiteral("Liberation Serif"),
                            QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif")};
    for (int i = 0; i < families; ++i)
        catalogue.fonts << faces[i % faces.size()];
    catalogue.deviceName = QStringLiteral("PDF");
    return catalogue;
}

// A catalogue of 2000 families laid out (the pagination) and printed one-sided
// into a PDF file; the counters are the pages and the file's size.
void FontCatalogueLayout(benchmark::State &state)
{
    QTemporaryDir dir;
    orv::bench::startPrintBench(dir);
    for (auto _ : state)
        benchmark::DoNotOptimize(orv::catalogueLayout(orv::platform::printer(), int(state.range(0))));
}
BENCHMARK(FontCatalogueLayout)->Arg(2000)->Unit(benchmark::kMicrosecond);

void FontCatalogueIntoPdf(benchmark::State &state)
{
    QTemporaryDir dir;
    orv::bench::startPrintBench(dir);
    orv::Printer &printer = orv::platform::printer();
    const orv::Catalogue catalogue = catalogueOf(int(state.range(0)));
    const orv::CatalogueLayout layout = orv::catalogueLayout(printer, int(catalogue.fonts.size()));
    QuietCatalogueHost host;
    for (auto _ : state)
        orv::PrintFontPages(printer, catalogue, layout, host);
    const auto &backEnd = static_cast<orv::PdfPrintBackEnd &>(printer.backEnd());
    state.counters["pages"] = layout.pages;
    state.counters["pdf_bytes"] = double(QFileInfo(backEnd.lastFile()).size());
}
BENCHMARK(FontCatalogueIntoPdf)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
