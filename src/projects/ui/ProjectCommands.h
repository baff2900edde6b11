#pragma once

#include "projects/ui/ProjectOpening.h"
#include "projects/ui/ProjectSaving.h"

class QAction;
class QWidget;

namespace orv {

struct DesignControls;

// The File-menu commands of case projects and templates, and the save-changes
// prompt that every command which would throw the design away asks first.
class ProjectCommands {
  public:
    ProjectCommands(DesignControls &controls, QAction *mnuSave, QWidget *window);

    ProjectSaving saving;
    ProjectOpening opening;

    // Shows the save-changes prompt and returns its answer.
    int showSaveOpt();
    // Asks about a changed design, when it changed; false when the caller must stop.
    bool saveChangesFirst();

    // File > New Case Project.
    void mnuFile3_Click();
    // The case-projects browser, listing projects or templates.
    void mnuOldProj_Click();
    void ViewTemplates();
    // The sibling tool Quirelist (Retry starts it again) and the project importer.
    void RunQuirelistTool();
    void mnuImport_Click();
    // The template items of the File menu: 0 Quirelist, 2 open, 3 save, 4 view.
    void mnuTemplates_Click(int index);

  private:
    DesignControls &controls_;
    QWidget *window_;
};

} // namespace orv
