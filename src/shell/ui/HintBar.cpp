/*
 * Shows a control's hint on the label line as the mouse moves over that control. setHint stores
 * the text, turns on mouse tracking so moves arrive with no button pressed, and watches the
 * control's events. A destroyed control's entry is removed.
 */
#include "shell/ui/HintBar.h"

#include "platform/ui/VbLabel.h"

#include <QEvent>
#include <QWidget>

namespace orv {

HintBar::HintBar(VbLabel *line, QObject *parent) : QObject(parent), line_(line) {}

void HintBar::setHint(QWidget *control, const QString &hint)
{
    hints_.insert(control, hint);
    control->setMouseTracking(true);
    control->installEventFilter(this);
    connect(control, &QObject::destroyed, this, [this](QObject *gone) { hints_.remove(gone); });
}

bool HintBar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove) {
        const auto hint = hints_.constFind(watched);
        if (hint != hints_.constEnd())
            line_->setCaption(*hint);
    }
    // The filter only reads the event and never consumes it, so the control still gets its own
    // mouse moves.
    return QObject::eventFilter(watched, event);
}

} // namespace orv
