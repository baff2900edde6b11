#pragma once

#include "common/OptionsWindowHost.h"

#include <QPointer>

class QWidget;

namespace orv {

class frmQuillon;

// The options window's changes on the main window and the shell's services.
// It outlives nothing: once the main window is gone, it does nothing.
class MainOptionsHost : public OptionsWindowHost {
  public:
    explicit MainOptionsHost(frmQuillon &main);

    void setMenuGroupVisible(MenuGroup group, bool visible) override;
    void redrawToolButtonFrames() override;
    long registerSoundEvents(bool soundsOn) override;
    long rewriteFileTypes() override;
    void showTipOfTheDay() override;

  private:
    QPointer<frmQuillon> main_;
};

// Opens the options window over the main window.
void showOptionsWindow(frmQuillon &main);

} // namespace orv
