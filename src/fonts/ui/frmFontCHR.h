#pragma once

#include <QWidget>
#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QAction;
class QScrollBar;
class QToolButton;

namespace orv {

class CharacterMapPrintHost;
class PictureBox;

// The character map: the installed families, the characters 33 to 255 of
// the chosen one, a sample text, one character shown large, and the print
// tube of families waiting to be printed as maps.
class frmFontCHR : public QWidget {
    Q_OBJECT
  public:
    explicit frmFontCHR(QWidget *parent = nullptr);
    ~frmFontCHR() override;

    // Shows the single instance modeless, loading it first when it is not loaded.
    static frmFontCHR *showCharacterMap(QWidget *owner);

    // The maps of the family chosen in List1, and of every family of the tube,
    // with their progress shown by the orientation window.
    void pRtchrmap(int orientation, CharacterMapPrintHost &host);
    void pRtchrmap_s(int orientation, CharacterMapPrintHost &host);

    bool tubeShown() const;
    int PrinterFontsListed = 0;

    QLineEdit *txtFntChr = nullptr;
    PictureBox *Picture1 = nullptr;
    QLineEdit *Text1 = nullptr;
    QListWidget *List1 = nullptr;
    QListWidget *List2 = nullptr;
    QScrollBar *VScroll1 = nullptr;
    QLabel *lblFS = nullptr;
    std::array<QWidget *, 2> picToolbar{};
    std::array<QToolButton *, 12> wlToolbar1{}; // 1..11
    QLabel *Label1 = nullptr;
    QListWidget *lstTube = nullptr;
    PictureBox *picViewLrg = nullptr;
    QMenu *mnuCHR = nullptr;
    std::array<QAction *, 6> mnuCHRCS{};
    QMenu *mnuADALL = nullptr;
    std::array<QAction *, 3> mnuADALLopts{};

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

  private:
    void buildControls();
    void buildToolbar();
    void buildMenus();
    void fillFamilies(int filter);
    void List1_Click();
    void fillCharacters();
    void VScroll1_Change(int value);
    void Text1_Change(const QString &text);
    void List2_MouseUp(Qt::MouseButton button, QPoint globalPos);
    void showCharacterStatus(bool inOwnFont);
    void mnuCHRCS_Click(int index);
    void setTubeShown(bool shown);
    void showLarge(std::optional<QPointF> centre);
    void picViewLrg_MouseDown(int button, double x, double y);
    void List1_MouseDown(QPoint pos);
    void List1_MouseUp(QPoint globalPos);
    void lstTube_DragDrop();
    void mnuADALLopts_Click(int index);
    void addToTube(const QString &family);
    void removeSelectedFromTube();
    void updateTubeCount();
    void wlToolbar1_Click(int index);
    void printMaps(int all);
    int selectedCode() const;
    QString selectedFamily() const;

    int columns_ = 9;
    bool dragging_ = false;
};

} // namespace orv
