#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>

class QFrame;
class QLabel;
class QListWidget;
class QProgressBar;
class QScrollBar;
class QToolButton;

namespace orv {

struct DesignControls;
class IconCleanDisplays;
class IconListFolderView;
class IconPowerSelector;
class IconSheetCommands;
class IconViewerCleaning;
class PictureBox;

// " Icon Viewer & Printer": the designer's icon list as sheets of 102
// numbered icons, with the list itself, a preview of the chosen entry, list
// files, a one-folder search, icon sheet printing and the list cleaners. It
// works on its own copy of the designer's list and hands it back when it
// closes; the designer is minimised meanwhile.
class frmIconV : public QWidget {
    Q_OBJECT
  public:
    // Toolbar buttons with a command, by their index.
    enum ToolbarButton : int {
        OpenList = 1,
        SaveList = 2,
        CleanPaths = 3,
        CleanFormats = 4,
        Refresh = 5,
        SearchFolder = 6,
        PrinterSetup = 19,
        CountPages = 21,
        Preview = 23,
        PrintPage = 24,
        PrintAll = 25,
        Power = 27,
    };
    static constexpr int kToolbarButtons = 28;

    frmIconV(DesignControls &designer, QWidget *parent = nullptr);
    ~frmIconV() override;

    // Shows the single instance modeless, loading it first when it is not loaded.
    static frmIconV *showViewer(DesignControls &designer, QWidget *owner);

    // The count of the designer's list at load, turned into its last page.
    int bunx = 0;
    // The file title of the list file last chosen or saved.
    QString O_Ifil_Name_Lst;

    void DrawIconPage();
    void SetIconPageCount();
    void ShowPathState(int state);
    void LoadListFromDesigner();
    void ReturnListToDesigner();
    void SearchFolderForIcons();
    // Reads a list file into the list; an empty path asks for the file first.
    void OpenIconList(const QString &path);
    void SaveIconList();
    void Toolbar1_ButtonClick(int index);

    // A clean, a list file being read or a folder search is under way: the
    // toolbar, the file list and the close box wait for it.
    bool busy() const;
    IconPowerSelector &power() { return *power_; }
    IconCleanDisplays &cleanDisplays() { return *displays_; }
    // The listed paths, in order.
    QStringList listedFiles() const;
    // The picture drawn for an entry that cannot be drawn.
    const QImage &placeholder() const { return placeholder_; }

    std::array<QToolButton *, kToolbarButtons> Toolbar1{};
    QListWidget *List32 = nullptr;
    QFrame *Picture1 = nullptr;
    PictureBox *picIn = nullptr;
    QScrollBar *VScroll1 = nullptr;
    QLabel *lblPage = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *imgNoI = nullptr;
    std::array<QLabel *, 3> Label1{};
    std::array<QLabel *, 2> imgDrop{};
    QLabel *imgRestbox = nullptr;
    QProgressBar *prgIcnvr = nullptr;
    IconListFolderView *File1 = nullptr;

  protected:
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    friend class IconViewerCleaning;
    friend class IconSheetCommands;
    enum class DrawFaults { Placeholder, ReportUnexpected };

    void buildControls();
    void buildToolbar();
    void Form_Load();
    void Form_Unload();
    void DrawFirstIconPage();
    void VScroll1_Change(int value);
    // Draws entries first..last (indexes) of the list on a cleared page;
    // false when a fault stopped the drawing.
    bool drawEntries(int first, int last, int rowHeight, DrawFaults faults);
    // The indexes of the page p of the list, as the drawing takes them.
    std::pair<int, int> pageEntries(int page) const;
    void List32_MouseDown(int row);
    void removePicked(int row);
    void showPreview(const QImage &picture);
    void showStandby(bool on);
    void imgRestbox_Click();

    DesignControls &designer_;
    QPointer<QWidget> designerWindow_;
    std::unique_ptr<IconSheetCommands> sheets_;
    std::unique_ptr<IconPowerSelector> power_;
    IconCleanDisplays *displays_ = nullptr;
    std::unique_ptr<IconViewerCleaning> cleaning_;
    QImage placeholder_;
    bool pageCountBusy_ = false;
    bool standby_ = false;
    bool loading_ = false;
    bool unloaded_ = false;
};

} // namespace orv
