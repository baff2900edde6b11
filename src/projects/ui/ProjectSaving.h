#pragma once

#include <QString>

class QAction;

namespace orv {

struct DesignControls;
struct FileWriteFailure;

// File > Save, Save As and Save as template, and whether Save is offered.
// Each writes the design file and its three pictures; a failure is shown and
// leaves the design marked as changed.
class ProjectSaving {
  public:
    ProjectSaving(DesignControls &controls, QAction *mnuSave);

    // Rewrites the open project and its pictures.
    void mnuSave_Click();
    // Asks for a case project's name and writes it; it becomes the open project.
    void mnuSaveAs_Click();
    // Asks for a template's name and writes it; the open project stays.
    void SaveTemplateAs();
    // Offers File > Save only while a saved project is open and its file and
    // three pictures exist.
    void UpdateSaveMenu();

    // The rewrite of the open project without messages, as the save prompt
    // runs it too: 0 when written, else the runtime's error number.
    [[nodiscard]] int rewriteOpenProject();

  private:
    // After a save: the open browser lists the new file, the picture search comes back.
    // After a save that wrote savedPath.
    void commonEnding(const QString &savedPath);
    void returnToPictureSearch();
    void showSaveAsError(const FileWriteFailure &failure, const QString &path);

    DesignControls &controls_;
    QAction *mnuSave_;
};

} // namespace orv
