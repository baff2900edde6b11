/*
 * Times one full redraw of the print preview's both-panels view. The page canvas is sized once
 * from the printer's page fit; each iteration then recomputes the fit, clears and rescales the
 * page and both rulers, and draws the panels, the printable area and inch rulers, as the View menu
 * does.
 */
#include "PrintBenchSetUp.h"
#include "platform/Canvas.h"
#include "platform/ImageSurface.h"
#include "platform/Platform.h"
#include "platform/Printer.h"
#include "printing/PreviewPage.h"
#include "printing/PreviewRulers.h"
#include "printing/PrintDesign.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// One redraw of the preview's both-panels view as the View menu makes it:
// the fit, the panels, the printable area and both rulers in inches.
void PreviewBothPanelsRedraw(benchmark::State &state)
{
    QTemporaryDir dir;
    orv::bench::startPrintBench(dir);
    const orv::PrintDesign design = orv::bench::busyDesign();

    orv::Printer &printer = orv::platform::printer();
    const QSizeF pageSize(printer.width(), printer.height());
    const orv::PageFit fit = orv::fitPage(orv::kPreviewBoxTwips, pageSize);
    // The fitted box is divided by 15 to give the page surface's pixel size.
    orv::Canvas page(std::make_unique<orv::ImageSurface>((fit.box / 15).toSize()));
    orv::Canvas across(std::make_unique<orv::ImageSurface>(QSize(446, 27)));
    orv::Canvas down(std::make_unique<orv::ImageSurface>(QSize(27, 335)));
    for (auto _ : state) {
        // The fit is recomputed inside the loop because it is part of the redraw being timed.
        const orv::PageFit f = orv::fitPage(orv::kPreviewBoxTwips, pageSize);
        page.cls();
        // Maps the canvas onto the printer's page size so the panels are drawn in the page's own
        // units.
        page.setScale(QPointF(0, 0), QPointF(pageSize.width(), pageSize.height()));
        orv::DrawBothPanels(page, design, f.f, QPointF(printer.offsetLeft(), printer.offsetTop()));
        orv::DrawPrintableArea(page, orv::measurePrintableArea(printer));
        across.cls();
        down.cls();
        // The rulers reach kRulerOverrun past the page's edge along their length.
        across.setScale(QPointF(0, 0), QPointF(pageSize.width() + orv::kRulerOverrun, orv::kRulerThickness));
        down.setScale(QPointF(0, 0), QPointF(orv::kRulerThickness, pageSize.height() + orv::kRulerOverrun));
        const auto unit = orv::RulerUnit::Inches;
        orv::drawRuler(across, orv::RulerAxis::Horizontal,
                       orv::rulerDrawing(unit, orv::RulerAxis::Horizontal, orv::rulerCount(pageSize.width())));
        orv::drawRuler(down, orv::RulerAxis::Vertical,
                       orv::rulerDrawing(unit, orv::RulerAxis::Vertical, orv::rulerCount(pageSize.height())));
        // Reading a pixel back keeps the drawing from being optimized away.
        benchmark::DoNotOptimize(page.point(QPointF(100, 100)));
    }
}
BENCHMARK(PreviewBothPanelsRedraw)->Unit(benchmark::kMillisecond);

} // namespace
