#pragma once

#include "platform/ui/NoWindowWhileNobodyAnswers.h"
#include "shell/StartupSequence.h"
#include "shell/ui/ProgramNeighbours.h"

#include <QObject>
#include <memory>

namespace orv {

class frmQuillon;

// Where the start-up hands over: the splash or the main window. It owns the
// main window for the whole run and ends the program when the main window's
// shut-down has run.
class ProgramWindows : public StartupTargets {
  public:
    ProgramWindows();
    ~ProgramWindows() override;

    // The splash, or the main window, unless an end was asked already.
    void showSplash() override;
    void loadMainWindow(const CommandLine &commandLine) override;
    // Notes at once that nothing asks from now on (a changed design is left
    // unsaved, every prompt answers itself unseen) and closes the windows
    // later, from the program's own event loop once the start is through, as
    // File > Exit does. Before the main window, the splash closes and no main
    // window follows. A request comes inside whatever the loop was running
    // (the splash's yields, the main window's load, a box's loop): closing a
    // window there deletes it inside its own handler, and an exit before the
    // loop runs is lost, leaving a program with no window that never ends.
    void endWithoutQuestions() override;
    void startIsThrough() override;

    frmQuillon *mainWindow() const { return main_.get(); }

  private:
    bool endIsAsked() const;
    void endLater(int delayMs);
    void carryOutEnd();
    void startStepDone();

    // First, so that it outlives every window of the program here.
    const NoWindowWhileNobodyAnswers noWindowWhileNobodyAnswers_;
    ProgramNeighbours neighbours_;
    std::unique_ptr<frmQuillon> main_;
    // The steps of the start under way that the end waits for: the start
    // before the event loop runs, the main window's load.
    int startSteps_ = 1;
    bool ending_ = false;
    // The end's posted steps go with the object.
    QObject endSteps_;
};

} // namespace orv
