#pragma once

#include <QHash>
#include <QObject>
#include <QPoint>
#include <QString>

namespace orv {

class VbLabel;

// The hint line at the bottom of the main window: moving the mouse over a
// control writes that control's one-line hint into it.
class HintBar : public QObject {
    Q_OBJECT

  public:
    explicit HintBar(VbLabel *line, QObject *parent = nullptr);

    // An empty hint clears the line (the window's background does that).
    void setHint(QWidget *control, const QString &hint);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void watch(QWidget *control, const QString &hint);
    bool hintedChildUnderPointer(QWidget *watched, QPoint pos) const;

    VbLabel *line_;
    QHash<QObject *, QString> hints_;
};

} // namespace orv
