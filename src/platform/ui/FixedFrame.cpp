#include "platform/ui/FixedFrame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>

namespace orv {
namespace {

// The Motif window manager hints: flags, functions, decorations, input mode, status.
constexpr uint32_t kMotifHasFunctions = 1, kMotifHasDecorations = 2;
constexpr uint32_t kMotifFunctionMove = 4, kMotifFunctionClose = 32;
constexpr uint32_t kMotifDecorBorder = 2, kMotifDecorTitle = 8, kMotifDecorMenu = 16;

void writeFixedFrameHints(QWidget *window)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || !window->internalWinId())
        return;
    xcb_connection_t *connection = x11->connection();
    static const char name[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
    if (!atom)
        return;
    const bool closeBox = window->windowFlags().testFlag(Qt::WindowCloseButtonHint);
    const uint32_t hints[5] = {kMotifHasFunctions | kMotifHasDecorations,
                               kMotifFunctionMove | (closeBox ? kMotifFunctionClose : 0),
                               kMotifDecorBorder | kMotifDecorTitle | (closeBox ? kMotifDecorMenu : 0), 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window->internalWinId()), atom->atom,
                        atom->atom, 32, 5, hints);
    xcb_flush(connection);
    std::free(atom);
}

// The native window exists when the show event comes, and it is not mapped
// yet: the window manager reads the hints as it frames the window.
class FixedFrameKeeper : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != parent())
            return false;
        auto *window = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::Show)
            writeFixedFrameHints(window);
        // The program's own close() is not spontaneous and still closes it.
        if (event->type() == QEvent::Close && event->spontaneous() &&
            !window->windowFlags().testFlag(Qt::WindowCloseButtonHint)) {
            event->ignore();
            return true;
        }
        return false;
    }
};

} // namespace

void keepFixedFrame(QWidget *window)
{
    window->installEventFilter(new FixedFrameKeeper(window));
}

} // namespace orv
