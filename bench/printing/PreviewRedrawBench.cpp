#include "platform/Canvas.h"
#include "platform/ImageSurface.h"
#include "platform/Platform.h"
#include "platform/Printer.h"
#include "platform/ui/DesktopPlatform.h"
#include "printing/PreviewPage.h"
#include "printing/PreviewRulers.h"
#include "printing/PrintDesign.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QApplication &previewBenchApplication()
{
    static int argc = 1;
    static char name[] = "bench_printing";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

QImage previewBenchPicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 5 + y) % 256, (x * y) % 256, (x ^ y) % 256));
    return image;
}

// One redraw of the preview's both-panels view as the View menu makes it:
// the fit, the panels, the printable area and both rulers in inches.
void PreviewBothPanelsRedraw(benchmark::State &state)
{
    previewBenchApplication();
    QTemporaryDir dir;
    qputenv("ORVANTA_HOME", dir.filePath(QStringLiteral("home")).toUtf8());
    qputenv("ORVANTA_SETTINGS", dir.filePath(QStringLiteral("settings.ini")).toUtf8());
    qputenv("ORVANTA_REGISTRY", dir.filePath(QStringLiteral("registry.ini")).toUtf8());
    qputenv("ORVANTA_PRINT_PDF", dir.filePath(QStringLiteral("pdf")).toUtf8());
    orv::installDesktopPlatform();
    orv::PrintDesign design;
    design.topPicture = previewBenchPicture(QSize(270, 270));
    design.bottomPicture = previewBenchPicture(QSize(263, 301));
    design.upperStrip = design.lowerStrip = previewBenchPicture(QSize(263, 22));
    design.topExists = design.bottomExists = true;
    design.title = QStringLiteral(" Master CD ");
    design.fontName = QStringLiteral("Liberation Sans");
    design.bold = QStringLiteral("True");
    design.italic = QStringLiteral("False");
    design.size = QStringLiteral("14");
    design.alignment = orv::TitleAlignment::Center;
    design.background = orv::TitleBackground::Transparent;

    orv::Printer &printer = orv::platform::printer();
    const QSizeF pageSize(printer.width(), printer.height());
    const orv::PageFit fit = orv::fitPage(orv::kPreviewBoxTwips, pageSize);
    orv::Canvas page(std::make_unique<orv::ImageSurface>((fit.box / 15).toSize()));
    orv::Canvas across(std::make_unique<orv::ImageSurface>(QSize(446, 27)));
    orv::Canvas down(std::make_unique<orv::ImageSurface>(QSize(27, 335)));
    for (auto _ : state) {
        const orv::PageFit f = orv::fitPage(orv::kPreviewBoxTwips, pageSize);
        page.cls();
        page.setScale(QPointF(0, 0), QPointF(pageSize.width(), pageSize.height()));
        orv::DrawBothPanels(page, design, f.f, QPointF(printer.offsetLeft(), printer.offsetTop()));
        orv::DrawPrintableArea(page, orv::measurePrintableArea(printer));
        across.cls();
        down.cls();
        across.setScale(QPointF(0, 0), QPointF(pageSize.width() + orv::kRulerOverrun, orv::kRulerThickness));
        down.setScale(QPointF(0, 0), QPointF(orv::kRulerThickness, pageSize.height() + orv::kRulerOverrun));
        const auto unit = orv::RulerUnit::Inches;
        orv::drawRuler(across, orv::RulerAxis::Horizontal,
                       orv::rulerDrawing(unit, orv::RulerAxis::Horizontal, orv::rulerCount(pageSize.width())));
        orv::drawRuler(down, orv::RulerAxis::Vertical,
                       orv::rulerDrawing(unit, orv::RulerAxis::Vertical, orv::rulerCount(pageSize.height())));
        benchmark::DoNotOptimize(page.point(QPointF(100, 100)));
    }
}
BENCHMARK(PreviewBothPanelsRedraw)->Unit(benchmark::kMillisecond);

} // namespace
