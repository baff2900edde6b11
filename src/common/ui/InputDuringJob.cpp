#include "common/ui/InputDuringJob.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWindow>

namespace orv {
namespace {

bool isPersonsInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::NativeGesture:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop:
    case QEvent::ToolTip:
    case QEvent::WhatsThis:
        return true;
    default:
        return false;
    }
}

class InputDrop final : public QObject {
  public:
    InputDrop(QWidget *window, std::function<void()> stop) : window_(window), stop_(std::move(stop)) {}

  protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Taken as the focus's own key, so that no shortcut acts on it;
            // the key itself then comes and is dropped.
            event->accept();
            return true;
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && inJobWindow(receiver) && stop_)
                stop_();
            return true;
        case QEvent::Close:
            // A close box; the program's own closing goes on.
            if (!event->spontaneous())
                return false;
            event->ignore();
            return true;
        default:
            return isPersonsInput(event->type());
        }
    }

  private:
    // Key events come to the window first, then to its focus.
    bool inJobWindow(QObject *receiver) const
    {
        if (!window_)
            return false;
        if (auto *widget = qobject_cast<QWidget *>(receiver))
            return widget->window() == window_;
        return receiver == window_->windowHandle();
    }

    QPointer<QWidget> window_;
    std::function<void()> stop_;
};

} // namespace

InputDuringJob::InputDuringJob(QWidget *window, std::function<void()> stop)
    : filter_(std::make_unique<InputDrop>(window, std::move(stop)))
{
    qApp->installEventFilter(filter_.get());
}

// What came in during the job's last stretch is taken before the job is
// over, so that none of it is left to act on the windows after it.
InputDuringJob::~InputDuringJob()
{
    serveEvents();
}

void InputDuringJob::serveEvents()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
}

} // namespace orv
