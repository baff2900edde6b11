#pragma once

#include "shell/PopupSettings.h"

#include "common/ui/StoreOnCloseDialog.h"
#include <array>

class QCheckBox;
class QGroupBox;
class QRadioButton;

namespace orv {

// "Add or Remove Menus to Popups": which bar menus the Popup menu offers and
// which one pops up over the pictures. It has no OK or Cancel: closing it
// keeps what is ticked, and at least one menu always stays offered.
class frmADRM : public StoreOnCloseDialog {
    Q_OBJECT
  public:
    explicit frmADRM(const PopupGroupChoice &current, QWidget *parent = nullptr);

    // Shows the window modal through the forms collection and returns the
    // choice it stored when it closed.
    static PopupGroupChoice ask(const PopupGroupChoice &current);

    // The choice as it stands: what was loaded, and after the close what was stored.
    const PopupGroupChoice &choice() const { return choice_; }

    QGroupBox *Frame1 = nullptr;
    std::array<QRadioButton *, kPopupGroupCount> optADRM{}; // the popup
    std::array<QCheckBox *, kPopupGroupCount> chkADRM{};    // offered groups

    void chkADRM_Click(int index);
    void optADRM_Click(int index);

  protected:
    void load() override;
    void store() override;

  private:
    void createControls();
    // Assignments that raise the control's Click only when they change it.
    void setBoxChecked(int index, bool checked);
    void selectOption(int index);

    PopupGroupChoice choice_;
};

} // namespace orv
