#pragma once

#include "common/MainWindowNeighbours.h"

namespace orv::test {

// The main window's neighbours, answered as quietly as possible: every design
// opens, changes are never saved and nothing is shown.
class QuietNeighbours : public MainWindowNeighbours {
  public:
    bool OpenProjectOrTemplate(const QString &, bool) override { return true; }
    int showSaveOpt() override { return DontSave; }
    void showPictureViewer(const QString &) override {}
    bool asPrtunld() override { return true; }
    void showPrintPreview(int) override {}
    void RegisterAtStartup() override {}
    void showTipOfTheDay() override {}
};

} // namespace orv::test
