// What a person waits for at the start: from starting the program's process
// to its main window mapped on the X server, beside a bare Qt window started
// the same way. Needs an X server without a window manager, for example:
//   xvfb-run -a build/bench/bench_shell --benchmark_filter=Start
// StartBesideBareQtWindow starts the two in turn and prints their medians
// and ratio as a BENCHROW line.
// The program starts with a project on its command line (no splash) and the
// machine's own font list; settings, registry and desktop folders are
// temporary.

#include "BenchMedian.h"
#include "BenchRow.h"
#include "LargeSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <poll.h>
#include <utility>
#include <vector>
#include <xcb/xcb.h>

namespace {

constexpr int kMapTimeoutMs = 20000;
const QByteArray kMainWindowTitle = "Orvanta";

// Watches the X server for top-level windows being mapped.
class MapWatcher {
  public:
    MapWatcher() : connection_(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(connection_))
            return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
    }
    ~MapWatcher() { xcb_disconnect(connection_); }
    MapWatcher(const MapWatcher &) = delete;
    MapWatcher &operator=(const MapWatcher &) = delete;

    bool connected() const { return root_ != 0; }

    // True once a window of that title is mapped, false after the timeout.
    bool waitForMapped(const QByteArray &title, int timeoutMs)
    {
        QElapsedTimer waited;
        waited.start();
        pollfd server{xcb_get_file_descriptor(connection_), POLLIN, 0};
        while (waited.elapsed() < timeoutMs) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(connection_)) {
                const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                                    titleOf(reinterpret_cast<xcb_map_notify_event_t *>(event)->window) == title;
                std::free(event);
                if (mapped)
                    return true;
            }
            poll(&server, 1, 2);
        }
        return false;
    }

  private:
    QByteArray titleOf(xcb_window_t window)
    {
        const xcb_get_property_cookie_t cookie =
            xcb_get_property(connection_, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 64);
        xcb_get_property_reply_t *reply = xcb_get_property_reply(connection_, cookie, nullptr);
        if (!reply)
            return {};
        const QByteArray title(static_cast<const char *>(xcb_get_property_value(reply)),
                               xcb_get_property_value_length(reply));
        std::free(reply);
        return title;
    }

    xcb_connection_t *connection_;
    xcb_window_t root_ = 0;
};

