#pragma once

#include "common/MainWindowNeighbours.h"

namespace orv {

struct DesignControls;

// The main window's neighbours in the running program. A command whose
// window is not part of the program yet says plainly that it is not
// available.
class ProgramNeighbours : public MainWindowNeighbours {
  public:
    // The design the neighbours work on: the main window's.
    void setDesign(DesignControls *design) { design_ = design; }

    void OpenProjectOrTemplate(const QString &path, bool asTemplate) override;
    int showSaveOpt() override;
    void showPictureViewer(const QString &path) override;
    void asPrtunld() override;
    void showPrintPreview(int whPreview) override;
    void RegisterAtStartup() override;
    void showTipOfTheDay() override;

  protected:
    DesignControls *design_ = nullptr;
};

} // namespace orv
