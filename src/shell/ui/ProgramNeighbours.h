#pragma once

#include "common/MainWindowNeighbours.h"

namespace orv {

struct DesignControls;
class ProjectCommands;

// The main window's neighbours in the running program: the project
// commands, printing and the preview, the picture viewer, registration and
// the tip of the day.
class ProgramNeighbours : public MainWindowNeighbours {
  public:
    // The design the neighbours work on: the main window's.
    void setDesign(DesignControls *design) { design_ = design; }
    // The main window's project commands, which open designs and ask to save.
    void attach(ProjectCommands *projects) { projects_ = projects; }

    bool OpenProjectOrTemplate(const QString &path, bool asTemplate) override;
    int showSaveOpt() override;
    void showPictureViewer(const QString &path) override;
    bool asPrtunld() override;
    void showPrintPreview(int whPreview) override;
    void RegisterAtStartup() override;
    void showTipOfTheDay() override;

  protected:
    DesignControls *design_ = nullptr;

  private:
    ProjectCommands *projects_ = nullptr;
};

} // namespace orv
