#include "BenchMedian.h"
#include "BenchRow.h"
#include "IconViewerBenchSetUp.h"
#include "ResidentMemory.h"
#include "icons/IconListCleaner.h"
#include "icons/IconSettingsKeys.h"
#include "platform/PdfPrintBackEnd.h"
#include "platform/Printer.h"
#include "platform/Settings.h"
#include "platform/ui/SystemPrintBackEnd.h"
#include "support/PrivateCupsQueue.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <optional>

namespace {

using orv::bench::iconViewerBench;
using orv::bench::IconViewerBench;
using orv::bench::peakResidentKb;
using orv::bench::resetPeakResident;
using orv::bench::residentKb;

constexpr int kPrintedEntries = 32000;

// A toolbar cleaner of the viewer over 10000 entries, every other one
// missing, without its question, beside the cleaning logic alone on the same
// list in the same run. Arg 0: "Clean File Paths", 1: the non-icon formats.
void IconCleanerThroughWindow(benchmark::State &state)
{
    IconViewerBench &bench = iconViewerBench();
    const bool paths = state.range(0) == 0;
    const auto cleaner = paths ? orv::IconCleaner::Paths : orv::IconCleaner::Formats;
    orv::commonkeys::writeText(orv::iconkeys::PreclenFP, QStringLiteral("0"));
    orv::commonkeys::writeText(orv::iconkeys::PreclenNiF, QStringLiteral("0"));
    const QStringList list = bench.entries(IconViewerBench::kCleanedEntries, true);
    std::vector<double> window;
    std::vector<double> logic;
    for (auto _ : state) {
        state.PauseTiming();
        QStringList entries = list;
        QElapsedTimer clock;
        clock.start();
        benchmark::DoNotOptimize(orv::cleanIconList(entries, cleaner, {}));
        logic.push_back(double(clock.nsecsElapsed()) / 1e6);
        bench.setViewerList(list);
        state.ResumeTiming();
        clock.restart();
        bench.viewer->Toolbar1_ButtonClick(paths ? orv::frmIconV::CleanPaths : orv::frmIconV::CleanFormats);
        window.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    const double ours = orv::bench::median(window);
    const double reference = orv::bench::median(logic);
    state.counters["logic_ms"] = reference;
    state.counters["ratio"] = ours / reference;
    orv::bench::printRatioRow(QStringLiteral("Icon list cleaner (%1), %2 entries")
                                  .arg(paths ? "paths" : "formats")
                                  .arg(IconViewerBench::kCleanedEntries),
                              ours / 1000, reference / 1000, QStringLiteral("the cleaning alone"), 2);
}
BENCHMARK(IconCleanerThroughWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(7);

// The pages of a PDF file as poppler's pdfinfo counts them; 0 when unknown.
int pdfPageCount(const QString &pdf)
{
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {pdf});
    if (!pdfinfo.waitForFinished(30000))
        return 0;
    static const QRegularExpression pages(QStringLiteral("^Pages: +(\\d+)"), QRegularExpression::MultilineOption);
    return pages.match(QString::fromUtf8(pdfinfo.readAllStandardOutput())).captured(1).toInt();
}

// Where a Print All row's job goes: the PDF back end the bench starts with,
// or the system printer on a private CUPS queue (cups-pdf), which needs root.
enum class PrintTarget { PdfFolder, CupsQueue };

// "Print All Icons" of the viewer over 32000 real icons, the peak resident
// size during the print and the resident size after it, both beside the
// resident size before it. The time per printed page (as the printed file
// counts them) is given too, so pages of a longer list can be compared. Arg 0: the entries; arg 1:
// the PrintTarget.
void PrintAllIconsThroughWindow(benchmark::State &state)
{
    IconViewerBench &bench = iconViewerBench();
    const int count = int(state.range(0));
    const auto target = PrintTarget(state.range(1));
    std::optional<orv::test::PrivateCupsQueue> queue;
    if (target == PrintTarget::CupsQueue) {
        queue.emplace();
        if (!queue->failure().isEmpty()) {
            state.SkipWithError(qPrintable(queue->failure()));
            return;
        }
        orv::platform::printer().setBackEnd(std::make_unique<orv::SystemPrintBackEnd>());
    }
    bench.setViewerList(bench.entries(count, false));
    double ms = 0;
    qint64 before = 0;
    qint64 peak = 0;
    qint64 after = 0;
    for (auto _ : state) {
        before = residentKb();
        resetPeakResident();
        QElapsedTimer clock;
        clock.start();
        bench.viewer->Toolbar1_ButtonClick(orv::frmIconV::PrintAll);
        ms = double(clock.nsecsElapsed()) / 1e6;
        peak = std::max(peakResidentKb(), before);
        after = residentKb();
    }
    state.counters["before_MB"] = double(before) / 1024;
    state.counters["peak_MB"] = double(peak) / 1024;
    state.counters["after_MB"] = double(after) / 1024;
    QString printed;
    if (queue) {
        const QStringList files = queue->printedFiles();
        printed = files.isEmpty() ? QString() : files.last();
        orv::platform::printer().setBackEnd(
            std::make_unique<orv::PdfPrintBackEnd>(qEnvironmentVariable("ORVANTA_PRINT_PDF")));
    } else {
        printed = static_cast<orv::PdfPrintBackEnd &>(orv::platform::printer().backEnd()).lastFile();
    }
    if (printed.isEmpty()) {
        state.SkipWithError(queue ? qPrintable(queue->logs()) : "no PDF file was printed");
        return;
    }
    state.counters["pdf_MB"] = double(QFileInfo(printed).size()) / (1024 * 1024);
    const int pages = pdfPageCount(printed);
    state.counters["pages"] = pages;
    const double perPage = ms / std::max(1, pages);
    orv::bench::printBenchRow(QStringLiteral("Print All icons, %1%2")
                                  .arg(count)
                                  .arg(queue ? QStringLiteral(", system printer (CUPS)") : QString()),
                              QStringLiteral("peak %1 MB, after %2%3 MB (before %4 MB); %5, %6 a page")
                                  .arg(peak / 1024)
                                  .arg(after >= before ? "+" : "")
                                  .arg((after - before) / 1024)
                                  .arg(before / 1024)
                                  .arg(orv::bench::benchTimeText(ms / 1000))
                                  .arg(orv::bench::benchTimeText(perPage / 1000)),
                              QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("<= 250 MB peak, +20 MB after"));
}
BENCHMARK(PrintAllIconsThroughWindow)
    ->Args({kPrintedEntries / 4, int(PrintTarget::PdfFolder)})
    ->Args({kPrintedEntries, int(PrintTarget::PdfFolder)})
    ->Args({kPrintedEntries, int(PrintTarget::CupsQueue)})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
