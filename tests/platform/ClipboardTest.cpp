#include "platform/Clipboard.h"

#include "support/OpenWatch.h"
#include "support/PrivateXServer.h"
#include "support/TemporaryFolder.h"
#include "support/TestData.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <thread>

#include <poll.h>
#include <sys/stat.h>

namespace orv {
namespace {

// Where the helper finds the picture and the pipe its pasted SVG names:
// the folder is the caller's, so a helper ended for hanging leaves none.
constexpr char kFolderVariable[] = "ORVANTA_TEST_CLIPBOARD_FOLDER";

xcb_atom_t internAtom(xcb_connection_t *connection, const QByteArray &name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(name.size()), name.constData()), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// Another program holding the clipboard: a connection of its own that owns
// CLIPBOARD and gives its one type's bytes to whoever asks, from a thread
// of its own, while Qt's read waits for them.
class ForeignClipboard {
  public:
    ForeignClipboard(const QByteArray &type, const QByteArray &bytes)
        : connection_(xcb_connect(nullptr, nullptr)), bytes_(bytes)
    {
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        window_ = xcb_generate_id(connection_);
        const uint32_t told = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, screen->root_visual, XCB_CW_EVENT_MASK, &told);
        targets_ = internAtom(connection_, "TARGETS");
        type_ = internAtom(connection_, type);
        // The server keeps time in milliseconds, and Qt takes an owner
        // stamped with the millisecond it took the clipboard itself for its
        // own and tells no change: the clipboard is taken once the server's
        // clock has gone past the moment this owner was made.
        const xcb_timestamp_t made = serverTime();
        xcb_timestamp_t taken = made;
        while (taken == made)
            taken = serverTime();
        xcb_set_selection_owner(connection_, window_, internAtom(connection_, "CLIPBOARD"), taken);
        xcb_flush(connection_);
        thread_ = std::thread([this] { serve(); });
    }
    ~ForeignClipboard()
    {
        stop_ = true;
        thread_.join();
        xcb_disconnect(connection_);
    }
    ForeignClipboard(const ForeignClipboard &) = delete;
    ForeignClipboard &operator=(const ForeignClipboard &) = delete;

  private:
    // The server's time now, as the stamp of a change to a property of the
    // window, which is the only event it is sent before it owns anything.
    xcb_timestamp_t serverTime()
    {
        xcb_change_property(connection_, XCB_PROP_MODE_APPEND, window_, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0,
                            nullptr);
        xcb_flush(connection_);
        xcb_timestamp_t time = XCB_CURRENT_TIME;
        while (xcb_generic_event_t *event = xcb_wait_for_event(connection_)) {
            const bool changed = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY;
            if (changed)
                time = reinterpret_cast<xcb_property_notify_event_t *>(event)->time;
            std::free(event);
            if (changed)
                break;
        }
        return time;
    }
    void serve()
    {
        while (!stop_) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(connection_)) {
                if ((event->response_type & 0x7f) == XCB_SELECTION_REQUEST)
                    answer(*reinterpret_cast<xcb_selection_request_event_t *>(event));
                std::free(event);
            }
            pollfd wait{xcb_get_file_descriptor(connection_), POLLIN, 0};
            ::poll(&wait, 1, 20);
        }
    }
    void answer(const xcb_selection_request_event_t &request)
    {
        xcb_atom_t property = request.property == XCB_ATOM_NONE ? request.target : request.property;
        const xcb_atom_t offered[] = {targets_, type_};
        if (request.target == targets_)
            xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, request.requestor, property, XCB_ATOM_ATOM, 32, 2,
                                offered);
        else if (request.target == type_)
            xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, request.requestor, property, type_, 8,
                                uint32_t(bytes_.size()), bytes_.constData());
        else
            property = XCB_ATOM_NONE;
        xcb_selection_notify_event_t told{};
        told.response_type = XCB_SELECTION_NOTIFY;
        told.time = request.time;
        told.requestor = request.requestor;
        told.selection = request.selection;
        told.target = request.target;
        told.property = property;
        xcb_send_event(connection_, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char *>(&told));
        xcb_flush(connection_);
    }

    xcb_connection_t *connection_;
    xcb_window_t window_ = 0;
    xcb_atom_t targets_ = 0;
    xcb_atom_t type_ = 0;
    QByteArray bytes_;
    std::atomic<bool> stop_ = false;
    std::thread thread_;
};

QByteArray svgNaming(const QString &file)
{
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                          "width=\"100\" height=\"50\"><image x=\"0\" y=\"0\" width=\"100\" height=\"50\" "
                          "xlink:href=\"%1\"/></svg>")
        .arg(file)
        .toUtf8();
}

// Makes a change to the clipboard and waits until Qt tells of it, so that
// what is read next is what the change left.
bool toldChange(const std::function<void()> &change)
{
    bool changed = false;
    const QMetaObject::Connection watch =
        QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, [&] { changed = true; });
    change();
    const bool told = QTest::qWaitFor([&] { return changed; }, 10000);
    QObject::disconnect(watch);
    return told;
}

