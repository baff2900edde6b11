#pragma once

#include <QHash>
#include <QObject>

class QWidget;

namespace orv {

// The WhatsThis help ids of a window's controls. Shift+F1 in the window
// starts the WhatsThis mode; a click on a control with an id then shows its
// pop-up topic of the help file.
class WhatsThisHelpIds : public QObject {
  public:
    explicit WhatsThisHelpIds(QWidget *window);

    void set(QWidget *control, long helpId);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    QWidget *window_;
    QHash<const QObject *, long> ids_;
};

} // namespace orv
