/*
 * Starts Xvfb as a child that ends with this process, reads the display number it writes once
 * ready, and later reaches that display in two ways. A single xcb connection, opened on the first
 * window lookup and closed before the server is stopped, finds shown top-level windows by title or
 * splash type and sends them a window manager's close. runHelper instead runs this same test
 * program, filtered to one test, as a client of the display. isSplash and close need that
 * connection: before any lookup they give false or do nothing.
 */
#include "support/PrivateXServer.h"

#include "support/EndWithThisProcess.h"
#include "support/StopProcess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStandardPaths>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace orv::test {
namespace {

// How long start waits in all for Xvfb to name its display.
constexpr int kXServerStartMs = 30000;

// libxcb hands out each reply in memory the caller frees with free; this deleter lets a unique_ptr
// do it on every return path.
struct FreeReply {
    void operator()(void *reply) const { std::free(reply); }
};
template <typename Reply> using ReplyOf = std::unique_ptr<Reply, FreeReply>;

// Asks with only-if-exists off, so the server makes the atom when it has none; a failed reply
// gives XCB_ATOM_NONE. Each call is a round trip to the server.
xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const ReplyOf<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// WM_NAME of any type, at most 1024 units of four bytes (4096 bytes), read as UTF-8; no reply
// gives an empty title.
QString windowTitle(xcb_connection_t *connection, xcb_window_t window)
{
    const ReplyOf<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
        nullptr));
    if (!reply)
        return {};
    return QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(reply.get())),
                             xcb_get_property_value_length(reply.get()));
}

bool isShown(xcb_connection_t *connection, xcb_window_t window)
{
    const ReplyOf<xcb_get_window_attributes_reply_t> reply(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr));
    // Viewable means mapped, with every ancestor mapped too.
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

} // namespace

PrivateXServer::PrivateXServer()
{
    endWithThisProcess(server_);
    failure_ = start();
}

PrivateXServer::~PrivateXServer()
{
    if (connection_)
        xcb_disconnect(connection_);
    // The connection goes first, while the server it talks to still runs.
    stopProcess(server_);
}

QString PrivateXServer::start()
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        return QStringLiteral("no Xvfb (package xvfb)");
    // The server picks a free display itself and names it once it is ready.
    // Its clients reach it through the abstract socket alone: a socket file
    // would need /tmp/.X11-unix, which the server makes and leaves behind.
    server_.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                         QStringLiteral("tcp"), QStringLiteral("-nolisten"), QStringLiteral("unix"),
                         QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x1024x24")});
    if (!server_.waitForStarted(5000))
        return QStringLiteral("Xvfb did not start: ") + server_.errorString();
    QByteArray named;
    QElapsedTimer waited;
    waited.start();
    // A loaded machine may take seconds before the server says anything: a
    // quiet second is no failure, only the server ending or the whole wait.
    while (!named.contains('\n') && waited.elapsed() < kXServerStartMs && server_.state() == QProcess::Running) {
        server_.waitForReadyRead(1000);
        named += server_.readAllStandardOutput();
    }
    // Display 1 arrives as "1\n", which gives ":1"; nothing read, as when the server ended or the
    // wait ran out, fails toInt and so gives the failure text.
    bool ok = false;
    const int number = named.trimmed().toInt(&ok);
    if (!ok)
        return QStringLiteral("the X server named no display");
    display_ = QStringLiteral(":%1").arg(number);
    return {};
}

xcb_window_t PrivateXServer::shownWindow(const QString &title)
{
    // Matches WM_NAME exactly; a title set only in _NET_WM_NAME is not found this way.
    return firstShownWindow([&](xcb_window_t window) { return windowTitle(connection_, window) == title; });
}

xcb_window_t PrivateXServer::shownSplash()
{
    return firstShownWindow([&](xcb_window_t window) { return isSplash(window); });
}

xcb_window_t PrivateXServer::firstShownWindow(const std::function<bool(xcb_window_t)> &matches)
{
    if (!connection_) {
        connection_ = xcb_connect(display_.toLocal8Bit().constData(), nullptr);
        // A failed connection is still kept, so later lookups go straight on to the query with it.
        if (xcb_connection_has_error(connection_))
            return XCB_WINDOW_NONE;
    }
    // The first screen's root: with no window manager, top-level windows are its direct children.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const ReplyOf<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root), nullptr));
    if (!tree)
        return XCB_WINDOW_NONE;
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    // QueryTree lists children from the bottom of the stacking order up, so the lowest shown match
    // wins; the test runs before isShown, saving that round trip for windows that do not match.
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i)
        if (matches(children[i]) && isShown(connection_, children[i]))
            return children[i];
    return XCB_WINDOW_NONE;
}

bool PrivateXServer::isSplash(xcb_window_t window)
{
    if (!connection_)
        return false;
    // A property of another type than ATOM comes back with no value, which finds nothing and gives
    // false.
    const ReplyOf<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 0, window, atom(connection_, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 0, 32),
        nullptr));
    if (!reply)
        return false;
    const auto *types = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    const xcb_atom_t splash = atom(connection_, "_NET_WM_WINDOW_TYPE_SPLASH");
    // The value length is in bytes: two atoms are 8 bytes, so 8 / 4 gives two entries to search.
    return std::find(types, types + xcb_get_property_value_length(reply.get()) / 4, splash) !=
           types + xcb_get_property_value_length(reply.get()) / 4;
}

void PrivateXServer::close(xcb_window_t window)
{
    if (connection_)
        sendWindowManagerClose(connection_, window);
}

PrivateXServer::HelperRun PrivateXServer::runHelper(const QString &name, const QProcessEnvironment &environment,
                                                    int timeoutMs)
{
    QProcess helper;
    endWithThisProcess(helper);
    // Later inserts win: the caller's variables override the system's, and DISPLAY and
    // ORVANTA_TEST_PLATFORM override both.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(environment);
    env.insert(QStringLiteral("DISPLAY"), display_);
    env.insert(QStringLiteral("ORVANTA_TEST_PLATFORM"), QStringLiteral("xcb"));
    helper.setProcessEnvironment(env);
    helper.setProcessChannelMode(QProcess::MergedChannels);
    helper.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + name});
    HelperRun run;
    // A helper that never started leaves finished false and exitCode -1, with the error as its
    // output.
    if (!helper.waitForStarted(5000)) {
        run.output = helper.errorString();
        return run;
    }
    run.finished = helper.waitForFinished(timeoutMs);
    // Killed after its time; the wait lets its exit code and output be read, and finished stays
    // false, so passed() is false.
    if (!run.finished) {
        helper.kill();
        helper.waitForFinished(5000);
    }
    run.exitCode = helper.exitCode();
    run.output = QString::fromLocal8Bit(helper.readAll());
    return run;
}

void sendWindowManagerClose(xcb_connection_t *connection, xcb_window_t window)
{
    // An ICCCM close: a ClientMessage of type WM_PROTOCOLS whose first datum is WM_DELETE_WINDOW
    // and whose second is a time.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom(connection, "WM_PROTOCOLS");
    message.data.data32[0] = atom(connection, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // An empty event mask sends the event to the client that made the window, without propagation;
    // the flush sends it at once rather than with the next request.
    xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
}

} // namespace orv::test