QCoreApplication &application()
{
    static int argc = 1;
    static char name[] = "bench_shell";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// Milliseconds from the process start to a window of the main window's
// title mapped; negative when none was mapped in time.
double startToMappedMs(MapWatcher &watcher, const QString &program, const QStringList &arguments,
                       const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    const bool mapped = watcher.waitForMapped(kMainWindowTitle, kMapTimeoutMs);
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    process.kill();
    process.waitForFinished();
    return mapped ? ms : -1;
}

// Starts program once an iteration and times it until its window is mapped.
void timeStartToMapped(benchmark::State &state, const QString &program, const QStringList &arguments,
                       const QProcessEnvironment &environment)
{
    MapWatcher watcher;
    if (!watcher.connected()) {
        state.SkipWithError("needs an X server: run it under xvfb-run");
        return;
    }
    for (auto _ : state) {
        const double ms = startToMappedMs(watcher, program, arguments, environment);
        if (ms < 0) {
            state.SkipWithError("the window was not mapped");
            return;
        }
        state.SetIterationTime(ms / 1000);
    }
}

// The program's start: a temporary home with settings that show no tip of
// the day (and any more settings given), its own runtime folder, and a
// project on the command line.
struct ProgramStart {
    explicit ProgramStart(const QByteArray &moreSettings = {})
    {
        QFile settings(dir.filePath(QStringLiteral("settings.ini")));
        settings.open(QIODevice::WriteOnly);
        settings.write("[CColors]\nsTips=0\n"); // no tip of the day over the window
        settings.write(moreSettings);
        settings.close();
        environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ORVANTA_HOME"), dir.filePath(QStringLiteral("home")));
        environment.insert(QStringLiteral("ORVANTA_SETTINGS"), settings.fileName());
        environment.insert(QStringLiteral("ORVANTA_REGISTRY"), dir.filePath(QStringLiteral("registry.ini")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        // The desktop's session bus is found through the runtime folder, which
        // is replaced below: the program meets the same bus as the reference.
        const QString userBus = environment.value(QStringLiteral("XDG_RUNTIME_DIR")) + QStringLiteral("/bus");
        if (!environment.contains(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")) &&
            environment.contains(QStringLiteral("XDG_RUNTIME_DIR")) && QFileInfo::exists(userBus))
            environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + userBus);
        // A copy of the program already running elsewhere must not end this one at once.
        const QString runtime = dir.filePath(QStringLiteral("run"));
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        program = application().applicationDirPath() + QStringLiteral("/../src/orvanta");
        arguments = {writeProject()};
    }

    // A case project of the panels' sizes, as the user saved it.
    QString writeProject() const
    {
        const QString folder = dir.filePath(QStringLiteral("designs"));
        QDir().mkpath(folder);
        const struct {
            const char *name;
            QSize size;
        } panels[] = {{"CasT_Rock.ovp", {270, 270}}, {"CasB_Rock.ovp", {263, 301}}, {"CasE_Rock.ovp", {263, 22}}};
        QByteArray project = "[QLN_FILE]\r\ncrums1=\" Rock \"\r\ncrums2=Arial\r\ncrums14=1\r\n";
        int key = 18;
        for (const auto &panel : panels) {
            QImage picture(panel.size, QImage::Format_RGB32);
            picture.fill(QColor(20, 33, 61));
            const QString path = folder + QLatin1Char('/') + QLatin1String(panel.name);
            picture.save(path, "BMP");
            project += "crums" + QByteArray::number(key++) + '=' + path.toUtf8() + "\r\n";
        }
        QFile file(folder + QStringLiteral("/Rock.QLN"));
        file.open(QIODevice::WriteOnly);
        file.write(project);
        return file.fileName();
    }
    QTemporaryDir dir;
    QProcessEnvironment environment;
    QString program;
    QStringList arguments;
};

// The bare Qt window: bench/reference/BareMainWindow.cpp, built beside this
// benchmark, with the menu bar, line edit and labels a main window shows.
struct BareStart {
    BareStart()
    {
        environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        program = application().applicationDirPath() + QStringLiteral("/bench_bare_window");
    }
    QProcessEnvironment environment;
    QString program;
    QStringList arguments;
};

void ProgramStartToMainWindowMapped(benchmark::State &state)
{
    const ProgramStart start;
    timeStartToMapped(state, start.program, start.arguments, start.environment);
}
BENCHMARK(ProgramStartToMainWindowMapped)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BareQtWindowStartToMapped(benchmark::State &state)
{
    const BareStart start;
    timeStartToMapped(state, start.program, {}, start.environment);
}
BENCHMARK(BareQtWindowStartToMapped)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// A start and its reference started in turn, so both meet the same machine
// load; gives their medians in milliseconds, nothing when a window was not
// mapped (the run is then skipped). The medians' ratio is the comparison.
template <typename Start, typename Reference>
std::optional<std::pair<double, double>> mediansInTurn(benchmark::State &state, const Start &ours,
                                                       const Reference &reference)
{
    MapWatcher watcher;
    if (!watcher.connected()) {
        state.SkipWithError("needs an X server: run it under xvfb-run");
        return std::nullopt;
    }
    std::vector<double> oursMs, referenceMs;
    for (auto _ : state) {
        const double program = startToMappedMs(watcher, ours.program, ours.arguments, ours.environment);
        const double other = startToMappedMs(watcher, reference.program, reference.arguments, reference.environment);
        if (program < 0 || other < 0) {
            state.SkipWithError("the window was not mapped");
            return std::nullopt;
        }
        oursMs.push_back(program);
        referenceMs.push_back(other);
        state.SetIterationTime(program / 1000);
    }
    const double oursMedian = orv::bench::median(oursMs), referenceMedian = orv::bench::median(referenceMs);
    state.counters["ours_median_ms"] = oursMedian;
    state.counters["reference_median_ms"] = referenceMedian;
    state.counters["ratio"] = oursMedian / referenceMedian;
    return std::pair(oursMedian, referenceMedian);
}

void StartBesideBareQtWindow(benchmark::State &state)
{
    if (const auto ms = mediansInTurn(state, ProgramStart(), BareStart()))
        orv::bench::printRatioRow(QStringLiteral("Start to main window with a project on the command line"),
                                  ms->first / 1000, ms->second / 1000,
                                  QStringLiteral("bare Qt window: eight menus, a line edit, labels"), 1.25);
}
BENCHMARK(StartBesideBareQtWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(21);

// Reading a settings file of 100,000 keys may make the start at most twice
// as long as an ordinary one.
void StartWithLargeSettingsBesideOrdinaryStart(benchmark::State &state)
{
    constexpr qint64 kKeys = 100000;
    if (const auto ms = mediansInTurn(state, ProgramStart(orv::bench::largeSettingsText(kKeys)), ProgramStart()))
        orv::bench::printRatioRow(QStringLiteral("Start with a settings file of 100,000 keys"), ms->first / 1000,
                                  ms->second / 1000, QStringLiteral("ordinary start"), 2);
}
BENCHMARK(StartWithLargeSettingsBesideOrdinaryStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(21);

} // namespace
