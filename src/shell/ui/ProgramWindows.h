#pragma once

#include "shell/StartupSequence.h"
#include "shell/ui/ProgramNeighbours.h"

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

    void showSplash() override;
    void loadMainWindow(const CommandLine &commandLine) override;
    // Closes the main window as File > Exit does, but with no question: a
    // changed design is left unsaved. Before the main window, the splash
    // closes and no main window follows.
    void endWithoutQuestions() override;

    frmQuillon *mainWindow() const { return main_.get(); }

  private:
    ProgramNeighbours neighbours_;
    std::unique_ptr<frmQuillon> main_;
    bool loading_ = false;
    bool ending_ = false;
};

} // namespace orv
