#include "common/ui/cGrabHandles.h"

#include "common/CursorHandOver.h"
#include "common/GrabHandleLayout.h"

#include <QEvent>
#include <QMouseEvent>
#include <QVariant>
#include <algorithm>

namespace orv {

namespace {

// The target carries its watching object under this name, so that a second
// object can see that the target is taken.
constexpr char OwnerProperty[] = "nvGrbHdl";

} // namespace

// One handle: a filled square with the sizing pointer of its edge or corner,
// handing presses and drags to its object.
class GrabHandleWidget : public QWidget {
  public:
    GrabHandleWidget(cGrabHandles *owner, int index, QWidget *parent, const QColor &color)
        : QWidget(parent), owner_(owner), index_(index)
    {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, color);
        setPalette(pal);
        setAutoFillBackground(true);
        setCursor(grabHandleCursor(index));
        setMouseTracking(true);
    }

  protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        if (owner_ && event->button() == Qt::LeftButton)
            owner_->beginDrag(index_, event->globalPosition().toPoint());
    }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (!owner_)
            return;
        owner_->pointerCrossed(index_);
        if (event->buttons() & Qt::LeftButton)
            owner_->dragTo(event->globalPosition().toPoint());
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (owner_ && event->button() == Qt::LeftButton)
            owner_->endDrag();
    }

  private:
    QPointer<cGrabHandles> owner_;
    int index_;
};

cGrabHandles::cGrabHandles(QObject *parent) : QObject(parent) {}

cGrabHandles::~cGrabHandles()
{
    UnSubClassTarget();
    dropHandles();
}

void cGrabHandles::dropHandles()
{
    // The object may go from inside a handle's own mouse handler, so the
    // handles are hidden now and deleted once that handler has returned.
    for (QPointer<QWidget> &h : m_hHandles) {
        if (h) {
            h->hide();
            h->deleteLater();
        }
        h = nullptr;
    }
}

void cGrabHandles::InitializeGrabHandles(QWidget *parentWidget, QWidget *target, bool showHandles, BgrColor color,
                                         int handleSize)
{
    // Handles are children of the parent; without one they would become
    // windows of their own.
    if (!parentWidget)
        return;
    // A second call starts afresh instead of leaving the first handles behind.
    dropHandles();
    dragIndex_ = -1;
    m_bShowHandles = showHandles;
    m_nHandleSize = handleSize == -1 ? GripSize() : handleSize;
    m_hParent = parentWidget;
    m_sizedTarget = target;
    // At creation every handle is placed and, when asked, shown; the rule
    // that hides the middle handles of a small target applies from the first
    // move or size change on.
    const GrabHandlePlacement placement = placeGrabHandles(target ? target->geometry() : QRect(), m_nHandleSize);
    for (int i = 0; i < GrabHandleCount; ++i) {
        auto *h = new GrabHandleWidget(this, i, parentWidget, color.toQColor());
        h->setGeometry(placement.rects[i]);
        h->setVisible(showHandles);
        m_hHandles[i] = h;
    }
    SubClassTarget(target);
}

void cGrabHandles::SubClassTarget(QWidget *target)
{
    UnSubClassTarget();
    if (!target || GrabHandlesFromWindow(target))
        return;
    target->setProperty(OwnerProperty, QVariant::fromValue(static_cast<QObject *>(this)));
    target->installEventFilter(this);
    m_hTarget = target;
    m_sizedTarget = target;
}

void cGrabHandles::UnSubClassTarget()
{
    if (!m_hTarget)
        return;
    m_hTarget->removeEventFilter(this);
    m_hTarget->setProperty(OwnerProperty, QVariant());
    m_hTarget = nullptr;
}

cGrabHandles *cGrabHandles::GrabHandlesFromWindow(const QWidget *target)
{
    return target ? qobject_cast<cGrabHandles *>(target->property(OwnerProperty).value<QObject *>()) : nullptr;
}

QWidget *cGrabHandles::handle(int index) const
{
    return index >= 0 && index < GrabHandleCount ? m_hHandles[index].data() : nullptr;
}

void cGrabHandles::setShowHandles(bool show)
{
    if (show == m_bShowHandles)
        return;
    m_bShowHandles = show;
    if (show) {
        PositionHandles();
        return;
    }
    for (const QPointer<QWidget> &h : m_hHandles)
        if (h)
            h->hide();
}

void cGrabHandles::PositionHandles()
{
    if (!m_sizedTarget)
        return;
    const GrabHandlePlacement placement = placeGrabHandles(m_sizedTarget->geometry(), m_nHandleSize);
    for (int i = 0; i < GrabHandleCount; ++i) {
        QWidget *h = m_hHandles[i];
        if (!h)
            continue;
        if (!placement.visible[i]) {
            h->hide();
            continue;
        }
        h->move(placement.rects[i].topLeft());
        h->stackUnder(m_sizedTarget);
        h->show();
    }
}

bool cGrabHandles::eventFilter(QObject *watched, QEvent *event)
{
    const bool moved = event->type() == QEvent::Move;
    const bool resized = event->type() == QEvent::Resize;
    if (watched != m_hTarget || !m_bShowHandles || !(moved || resized))
        return false;
    PositionHandles();
    // Last, and nothing of this object is touched after it: a receiver may
    // release the object.
    if (resized)
        emit TargetReSized();
    return false;
}

QPoint cGrabHandles::pointerInParent(const QPoint &globalPos) const
{
    // The pointer of a drag is held inside the parent, as the platform held
    // it while sizing a child window, so an edge cannot be pulled out of
    // reach.
    const QPoint p = m_hParent->mapFromGlobal(globalPos);
    const QRect area = m_hParent->rect();
    return {std::clamp(p.x(), area.left(), area.right()), std::clamp(p.y(), area.top(), area.bottom())};
}

void cGrabHandles::beginDrag(int index, const QPoint &globalPos)
{
    if (!m_sizedTarget || !m_hParent)
        return;
    dragIndex_ = index;
    dragStart_ = m_sizedTarget->geometry();
    dragPointer_ = pointerInParent(globalPos);
}

void cGrabHandles::dragTo(const QPoint &globalPos)
{
    if (dragIndex_ < 0 || !m_sizedTarget || !m_hParent)
        return;
    const QRect next = resizeByGrabHandle(dragStart_, dragIndex_, pointerInParent(globalPos) - dragPointer_);
    if (next != m_sizedTarget->geometry())
        m_sizedTarget->setGeometry(next);
}

void cGrabHandles::endDrag()
{
    dragIndex_ = -1;
}

void cGrabHandles::pointerCrossed(int index)
{
    m_nLastHitCode = grabHandleHitCode(index);
    // The sizing shape stays program-wide after the pointer left the handle,
    // until the designer or RestoreCursor puts the default back.
    SetScreenPointer(pointerForHitCode(m_nLastHitCode));
}

} // namespace orv
