#pragma once

#include "icons/PictureSearch.h"
#include "icons/PictureSearchArt.h"
#include "icons/ui/SearchDriveControls.h"

#include <QElapsedTimer>
#include <QIcon>
#include <QPixmap>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QListView;
class QMenu;
class QPushButton;
class QRadioButton;
class QStringListModel;
class QTimer;

namespace orv {

struct DesignControls;
class FrameThrottle;
class FolderListBox;
class PictureBox;
class PictureSearchPreviews;

// What the picture search loads into and asks of the window that opened it.
struct PictureSearchDesign {
    DesignControls *controls = nullptr; // the two panels and the design's change flag
    QWidget *designer = nullptr;        // brought up for the save before a load
    // Whether the opener's design has changed, read at each load press.
    std::function<bool()> changed;
    // The designer's Save As.
    std::function<void()> saveAs;
};

// "Picture Search": finds bmp, jpg, rle, wmf, emf and gif files in one
// folder or over the drives, lists them by type, previews a result and
// stretches it into the designer's top or bottom picture.
class frmDvPicQLN : public QWidget {
    Q_OBJECT
  public:
    explicit frmDvPicQLN(QWidget *parent = nullptr);
    ~frmDvPicQLN() override;

    // Shows the single instance modeless, loading it first; the opener's
    // design is the one its loads go to from now on.
    static frmDvPicQLN *showPictureSearch(const PictureSearchDesign &design, QWidget *owner);

    const PictureSearchDesign &design() const { return design_; }
    PictureSearch &engine() { return engine_; }
    bool searching() const { return engine_.running(); }
    // What the status strip and the counter bars show.
    QString stripText() const { return stripText_; }
    QString counterText(int type) const { return counterTexts_[size_t(type)]; }
    // The result list of a type (0..5) and the one the strip shows, if any.
    QListView *resultList(int type) const { return List1[size_t(type) + 1]; }
    int shownType() const;
    // The drives as the window listed them when it was loaded.
    const QList<Drive> &drives() const { return drives_; }

    void Command1_Click();
    void cmdFiletype_Click(int index);
    void Command4_Click();
    void RefreshFolderIndicators();
    void LockSearchControls();
    void UnlockSearchControls();
    void ShowStripCount(qint64 count, const QString &text);
    void ShowStripText(const QString &text);

    QComboBox *Wserengine = nullptr;
    std::array<QRadioButton *, 2> WLoptINALL{};
    QComboBox *ImageCombo1 = nullptr;
    QLabel *Image4 = nullptr;
    QMenu *mnuDrives = nullptr;
    DriveSkipMarks mnuDriveSkips{};
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command4 = nullptr;
    std::array<QPushButton *, 8> cmdFiletype{}; // 1..7
    PictureBox *picMovedumy = nullptr;
    QWidget *FramInd = nullptr;
    QComboBox *Drive1 = nullptr;
    FolderListBox *Dir1 = nullptr;
    std::array<QLabel *, 7> ImgInFold{}; // 1..6
    QWidget *picMove = nullptr;
    std::array<QListView *, 7> List1{}; // 1..6
    std::array<PictureBox *, kPictureTypeCount> picTFPDrive{};
    std::array<QLabel *, 4> ImgScn{};
    QLabel *Label1 = nullptr;
    QLabel *lblHopin = nullptr;
    QCheckBox *Check1 = nullptr;
    QTimer *Timer1 = nullptr;
    std::unique_ptr<PictureSearchPreviews> previews;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

  private:
    void buildSearchControls();
    void buildStrip();
    void buildFolderFrame();
    void buildMenus();
    void loadWindow();
    void FillDriveCombo();
    void chooseMode(bool folder);
    void Wserengine_Click();
    void Drive1_Change();
    void CheckCurrentFolder(int mode);
    void startSearch(int type);
    void searchFinished();
    void drawCounter(int type);
    void clearCounter(int type);
    void stopSearch();
    void setSearchControlsEnabled(bool enabled);
    bool takeKey(int key);
    void Timer1_Timer();
    void writeChoices();
    void finishSearchWindow(bool allTypes, double seconds);
    void drawFrame();

    // The window's own picture, which the scanning pictures replace while
    // the window waits minimized for a search.
    const QIcon windowPicture_{QPixmap::fromImage(scanFramePicture(0))};
    PictureSearch engine_;
    PictureSearchDesign design_;
    QList<Drive> drives_;
    std::array<QStringListModel *, kPictureTypeCount> models_{};
    std::array<qint64, kPictureTypeCount> drawnCounts_{};
    std::array<QString, kPictureTypeCount> counterTexts_;
    QString stripText_;
    int stripLeft_ = 0;
    // The type of the search under way or last run, and its clock.
    int searchedType_ = PictureSearch::allTypes();
    QElapsedTimer searchClock_;
    // The folder the search entered last, until it is shown (null after).
    QString searchedFolder_;
    FrameThrottle *frame_ = nullptr;
};

} // namespace orv
