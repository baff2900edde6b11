#pragma once

#include "common/MainWindowNeighbours.h"

namespace orv {

// The main window's neighbours in the running program. A command whose
// window is not part of the program yet says plainly that it is not
// available.
class ProgramNeighbours : public MainWindowNeighbours {
  public:
    void OpenProjectOrTemplate(const QString &path, bool asTemplate) override;
    int showSaveOpt() override;
    void showPictureViewer(const QString &path) override;
    void asPrtunld() override;
    void showPrintPreview(int whPreview) override;
    void RegisterAtStartup() override;
    void showTipOfTheDay() override;
};

} // namespace orv
