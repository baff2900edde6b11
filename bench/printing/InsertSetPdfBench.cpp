/*
 * Times the unattended print of the insert set into a PDF file through a host that supplies a busy
 * design with pictured strips, a 271 x 21 status surface and a grey window colour, then reports
 * the size of the last file the PDF back end wrote.
 */
#include "PrintBenchSetUp.h"
#include "platform/Canvas.h"
#include "platform/ImageSurface.h"
#include "platform/PdfPrintBackEnd.h"
#include "platform/Platform.h"
#include "platform/Printer.h"
#include "platform/Settings.h"
#include "printing/InsertSetPrint.h"
#include "printing/PrintDesign.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

class BenchPrintHost : public orv::PrintCommandHost {
  public:
    BenchPrintHost() : design_(orv::bench::busyDesign()), box_(std::make_unique<orv::ImageSurface>(QSize(271, 21)))
    {
        design_.stripsHavePictures = true;
        design_.upperTitleHeight = design_.lowerTitleHeight = 270;
    }
    orv::PrintDesign printDesign() override { return design_; }
    orv::Canvas &statusBox() override { return box_; }
    orv::BgrColor windowBackColor() override { return orv::BgrColor(0xC0C0C0); }

  private:
    orv::PrintDesign design_;
    orv::Canvas box_;
};

// The unattended print of the insert set into a PDF file, with Render
// printing off (0) and on (1); the counter is the file's size.
void InsertSetIntoPdf(benchmark::State &state)
{
    QTemporaryDir dir;
    orv::bench::startPrintBench(dir);
    // "Rend" under "CColors" is stored as "True" when the argument is 1 and "False" when it is 0,
    // before the host is built and the print runs.
    orv::platform::settings().save(QStringLiteral("CColors"), QStringLiteral("Rend"),
                                   state.range(0) ? QStringLiteral("True") : QStringLiteral("False"));
    BenchPrintHost host;
    for (auto _ : state)
        orv::asPrtunld(host);
    // The cast relies on startPrintBench having sent every print job to a PDF file.
    const auto &backEnd = static_cast<orv::PdfPrintBackEnd &>(orv::platform::printer().backEnd());
    state.counters["pdf_bytes"] = double(QFileInfo(backEnd.lastFile()).size());
}
// A fixed ten prints per argument.
BENCHMARK(InsertSetIntoPdf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
