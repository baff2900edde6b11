#pragma once

#include <QPointer>
#include <QWidget>

namespace orv {

// The window a box or dialog is shown for: the active window when it opens,
// which owns the box. When the box has closed, that window gets the keyboard
// back; left to itself the window system hands it to another window (the
// main window, or none), and the next keys typed would land there. Not
// while nobody answers (platform/NobodyAnswers): the program is ending.
class DialogOwner {
  public:
    DialogOwner();
    ~DialogOwner();
    DialogOwner(const DialogOwner &) = delete;
    DialogOwner &operator=(const DialogOwner &) = delete;

    QWidget *window() const { return window_; }

  private:
    QPointer<QWidget> window_;
};

} // namespace orv
