#pragma once

#include <QProcess>
#include <QString>
#include <functional>

#include <xcb/xcb.h>

namespace orv::test {

// An X server of a test's own (Xvfb on a display it picks itself, no window
// manager), for what only a real display shows: the hints a window gives the
// window manager, a window closed from outside as Alt+F4 closes it. The
// server ends with the object.
class PrivateXServer {
  public:
    PrivateXServer();
    ~PrivateXServer();
    PrivateXServer(const PrivateXServer &) = delete;
    PrivateXServer &operator=(const PrivateXServer &) = delete;

    // Why the server could not be had (Xvfb missing, or it did not start);
    // empty when it runs.
    const QString &failure() const { return failure_; }
    // What DISPLAY names it: ":<number>".
    const QString &display() const { return display_; }
    // A shown top-level window of that title, or none (XCB_WINDOW_NONE),
    // seen through a connection of this process's own.
    xcb_window_t shownWindow(const QString &title);
    // Whether the window asks to be shown as a splash screen.
    bool isSplash(xcb_window_t window);
    // A shown top-level window that asks to be shown as a splash screen,
    // whatever its title (Qt names an untitled one only in _NET_WM_NAME), or
    // none.
    xcb_window_t shownSplash();
    // Closes the window as a window manager does for Alt+F4.
    void close(xcb_window_t window);

    // What a test of this program run as a client of the server told.
    struct HelperRun {
        bool finished = false; // false: ended for running past its time
        int exitCode = -1;
        QString output;
        // Finished, and its one test passed.
        bool passed() const
        {
            return finished && exitCode == 0 && output.contains(QStringLiteral("[  PASSED  ] 1 test"));
        }
    };
    // Runs this test program's test `name` on the server (Qt's xcb platform)
    // with `environment` added, ended after timeoutMs.
    HelperRun runHelper(const QString &name, const QProcessEnvironment &environment = {}, int timeoutMs = 120000);

  private:
    QString start();
    xcb_window_t firstShownWindow(const std::function<bool(xcb_window_t)> &matches);

    QProcess server_;
    QString display_;
    QString failure_;
    xcb_connection_t *connection_ = nullptr;
};

// What a window manager sends for Alt+F4 or a press on the close box.
void sendWindowManagerClose(xcb_connection_t *connection, xcb_window_t window);

} // namespace orv::test
