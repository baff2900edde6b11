#pragma once

#include "icons/IconSearch.h"
#include "icons/ui/SearchDriveControls.h"

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTimer;

namespace orv {

struct DesignControls;
class FrameThrottle;
class PictureBox;
class VbLabel;

// The icon search window: the drive, the display, the limit and what happens
// at it, and Start. The paths found fill the designer's icon list; at the
// limit and, with auto-increment, at the end the list is written to icon
// list files. Every search ends with the window closing a second later.
class frmICSERCH : public QDialog, private IconSearchHost {
    Q_OBJECT
  public:
    // Opens the window over owner (brings it forward when it is open);
    // showViewer opens the icon list viewer after a search when asked to.
    static frmICSERCH *showIconSearch(DesignControls &design, QWidget *owner, std::function<void()> showViewer);

    frmICSERCH(DesignControls &design, QWidget *owner, std::function<void()> showViewer);

    IconSearch &search() { return *search_; }

    // 2 Start, 1 Stop Search, 0 Cancel.
    void Command1_Click(int index);
    void optSPstatus_Click(int index);
    void FillDriveCombo();
    void WLflnm_Click();
    // Lets the user save the icon list at the limit; false when nothing was saved.
    bool overFlowSaveList() override;
    // Saves the icon list under the next numbered name; false when the user gave no usable name.
    bool overFlowIncremList() override;

    std::array<QPushButton *, 3> Command1{};
    QCheckBox *Check1 = nullptr;   // "Start Search on Load"
    QCheckBox *Check2 = nullptr;   // "Load Icon Viewer after search"
    QCheckBox *chkIncre = nullptr; // "Auto save-increment file on limit"
    std::array<QRadioButton *, 3> optSPstatus{};
    std::array<QLabel *, 3> lblreadypth{}; // 0 the folder, 1 the count, 2 the limit's caption
    VbLabel *lblIcnLmt = nullptr;
    QScrollBar *updnLmt = nullptr;
    QLineEdit *WLTxtnm = nullptr;
    QPushButton *WLflnm = nullptr;
    VbLabel *lblIcnfilenm = nullptr;
    QScrollBar *updnfilenm = nullptr;
    QComboBox *ImageCombo1 = nullptr;
    QComboBox *Combo1 = nullptr; // hidden: 0 every root, then one root an item
    QComboBox *cmbType = nullptr;
    QLabel *Image1 = nullptr;
    PictureBox *Picture1 = nullptr;
    QGroupBox *fraSeek = nullptr;
    PictureBox *picMillisec = nullptr;
    QLabel *Image2 = nullptr;
    QLabel *Image3 = nullptr;
    QMenu *mnuDrives = nullptr;
    DriveSkipMarks mnuDriveSkips{};
    QPushButton *Command2 = nullptr;
    QTimer *Timer1 = nullptr;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

  private:
    void buildControls();
    void buildOptions();
    void buildLimitAndNames();
    void buildDriveControls();
    void Load();
    void startSearch(bool fromStartButton);
    void lblIcnLmt_Change(const QString &caption);
    void WLTxtnm_Change();
    void ImageCombo1_Click();
    void showHiddenTypes();
    void showDriveSkipMenu();
    void helpButtonReleased(Qt::MouseButton button);

    // What the search does to this window and to the designer.
    void clearList() override;
    void addToList(const QString &path) override;
    QStringList listEntries() const override;
    int listCount() const override;
    bool stopTicked() const override;
    void setStopTicked(bool ticked) override;
    bool autoIncrement() const override;
    bool skipsDrive(DriveType type) const override;
    void searchStarted() override;
    void showFolder(const QString &folder) override;
    void showFound(const QString &path, long foundCount) override;
    void folderListed() override;
    void showFileTime(long milliseconds) override;
    void limitKept() override;
    void searchEnded() override;
    void searchClosed() override;
    void drawFrame();

    DesignControls &c_;
    std::function<void()> showViewer_;
    IconSearch *search_ = nullptr;
    // What the running search has to show, drawn once a frame.
    struct Shown {
        QStringList paths; // found, not yet in the list
        QString folder;    // null when drawn
        QString found;     // null when drawn
        int listed = 0;
        long foundCount = 0;
        long fileTime = -1; // -1 when drawn
        bool scroll = false;
    } shown_;
    FrameThrottle *frame_ = nullptr;
    QList<Drive> drives_;
    QString mask_;
    bool startedByButton_ = false;
    bool closing_ = false;
};

} // namespace orv
