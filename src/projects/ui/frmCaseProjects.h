#pragma once

#include "projects/DesignFileKind.h"

#include <QDialog>
#include <array>

class QAction;
class QCheckBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;

namespace orv {

struct DesignControls;
class ProjectOpening;
class WhatsThisHelpIds;

// Lists the saved case projects or the templates, shows the selected one's
// three panels as thumbnails, loads it into the designer, applies one panel
// alone or deletes it with its pictures. One instance, a tool window of the
// main window, so it stays above it while the user works there.
class frmCaseProjects : public QDialog {
    Q_OBJECT
  public:
    frmCaseProjects(DesignControls &controls, ProjectOpening &opening, QWidget *mainWindow);
    ~frmCaseProjects() override;

    // Shows the one browser in the mode of bTemplateView, loading it first
    // when needed; a missing list folder is offered to be created.
    static frmCaseProjects *showBrowser(DesignControls &controls, ProjectOpening &opening, QWidget *mainWindow);
    // Lists the open browser's folder again after a save wrote savedPath:
    // the saved file, when listed, is the one selected and shown, any other
    // selection is gone; Delete is off until a file is picked.
    static void refreshOpenBrowser(const QString &savedPath);

    void PreviewCaseProject();
    // 1 top picture, 2 bottom picture, 3 end label; the caller pushes the undo step.
    void ApplyProjectPanel(int which);
    void LoadCaseProject();
    void EnableBrowserCommands(bool enabled);
    void SetThumbnailTips();
    // The WhatsThis help ids of the list, the check boxes, Delete and Load, each one higher for templates.
    void SetBrowserHelpIds(bool templateMode);
    // Zips every listed file with the pictures beside it into one package.
    void ZipAndExportProjects();
    // Templates: 0 lists the program's, 1 the sample templates of the program CD.
    void mnuCDPath_Click(int index);
    // Hand the selected or all listed CD templates to the project importer.
    void ImportTemplateFromCD();
    void ImportAllTemplatesFromCD();

    QListWidget *File1 = nullptr;
    QCheckBox *Check3 = nullptr; // Preview
    QCheckBox *Check1 = nullptr; // Verify Delete
    QPushButton *cmdDLTE = nullptr;
    QPushButton *cmdoku = nullptr;
    QPushButton *cmdLoad = nullptr;
    QProgressBar *zProgbar = nullptr;
    // 0 bottom, 1 top, 2 and 3 the end label above and below the bottom.
    std::array<QLabel *, 4> imgPrevP{};
    QMenu *mnuFile = nullptr;
    std::array<QAction *, 7> mnuFiles{};
    QMenu *mnuZip = nullptr;
    std::array<QAction *, 7> mnuZipAll{};
    std::array<QAction *, 2> mnuCDPath{};

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

  private:
    DesignKind kind() const;
    // False when the list folder is missing and the user did not have it created.
    bool applyMode();
    QMenuBar *menuBar() const;
    bool cdMode() const;
    void tickTemplatePath(int index);
    void showListFolder(const QString &folder);
    void runCdImport(const QStringList &names);
    void refreshList();
    void showSaved(const QString &savedPath);
    // The highlighted entry; a current entry that is not highlighted is no selection.
    QListWidgetItem *selectedItem() const;
    // A new selection, by mouse or keys: the preview or the caption follows it.
    void File1_Click();
    // The selected file's full path; empty (and the commands disabled) when none.
    QString selectedPath();
    // The caption: the mode's prefix and the design's title.
    void showDesignTitle(const QString &path);
    void setWide(bool wide);
    void applyFromMenu(int which);
    void cmdDLTE_Click();
    void writeSettings();

    DesignControls &controls_;
    ProjectOpening &opening_;
    QString listFolder_;
    // The selection as the last press on the list began: pressing it again previews it again.
    const QListWidgetItem *selectedBeforePress_ = nullptr;
    WhatsThisHelpIds *helpIds_ = nullptr;
};

} // namespace orv
