#pragma once

#include <QDialog>

#include <array>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace orv {

class VbLabel;

// The designer's methods that put a stored tool cursor on its pictures,
// each handed the brush size by reference.
struct ToolCursorMethods {
    std::function<void(int &)> qln_FinfsizofCurDR; // select and drag
    std::function<void(int &)> qln_FinfsizofCur;   // paint brush
    std::function<void(int &)> qln_FinfsizofCurER; // eraser
};

// The custom cursor chooser: picks, among the program's cursors 297 to 336,
// the cursor of the select-and-drag tool, the paint brush and the eraser,
// stores the choice (section CCur) and has the designer apply it at once
// when that tool is the active one. Modal.
class frmPalletCur : public QDialog {
    Q_OBJECT

  public:
    static void showChooser(ToolCursorMethods designer, QWidget *parent);

    frmPalletCur(ToolCursorMethods designer, QWidget *parent);

    void ListView1_Click();
    void optWCur_Click(int index);
    void cmdSetit_Click(int index);
    void optDP_Click(int index);
    void Command1_Click();

    std::array<QRadioButton *, 3> optWCur{};
    std::array<QLabel *, 3> Image2{};
    std::array<VbLabel *, 3> lblCur{};
    std::array<QPushButton *, 5> cmdSetit{};
    QListWidget *ListView1 = nullptr;
    QLabel *Image1 = nullptr;
    QPushButton *Command1 = nullptr;
    std::array<QRadioButton *, 3> optDP{};
    QPushButton *Command2 = nullptr;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

  private:
    void createSlots();
    void createTrialArea();
    void createList();
    void Form_Load();
    void loadSlot(int slot);
    void showSlotCursor(int slot, int id);
    void showTrialCursor(int id);
    void showTrialPicture(int bitmap);
    int checkedSlot() const;
    void storeSlot(int slot);
    void updateActiveTool();
    void applySlotCursor(int slot);

    ToolCursorMethods designer_;
};

} // namespace orv
