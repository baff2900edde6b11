#include "BenchHome.h"
#include "BenchRow.h"
#include "BusyPicture.h"
#include "designer/PaintTools.h"
#include "designer/ui/DesignControls.h"
#include "paint/ui/picScroll.h"
#include "platform/Canvas.h"
#include "platform/ui/Forms.h"
#include "platform/ui/PictureBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QToolButton>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int kFirstZoomMagnifierButton = 24;

void sendFirstZoomMouse(QWidget *widget, QEvent::Type type, QPoint at)
{
    const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), changed, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A fresh designer with busy pictures and a freshly opened zoom window, the
// magnifier chosen at the given power and the pointer over the picture: the
// state in which a user makes the first zoom after the start.
struct FreshZoomWindow {
    explicit FreshZoomWindow(int power)
    {
        orv::createDesignControls(controls, &owner);
        owner.show();
        for (orv::PictureBox *picture : {controls.picTpictureB, controls.picDPictureB})
            picture->canvas().setPicture(orv::bench::busyPicture(picture->image().size()));
        window = orv::picScroll::showZoomWindow(controls, &owner, {});
        QCoreApplication::processEvents();
        window->ImageBttun[kFirstZoomMagnifierButton]->click();
        window->mnuZoom_Click(power);
    }
    ~FreshZoomWindow()
    {
        window->close();
        orv::Forms::instance().discardAll();
        orv::paintToolState() = orv::PaintToolState{};
    }
    // The magnifier's press as a user makes it, until the window has painted the zoomed picture.
    double zoomMilliseconds(bool top)
    {
        orv::PictureBox *picture = top ? window->srZoomedToppic : window->srZoomedBotpic;
        const QPoint at(100, 100);
        sendFirstZoomMouse(picture, QEvent::MouseMove, at - QPoint(1, 1));
        sendFirstZoomMouse(picture, QEvent::MouseMove, at);
        QCoreApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        sendFirstZoomMouse(picture, QEvent::MouseButtonPress, at);
        sendFirstZoomMouse(picture, QEvent::MouseButtonRelease, at);
        window->repaint();
        QCoreApplication::processEvents();
        return double(clock.nsecsElapsed()) / 1e6;
    }
    QWidget owner;
    orv::DesignControls controls;
    orv::picScroll *window = nullptr;
};

QTemporaryDir &firstZoomHome()
{
    static QTemporaryDir dir;
    static const bool started = (orv::bench::startBenchHome(dir), true);
    (void)started;
    return dir;
}

// The first zoom of a freshly opened window at each power (1 to 4: 4x, 8x,
// 12x, 16x) on the top (1) or bottom (0) picture. Each run opens a new window,
// so every timed press is a window's first; the first run of the process is
// the first zoom after the start. The 16x row is compared with its budget.
void BM_ZoomWindowFirstZoom(benchmark::State &state)
{
    firstZoomHome();
    const int power = int(state.range(0));
    const bool top = state.range(1) != 0;
    std::vector<double> times;
    for (auto _ : state) {
        state.PauseTiming();
        auto fresh = std::make_unique<FreshZoomWindow>(power);
        state.ResumeTiming();
        const double ms = fresh->zoomMilliseconds(top);
        state.SetIterationTime(ms / 1000);
        times.push_back(ms);
        state.PauseTiming();
        fresh.reset();
        state.ResumeTiming();
    }
    const double slowest = *std::max_element(times.begin(), times.end());
    state.counters["slowest_ms"] = slowest;
    static bool firstRow = true;
    if (power == 4 && !top && std::exchange(firstRow, false))
        orv::bench::printBudgetRow(QStringLiteral("First zoom to 16x after start"), slowest / 1000, 0.1);
}
BENCHMARK(BM_ZoomWindowFirstZoom)
    ->ArgNames({"power", "top"})
    ->ArgsProduct({{4, 3, 2, 1}, {0, 1}})
    ->UseManualTime()
    ->Iterations(8)
    ->Unit(benchmark::kMillisecond);

} // namespace
