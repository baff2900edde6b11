#include "common/ui/HintBar.h"

#include "platform/ui/VbLabel.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace orv {

HintBar::HintBar(VbLabel *line, QObject *parent) : QObject(parent), line_(line) {}

void HintBar::setHint(QWidget *control, const QString &hint)
{
    watch(control, hint);
    // A list or other scrolling control receives the pointer in its viewport.
    if (auto *scrolling = qobject_cast<QAbstractScrollArea *>(control))
        watch(scrolling->viewport(), hint);
}

void HintBar::watch(QWidget *control, const QString &hint)
{
    hints_.insert(control, hint);
    control->setMouseTracking(true);
    control->installEventFilter(this);
    connect(control, &QObject::destroyed, this, [this](QObject *gone) { hints_.remove(gone); });
}

// A move that a control leaves unused travels on to its parents; the hint of
// the control under the pointer must stay, as if the parents never saw it.
bool HintBar::hintedChildUnderPointer(QWidget *watched, QPoint pos) const
{
    for (QWidget *w = watched->childAt(pos); w && w != watched; w = w->parentWidget())
        if (hints_.contains(w))
            return true;
    return false;
}

bool HintBar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove) {
        const auto hint = hints_.constFind(watched);
        const QPoint pos = static_cast<QMouseEvent *>(event)->position().toPoint();
        if (hint != hints_.constEnd() && !hintedChildUnderPointer(static_cast<QWidget *>(watched), pos))
            line_->setCaption(*hint);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace orv
