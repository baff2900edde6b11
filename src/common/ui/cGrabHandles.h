#pragma once

#include "platform/Colors.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <array>

namespace orv {

class GrabHandleWidget;

// Eight small square sizing handles around a target widget. The handles are
// children of the target's parent, just outside the target's outline; dragging
// one moves the edges it stands for. While the handles show, they follow the
// target wherever it moves or however it is sized, and every size change of
// the target raises TargetReSized.
//
// One object watches a target at a time: a second object on the same target
// still makes its own handles, but they neither follow the target nor report
// its size changes.
class cGrabHandles : public QObject {
    Q_OBJECT
  public:
    explicit cGrabHandles(QObject *parent = nullptr);
    ~cGrabHandles() override;

    // Makes the eight handles in parentWidget (nothing without one) around
    // target, shows them when showHandles is true and starts watching target.
    // handleSize is the handle's side in pixels; -1 takes the setting
    // (GripSize). Colour and size stay as given for the object's life.
    void InitializeGrabHandles(QWidget *parentWidget, QWidget *target, bool showHandles, BgrColor color,
                               int handleSize = -1);
    // Watches target (instead of any earlier one) and lets the handles size
    // it, unless another object already watches it.
    void SubClassTarget(QWidget *target);

    bool ShowHandles() const { return m_bShowHandles; }
    // Showing places the handles around the target; hiding hides all eight.
    // Setting the value it has does nothing.
    void setShowHandles(bool show);

    int handleSize() const { return m_nHandleSize; }
    // The sizing code of the handle the pointer crossed last, 0 before any.
    int lastHitCode() const { return m_nLastHitCode; }
    // A handle by its index (0 top-left, clockwise); null before
    // InitializeGrabHandles or once its parent is gone.
    QWidget *handle(int index) const;
    // The object watching target, or null.
    static cGrabHandles *GrabHandlesFromWindow(const QWidget *target);

  signals:
    void TargetReSized();

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    friend class GrabHandleWidget;

    void UnSubClassTarget();
    void dropHandles();
    void PositionHandles();
    QPoint pointerInParent(const QPoint &globalPos) const;
    void beginDrag(int index, const QPoint &globalPos);
    void dragTo(const QPoint &globalPos);
    void endDrag();
    void pointerCrossed(int index);

    int m_nLastHitCode = 0;
    QPointer<QWidget> m_hTarget; // the watched target, else null
    QPointer<QWidget> m_hParent;
    QPointer<QWidget> m_sizedTarget; // the target the handles were made for
    int m_nHandleSize = 0;
    bool m_bShowHandles = false;
    std::array<QPointer<QWidget>, 8> m_hHandles;

    // The drag in progress: the handle, the target's rectangle and the
    // pointer's place in the parent when it began.
    int dragIndex_ = -1;
    QRect dragStart_;
    QPoint dragPointer_;
};

} // namespace orv
