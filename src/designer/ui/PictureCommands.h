#pragma once

#include <QString>

#include <functional>

namespace orv {

struct DesignControls;
class PictureBox;

// The Pictures menu's commands on the two panels: loading a file stretched to
// the panel, cleaning a panel back to white, the half turns and the top
// picture's quarter turn, and the tool windows the menu starts. Every change
// keeps the panel's previous picture on its undo stack first (a clean empties
// the stack instead) and marks the design changed.
class PictureCommands {
  public:
    explicit PictureCommands(DesignControls &controls);

    // "Load &Top Picture", "Load &Bottom Picture". Cancel or a file that is no
    // picture changes nothing, its history included.
    void mnuTopPicture_Click();
    void mnuBottomPicture_Click();
    // "Clean Top Pict&ure", "Clean Bottom Pictu&re".
    void mnuFile2_Click();
    void mnuFile1_Click();
    // "&1 Flip Bottom", "&2 Flip Top", "&3 Rotate Top 90°".
    void flipBottom();
    void flipTop();
    void rotateTop();
    // The quarter turn of a panel; a turn asked for while one runs is refused.
    void QuarterTurnTop(PictureBox &picture);
    // "&Capture Tool" (1) and "Button &Dropper" (2); the picture search (0)
    // is the icon tools' window, which the shell opens.
    void mnuPictureSearch_Click(int index);
    // Opens the button dropper; set by the program, which owns the dropper.
    std::function<void()> openButtonDropper;

  private:
    void loadInto(bool top);
    void startCaptureTool();

    DesignControls &c_;
    bool turning_ = false;
};

} // namespace orv
