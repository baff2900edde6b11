#pragma once

#include "shell/MainWindowNeighbours.h"

namespace orv {

// Stands in for the neighbours that are not part of the program yet: a
// command the user asked for says plainly that it is not available; the
// start-up's own registration and tip do nothing.
class PendingNeighbours : public MainWindowNeighbours {
  public:
    void OpenProjectOrTemplate(const QString &path, bool asTemplate) override;
    int showSaveOpt() override;
    void showPictureViewer(const QString &path) override;
    void asPrtunld() override;
    void showPrintPreview(int whPreview) override;
    void RegisterAtStartup() override {}
    void showTipOfTheDay() override {}
};

} // namespace orv
