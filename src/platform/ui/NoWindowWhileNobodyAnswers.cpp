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

void NoWindowWhileNobodyAnswers::setOffScreen(QWidget *window)
{
    // Set on a window already shown, the attribute makes Qt hide the window
    // and show it again, and the show under way shows it once more: a modal
    // window would count twice among Qt's modal windows. A hide with the
    // attribute takes both off, but Qt's colour and font dialogs clear it
    // before they hide, and then only the window's end takes one off: the
    // other points to a window that is gone, and the next modal window
    // crashes Qt as it is compared with it. Not modal during that hide and
    // show, the window counts once, which its hide, or its end, takes off.
    const Qt::WindowModality modality = window->windowModality();
    const bool modalitySet = window->testAttribute(Qt::WA_SetWindowModality);
    window->setWindowModality(Qt::NonModal);
    window->setAttribute(Qt::WA_DontShowOnScreen);
    window->setWindowModality(modality);
    window->setAttribute(Qt::WA_SetWindowModality, modalitySet);
}

void NoWindowWhileNobodyAnswers::keepOffScreen(QWidget *window)
{
    // Qt leaves a window with this attribute off the screen and still runs
    // all that goes with showing it, a modal window's input block too. It
    // stays: the program is ending.
    if (!window->testAttribute(Qt::WA_DontShowOnScreen))
        setOffScreen(window);
    // A tooltip asks nothing.
    if (window->windowType() == Qt::ToolTip)
        return;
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
