#pragma once

#include <QAction>
#include <QWidget>

namespace orv::test {

// A menu command on F1 in a window that owns tool windows, as the main
// window's Help Topics: counts how often the key ran it.
class OwnerHelpCommand {
  public:
    explicit OwnerHelpCommand(QWidget &owner)
    {
        action_.setShortcut(Qt::Key_F1);
        QObject::connect(&action_, &QAction::triggered, [this] { ++runs_; });
        owner.addAction(&action_);
        owner.show();
    }

    int runs() const { return runs_; }

  private:
    QAction action_;
    int runs_ = 0;
};

} // namespace orv::test
