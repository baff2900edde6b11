/*
 * Carries the options window's requests over to the main window, which is held through a QPointer.
 * The menu and palette methods check that pointer first, so they do nothing once the main window
 * is destroyed. The sound and file-type methods forward to shell services without needing the
 * window. showOptionsWindow gives frmLUO a new host, owned through a unique_ptr, together with the
 * main window.
 */
#include "shell/ui/MainOptionsHost.h"

#include "options/ui/frmLUO.h"
#include "shell/regFiletypes.h"
#include "shell/ui/DesignerTools.h"
#include "shell/ui/frmQuillon.h"
#include "shell/ui/frmTip.h"

#include <QAction>

namespace orv {

MainOptionsHost::MainOptionsHost(frmQuillon &main) : main_(&main) {}

void MainOptionsHost::setMenuGroupVisible(MenuGroup group, bool visible)
{
    if (!main_)
        return;
    frmQuillon &w = *main_;
    switch (group) {
    case MenuGroup::ExitOnMenuBar:
        w.mnuExitEndBar->setVisible(visible);
        w.update();
        break;
    case MenuGroup::ExportImport:
        for (QAction *item : {w.mnuZar, w.mnuExprt, w.mnuImport})
            item->setVisible(visible);
        break;
    case MenuGroup::TemplateItems:
        // Only items 1 to 4 are toggled, so item 0 ("&Quirelist") stays as it is.
        for (int i = 1; i <= 4; ++i)
            w.mnuTemplates[size_t(i)]->setVisible(visible);
        break;
    case MenuGroup::ButtonDropper:
        w.mnuPictureSearch[2]->setVisible(visible);
        break;
    }
}

void MainOptionsHost::redrawToolButtonFrames()
{
    if (main_)
        main_->designer->palette.redrawButtonFrames();
}

long MainOptionsHost::registerSoundEvents(bool soundsOn)
{
    // The first flag is always true; only the sounds setting comes from the caller.
    return RegisterSoundEvents(true, soundsOn);
}

long MainOptionsHost::rewriteFileTypes()
{
    return RewriteFileTypes();
}

void MainOptionsHost::showTipOfTheDay()
{
    // This passes the guarded pointer, which is null once the main window is gone.
    frmTip::showTips(main_);
}

void showOptionsWindow(frmQuillon &main)
{
    frmLUO::showOptions(std::make_unique<MainOptionsHost>(main), &main);
}

} // namespace orv
