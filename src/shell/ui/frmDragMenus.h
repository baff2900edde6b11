#pragma once

#include "shell/PopupSettings.h"

#include "common/ui/StoreOnCloseDialog.h"
#include <array>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace orv {

// The popup designer: a box for each Tools item, ticked when the item shows.
// In drag mode two boxes swap places (caption and tick) by dropping one on the
// other, which is how the menu's order is set. Closing it, by "OK" or the
// close box, stores the list and the column choice.
class frmDragMenus : public StoreOnCloseDialog {
    Q_OBJECT
  public:
    explicit frmDragMenus(QWidget *parent = nullptr);

    std::array<QCheckBox *, kToolsItemCount> chkResMenu{};
    std::array<QRadioButton *, 2> optSelonoff{}; // (0) drag to position, (1) select
    std::array<QRadioButton *, 2> optSplitNot{}; // (0) two columns, (1) one column
    QPushButton *cmdOUT = nullptr;

    void optSelonoff_Click(int index);
    // source is the control that was dragged; only another box is exchanged.
    void chkResMenu_DragDrop(int index, QWidget *source);
    void cmdOUT_Click();

    // A box's value: 0 unticked, 1 ticked, 2 ticked and fixed (grayed).
    static int boxValue(const QCheckBox *box);
    static void setBoxValue(QCheckBox *box, int value);
    bool dragMode() const { return dragMode_; }

  signals:
    // The list has been stored: the Tools menu is to be built again from it.
    void customPopupChanged();

  protected:
    void load() override;
    void store() override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void createControls();
    void createOptions();
    void layOutColumns();
    QPoint numberPosition(int i) const;
    int boxIndex(const QObject *object) const;
    void startDrag(int index);

    bool dragMode_ = false;
    int columnStep_ = 0; // pixels from one column of boxes to the next
};

} // namespace orv
