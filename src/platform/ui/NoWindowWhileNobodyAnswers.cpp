#include "platform/ui/NoWindowWhileNobodyAnswers.h"

#include "platform/NobodyAnswers.h"
#include "platform/ui/Forms.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace orv {

NoWindowWhileNobodyAnswers::NoWindowWhileNobodyAnswers()
{
    QCoreApplication::instance()->installEventFilter(this);
}

NoWindowWhileNobodyAnswers::~NoWindowWhileNobodyAnswers()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool NoWindowWhileNobodyAnswers::eventFilter(QObject *watched, QEvent *event)
{
    // The window system's own show (a minimised window brought back) comes
    // to a window that is on screen already.
    if (event->type() != QEvent::Show || event->spontaneous() || !watched->isWidgetType())
        return false;
    auto *window = static_cast<QWidget *>(watched);
    if (window->isWindow() && platform::nobodyAnswers())
        keepOffScreen(window);
    return false;
}

void NoWindowWhileNobodyAnswers::keepOffScreen(QWidget *window)
{
    // Qt leaves a window with this attribute off the screen and still runs
    // all that goes with showing it, a modal window's input block too. It
    // stays: the program is ending.
    if (!window->testAttribute(Qt::WA_DontShowOnScreen))
        window->setAttribute(Qt::WA_DontShowOnScreen);
    const bool holdsALoop = window->isModal() || window->windowType() == Qt::Popup;
    if (!holdsALoop) {
        Forms::instance().reportUnseen(window, QStringLiteral("nothing, it goes with the program"));
        return;
    }
    Forms::instance().reportUnseen(window, QStringLiteral("its close box"));
    // Not in here: Qt is still inside the window's show. Shown, if only to
    // Qt, a dialog takes its close as a rejection, a box its escape answer.
    QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
}

} // namespace orv
