#pragma once

namespace orv {

// What the options window changes on the main window and asks of the
// services that sit above it (the desktop registration and the tip of the
// day). The shell provides it, so the window never reaches into the shell.
class OptionsWindowHost {
  public:
    // The menu items that the window's switches show or hide.
    enum class MenuGroup {
        ExitOnMenuBar, // "E&xit" on the menu bar
        ExportImport,  // the Preps menu's separator, "&Export" and "&Import"
        TemplateItems, // the File menu's separator and three template items
        ButtonDropper, // "Button &Dropper"
    };

    virtual ~OptionsWindowHost() = default;
    virtual void setMenuGroupVisible(MenuGroup group, bool visible) = 0;
    // Draws or erases the tool buttons' raised frames as the setting RFbut says now.
    virtual void redrawToolButtonFrames() = 0;
    // Points every registered sound event of the program at its sound file,
    // or empties them all.
    virtual long registerSoundEvents(bool soundsOn) = 0;
    // Writes every file type of the program anew.
    virtual long rewriteFileTypes() = 0;
    // The tip of the day, modal.
    virtual void showTipOfTheDay() = 0;
};

} // namespace orv
