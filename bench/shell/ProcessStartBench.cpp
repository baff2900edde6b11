// What a person waits for at the start: from starting the program's process
// to its main window mapped on the X server, beside a bare Qt window started
// the same way. Needs an X server without a window manager, for example:
//   xvfb-run -a build/bench/bench_shell --benchmark_filter=Start
// The program starts with a project on its command line (no splash) and the
// machine's own font list; settings, registry and desktop folders are
// temporary.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <poll.h>
#include <xcb/xcb.h>

namespace {

constexpr int kMapTimeoutMs = 20000;
const QByteArray kMainWindowTitle = "Orvanta";

// Started with this variable set, the benchmark program is itself the bare
// Qt window: one top-level window of the main window's size and title.
const char kBareWindowVariable[] = "ORVANTA_BENCH_BARE_WINDOW";
[[maybe_unused]] const bool bareWindowRun = [] {
    if (!qEnvironmentVariableIsSet(kBareWindowVariable))
        return false;
    int argc = 1;
    char name[] = "bare";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QString::fromLatin1(kMainWindowTitle));
    window.resize(632, 427);
    window.show();
    std::exit(app.exec());
}();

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
        QProcess process;
        process.setProcessEnvironment(environment);
        QElapsedTimer clock;
        clock.start();
        process.start(program, arguments);
        const bool mapped = watcher.waitForMapped(kMainWindowTitle, kMapTimeoutMs);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        process.kill();
        process.waitForFinished();
        if (!mapped) {
            state.SkipWithError("the window was not mapped");
            return;
        }
    }
}

void ProgramStartToMainWindowMapped(benchmark::State &state)
{
    QCoreApplication &app = application();
    QTemporaryDir dir;
    QFile settings(dir.filePath(QStringLiteral("settings.ini")));
    settings.open(QIODevice::WriteOnly);
    settings.write("[CColors]\nsTips=0\n"); // no tip of the day over the window
    settings.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ORVANTA_HOME"), dir.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("ORVANTA_SETTINGS"), settings.fileName());
    environment.insert(QStringLiteral("ORVANTA_REGISTRY"), dir.filePath(QStringLiteral("registry.ini")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // A copy of the program already running elsewhere must not end this one at once.
    const QString runtime = dir.filePath(QStringLiteral("run"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    const QString program = app.applicationDirPath() + QStringLiteral("/../src/orvanta");
    timeStartToMapped(state, program, {dir.filePath(QStringLiteral("rock.QLN"))}, environment);
}
BENCHMARK(ProgramStartToMainWindowMapped)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BareQtWindowStartToMapped(benchmark::State &state)
{
    QCoreApplication &app = application();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kBareWindowVariable), QStringLiteral("1"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    timeStartToMapped(state, app.applicationFilePath(), {}, environment);
}
BENCHMARK(BareQtWindowStartToMapped)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
