/*
 * One filter object watches the window and each registered control. The window's What's This key
 * starts the mode, and each registered control answers the mode's query and shows the pop-up topic
 * of its help id itself.
 */
#include "common/ui/WhatsThisHelp.h"

#include "common/HelpLauncher.h"

#include <QKeyEvent>
#include <QWhatsThis>
#include <QWidget>

namespace orv {

WhatsThisHelpIds::WhatsThisHelpIds(QWidget *window) : QObject(window), window_(window)
{
    window->installEventFilter(this);
}

void WhatsThisHelpIds::set(QWidget *control, long helpId)
{
    // A control gets the filter only once; setting it again just replaces its id.
    if (!ids_.contains(control))
        control->installEventFilter(this);
    ids_.insert(control, helpId);
}

bool WhatsThisHelpIds::eventFilter(QObject *watched, QEvent *event)
{
    // Only a key press that reaches the window object itself counts here.
    if (watched == window_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->matches(QKeySequence::WhatsThis)) {
        QWhatsThis::enterWhatsThisMode();
        return true;
    }
    const auto id = ids_.constFind(watched);
    if (id == ids_.constEnd())
        return false;
    // Accepting the query tells Qt that the control has help, so the What's This mode treats it as
    // a control with help.
    if (event->type() == QEvent::QueryWhatsThis) {
        event->accept();
        return true;
    }
    // The click ends in the help file's pop-up and never reaches Qt's text display.
    if (event->type() == QEvent::WhatsThis) {
        // The topic is shown outside Qt's own text, so the mode is left here as showing the text would.
        QWhatsThis::leaveWhatsThisMode();
        showPopupHelp(*id);
        event->accept();
        return true;
    }
    return false;
}

} // namespace orv