bool near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) < 8 && std::abs(qGreen(a) - qGreen(b)) < 8 && std::abs(qBlue(a) - qBlue(b)) < 8;
}

// Runs in the child on the private X server. Another program's picture is
// pasted when it is one, decoded as the type it is offered under: an SVG
// offered as a picture is no picture, and the files it names stay unread (a
// pipe among them would hang the paste). A picture the program copied itself
// comes back whole.
TEST(ClipboardOnX, Helper)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        GTEST_SKIP() << "run by PicturesOfAnotherProgramAreReadAsTheTypeTheyAreOfferedUnder on its own X server";
    const QDir folder(qEnvironmentVariable(kFolderVariable));
    const QString picture = folder.filePath(QStringLiteral("green.png"));
    QImage blue(40, 20, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    QImage red(3, 2, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QImage none;
    // What another program offers counts as a picture by the type it is
    // offered under: Paste is offered from that, and only the paste reads
    // the bytes (so an SVG offered as PNG is held, but pastes nothing).
    const struct {
        const char *what;
        QByteArray type;
        QByteArray bytes;
        bool held;
        QImage pasted;
    } cases[] = {
        {"PNG", "image/png", test::encodedWithQt(blue, "PNG"), true, blue},
        {"BMP", "image/bmp", test::encodedWithQt(blue, "BMP"), true, blue},
        {"JPEG", "image/jpeg", test::encodedWithQt(blue, "JPEG"), true, blue},
        {"GIF", "image/gif", test::fileContents(test::testDataPath(QStringLiteral("fuzz/picture/red.gif"))), true, red},
        {"SVG offered as PNG", "image/png", svgNaming(picture), true, none},
        {"SVG offered as a Qt image", "application/x-qt-image", svgNaming(picture), false, none},
        {"SVG offered as SVG", "image/svg+xml", svgNaming(picture), false, none},
        {"SVG offered under Qt's name for it", "image/svg", svgNaming(picture), false, none},
        {"plain text", "text/plain", "Disc One", false, none},
        // Last: on a reader that follows it, the paste hangs here.
        {"SVG naming a pipe offered as PNG", "image/png", svgNaming(folder.filePath(QStringLiteral("pipe"))), true,
         none},
    };
    // First: X refuses the clipboard to a copy older than the last owner's.
    SystemClipboard clipboard;
    QImage copied(30, 10, QImage::Format_RGB32);
    copied.fill(Qt::darkRed);
    clipboard.setPicture(copied);
    EXPECT_TRUE(clipboard.holdsPicture());
    EXPECT_EQ(clipboard.picture(), copied);
    for (const auto &c : cases) {
        std::optional<ForeignClipboard> other;
        ASSERT_TRUE(toldChange([&] { other.emplace(c.type, c.bytes); })) << c.what << " was not told taken";
        test::OpenWatch pictureWatch(picture);
        EXPECT_EQ(clipboard.holdsPicture(), c.held) << c.what;
        const QImage pasted = clipboard.picture();
        EXPECT_EQ(pasted.size(), c.pasted.size()) << c.what;
        if (!c.pasted.isNull()) {
            const QPoint middle = c.pasted.rect().center();
            EXPECT_TRUE(!pasted.isNull() && near(pasted.pixel(middle), c.pasted.pixel(middle))) << c.what;
        }
        EXPECT_FALSE(pictureWatch.opened()) << c.what << " read the picture file its SVG names";
        // Told once the next owner has come, the leaving would pass for its
        // coming, and the clipboard would be read while it is empty.
        ASSERT_TRUE(toldChange([&] { other.reset(); })) << c.what << " was not told gone";
    }
}

TEST(ClipboardTest, PicturesOfAnotherProgramAreReadAsTheTypeTheyAreOfferedUnder)
{
    test::TemporaryFolder folder;
    QImage green(100, 50, QImage::Format_RGB32);
    green.fill(Qt::green);
    ASSERT_TRUE(green.save(folder.filePath(QStringLiteral("green.png")), "PNG"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("pipe"))).constData(), 0600), 0);
    test::PrivateXServer x;
    ASSERT_TRUE(x.failure().isEmpty()) << x.failure().toStdString();

    QProcessEnvironment folderNamed;
    folderNamed.insert(QString::fromLatin1(kFolderVariable), folder.path());
    const test::PrivateXServer::HelperRun helper =
        x.runHelper(QStringLiteral("ClipboardOnX.Helper"), folderNamed, 60000);
    EXPECT_TRUE(helper.finished) << "the paste hung: " << helper.output.toStdString();
    EXPECT_TRUE(helper.passed()) << helper.output.toStdString();
}

} // namespace
} // namespace orv
