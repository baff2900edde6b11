#pragma once

#include "icons/PaletteFile.h"

#include <QWidget>

#include <array>
#include <functional>

class QAction;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QScrollBar;

namespace orv {

struct DesignControls;
struct PaletteColorDrag;
class PaletteCells;
class VbLabel;

// The colour palette: 380 cells (375 shown) kept in palette files, a red,
// green and blue mixer, and the commands that hand its colours to the
// designer's colour bar and end labels. One instance, a tool window owned
// by the main window, so it stays above the designer while the user works there.
class frmCusPallet : public QWidget {
    Q_OBJECT

  public:
    // Loads and shows the window, or brings the open one forward.
    static frmCusPallet *showPalette(DesignControls &designer, QWidget *owner);
    static frmCusPallet *instance();

    frmCusPallet(DesignControls &designer, QWidget *owner);
    ~frmCusPallet() override;

    bool OnTop() const { return onTop_; }
    void setOnTop(bool on);

    const Palette &palette() const { return palette_; }
    // What a cell is set to by the colour dialog or a drop: back and fore
    // colour, and the colour in plain decimal as its caption.
    void setCell(int cell, qint32 color);

    void cell_Click(int cell);
    void cell_DblClick(int cell);
    void cell_MouseDownRight(int cell, QPoint globalPos);
    void cell_DragDrop(int cell, const PaletteColorDrag &source);
    void WLHrbg_Change();
    void WLCheck1_Change(int index);
    void mnuPCl_Click(int index);
    void mnuPClrs_Click(int index);
    void wlNewSave_Click(int index);
    void File1_Click();
    // The seed of the next Randomize; by default the clock's.
    void setRandomSeedSource(std::function<quint64()> seed) { seed_ = std::move(seed); }

    PaletteCells *Picture1 = nullptr;
    QListWidget *File1 = nullptr;
    QLineEdit *wlTXTName = nullptr;
    QPushButton *WLCommand1 = nullptr;
    std::array<QScrollBar *, 3> WLHrbg{};
    std::array<VbLabel *, 3> lblRGB{};
    VbLabel *lblCp = nullptr;
    std::array<QCheckBox *, 2> WLCheck1{};
    std::array<QPushButton *, 4> wlNewSave{};
    QMenu *mnuPaletteC = nullptr;
    std::array<QAction *, 2> mnuPCl{};
    std::array<QAction *, 2> mnuPClrs{};
    int MenuCell = -1;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

  private:
    void createControls();
    void createMixer();
    void createCommands();
    void Form_Load();
    void showPalette(const Palette &palette);
    void refreshFileList();
    void saveAs();
    void setDefaultPalette();
    void randomize();
    qint32 menuCellColor() const;

    DesignControls &designer_;
    Palette palette_;
    bool onTop_ = false;
    bool lblCpPressed_ = false;
    bool fileKeyDown_ = false;
    QPoint lblCpPressedAt_;
    std::function<quint64()> seed_;
};

} // namespace orv
