#include "platform/Canvas.h"
#include "platform/ImageSurface.h"
#include "platform/PdfPrintBackEnd.h"
#include "platform/Platform.h"
#include "platform/Printer.h"
#include "platform/Settings.h"
#include "platform/ui/DesktopPlatform.h"
#include "printing/InsertSetPrint.h"
#include "printing/PrintDesign.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QApplication &application()
{
    static int argc = 1;
    static char name[] = "bench_printing";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

// A picture with something in every pixel, as a scanned cover has, so that
// the PDF's size is that of real pictures.
QImage busyPicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7 + y * 3) % 256, (x * y) % 256, (x ^ y) % 256));
    return image;
}

class BenchPrintHost : public orv::PrintCommandHost {
  public:
    BenchPrintHost() : box_(std::make_unique<orv::ImageSurface>(QSize(271, 21)))
    {
        design_.topPicture = busyPicture(QSize(270, 270));
        design_.bottomPicture = busyPicture(QSize(263, 301));
        design_.upperStrip = design_.lowerStrip = busyPicture(QSize(263, 22));
        design_.topExists = design_.bottomExists = design_.stripsHavePictures = true;
        design_.titleText = design_.title = QStringLiteral(" Master CD ");
        design_.fontName = QStringLiteral("Liberation Sans");
        design_.bold = QStringLiteral("True");
        design_.italic = QStringLiteral("False");
        design_.size = QStringLiteral("14");
        design_.alignment = orv::TitleAlignment::Center;
        design_.background = orv::TitleBackground::Transparent;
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
    application();
    QTemporaryDir dir;
    qputenv("ORVANTA_HOME", dir.filePath(QStringLiteral("home")).toUtf8());
    qputenv("ORVANTA_SETTINGS", dir.filePath(QStringLiteral("settings.ini")).toUtf8());
    qputenv("ORVANTA_REGISTRY", dir.filePath(QStringLiteral("registry.ini")).toUtf8());
    qputenv("ORVANTA_PRINT_PDF", dir.filePath(QStringLiteral("pdf")).toUtf8());
    orv::installDesktopPlatform();
    orv::platform::settings().save(QStringLiteral("CColors"), QStringLiteral("Rend"),
                                   state.range(0) ? QStringLiteral("True") : QStringLiteral("False"));
    BenchPrintHost host;
    for (auto _ : state)
        orv::asPrtunld(host);
    const auto &backEnd = static_cast<orv::PdfPrintBackEnd &>(orv::platform::printer().backEnd());
    state.counters["pdf_bytes"] = double(QFileInfo(backEnd.lastFile()).size());
}
BENCHMARK(InsertSetIntoPdf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
