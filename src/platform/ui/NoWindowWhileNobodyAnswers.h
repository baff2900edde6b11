#pragma once

#include <QObject>

class QWidget;

namespace orv {

// While nobody answers (platform/NobodyAnswers, true from the moment a signal
// asks the program to end), no window comes on screen, whichever way it is
// shown: through Forms, a dialog's or a box's own exec(), a plain show(), a
// menu. Forms and the dialogs look before they show, but a signal may come
// just after that look, while Qt still builds the window (its native window,
// its style, its size), and the window came up after the signal then. So the
// last look is taken here, at the window's show event, which Qt sends a
// window just before it asks the window system to map it.
//
// A window refused there stays off the screen, though Qt counts it shown, so
// that whatever waits on it goes on as usual, and it is reported as not
// shown, but for a tooltip, which asks nothing. A modal window or a popup
// menu holds a loop of its own: it is answered as its close box does (a
// dialog rejected) once the event loop runs, which ends that loop. Any other
// window is left for the end, which unloads it with the others; closing the
// main window while it still loads would free it inside its own load.
//
// One for the program, from before its first window on.
class NoWindowWhileNobodyAnswers : public QObject {
  public:
    NoWindowWhileNobodyAnswers();
    ~NoWindowWhileNobodyAnswers() override;
    NoWindowWhileNobodyAnswers(const NoWindowWhileNobodyAnswers &) = delete;
    NoWindowWhileNobodyAnswers &operator=(const NoWindowWhileNobodyAnswers &) = delete;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    static void keepOffScreen(QWidget *window);
    static void setOffScreen(QWidget *window);
};

} // namespace orv
