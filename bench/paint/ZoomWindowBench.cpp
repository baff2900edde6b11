#include "BenchHome.h"
#include "BusyPicture.h"
#include "designer/ui/DesignControls.h"
#include "paint/ui/picScroll.h"
#include "platform/Canvas.h"
#include "platform/ui/PictureBox.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

// The designer's controls with busy pictures and the zoom window open over
// them, made once for every run.
struct ZoomWindowBench {
    ZoomWindowBench()
    {
        orv::createDesignControls(controls, &owner);
        owner.show();
        for (orv::PictureBox *picture : {controls.picTpictureB, controls.picDPictureB})
            picture->canvas().setPicture(orv::bench::busyPicture(picture->image().size()));
        window = orv::picScroll::showZoomWindow(controls, &owner, {});
        QCoreApplication::processEvents();
    }
    QTemporaryDir dir;
    // The application comes before any widget.
    bool started = (orv::bench::startBenchHome(dir), true);
    QWidget owner;
    orv::DesignControls controls;
    orv::picScroll *window = nullptr;
};

ZoomWindowBench &zoomWindowBench()
{
    static ZoomWindowBench bench;
    return bench;
}

void zoomIn(orv::picScroll &window, bool top)
{
    if (top)
        window.ZoomInTop();
    else
        window.ZoomInBottom();
    QCoreApplication::processEvents(); // until the zoomed picture is on the screen
}

void unzoom(orv::picScroll &window, bool top)
{
    if (top)
        window.UnzoomTop(window.TopZoomed);
    else
        window.UnzoomBottom(window.BottomZoomed);
    window.HideWaitBanner();
    QCoreApplication::processEvents();
}

// A magnifier click on the top (1) or bottom (0) picture at each power item
// (1 to 4: 4x, 8x, 12x, 16x), until the window has painted it.
void BM_ZoomWindowZoomIn(benchmark::State &state)
{
    orv::picScroll &window = *zoomWindowBench().window;
    const bool top = state.range(1) != 0;
    window.mnuZoom_Click(int(state.range(0)));
    for (auto _ : state) {
        zoomIn(window, top);
        state.PauseTiming();
        unzoom(window, top);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ZoomWindowZoomIn)
    ->ArgNames({"power", "top"})
    ->ArgsProduct({{1, 2, 3, 4}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// "Zoom  Normal" on a picture zoomed at each power: it is scaled back into its
// own size and shown again.
void BM_ZoomWindowUnzoom(benchmark::State &state)
{
    orv::picScroll &window = *zoomWindowBench().window;
    const bool top = state.range(1) != 0;
    window.mnuZoom_Click(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        zoomIn(window, top);
        state.ResumeTiming();
        unzoom(window, top);
    }
}
BENCHMARK(BM_ZoomWindowUnzoom)
    ->ArgNames({"power", "top"})
    ->ArgsProduct({{1, 2, 3, 4}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

} // namespace
