#pragma once

#include "options/BusyCursorChoices.h"

#include <QImage>
#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace orv {

// Page "Animated Icons" of the options window: the three busy cursors as
// animated or static files, a live preview of the cursor folder's files and
// the copy of cursor files into that folder, on three sub-pages.
class OptionsCursorPage : public QWidget {
    Q_OBJECT

  public:
    // movingSampleSpeed is the progress page's HScroll1, stopped while files are copied.
    OptionsCursorPage(QScrollBar *movingSampleSpeed, QWidget *parent = nullptr);
    ~OptionsCursorPage() override;

    void load();
    // Apply: the kinds and the file of each shown kind; OK: the kinds only.
    void saveKinds() const;
    void saveFiles() const;

    void aniM_Click(int i);
    void wLCAni_Click(int i);
    void wLGotoBack_Click(int k);
    void wlFTPview_Click(int k);
    void wlFTP_Click(int k);
    void File2_Click();
    void Drive1_Change();
    void setDir1Path(const QString &path);
    void CopyAllCursorFiles();
    void CopySelectedCursorFiles();
    // The cursor a held button shows, and the normal one back.
    void startPreview();
    void endPreview();

    int shownSubPage() const { return subPage_; }
    QString dir1Path() const { return dir1Path_; }
    bool previewing() const { return previewing_; }

    std::array<QGroupBox *, 5> Frame1{}; // (2) choice, (3) copy, (4) preview
    std::array<QCheckBox *, kBusyCursorCount> aniM{};
    std::array<QLineEdit *, kBusyCursorCount> wLAni{};
    std::array<QPushButton *, kBusyCursorCount> wLCAni{};
    std::array<QPushButton *, 3> wLGotoBack{};
    QListWidget *File2 = nullptr;
    std::array<QRadioButton *, 3> wlFTPview{};
    QLabel *Picture2 = nullptr;
    QLabel *img = nullptr;
    QLabel *lblPn = nullptr;
    QImage pixSmall; // the preview's drawing surface, 32 x 32
    QPushButton *WLCommand1 = nullptr;
    QComboBox *Drive1 = nullptr;
    QListWidget *Dir1 = nullptr;
    QListWidget *File1 = nullptr;
    std::array<QRadioButton *, 3> wlFTP{};
    std::array<QPushButton *, 2> WLCommand2{};

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void createChoiceFrame();
    void createPreviewFrame();
    void createCopyFrame();
    void createSwitchButtons();
    void fillFileList(QListWidget *list, const QString &folder, const QString &patterns) const;
    void PreviewCursorIfCursorFile(const QString &folder, const QString &name);
    void DrawCursorPreview(const QString &name);
    void ShowCursorPreview(const QString &name);
    void restoreDefaultFile(const QString &path, int i, int kind);
    QString File2Pattern() const;
    QString File1Pattern() const;
    [[nodiscard]] bool copyOneFile(const QString &source, bool &stopped);

    QScrollBar *movingSampleSpeed_;
    QString dir1Path_;
    int subPage_ = 0;
    bool previewing_ = false;
    // The browse dialog keeps its last title and filter for a grey box.
    QString browseTitle_;
    QString browseFilter_;
};

} // namespace orv
