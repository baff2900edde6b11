#pragma once

#include "projects/DesignFileKind.h"

#include <QString>
#include <functional>
#include <optional>

class QAction;

namespace orv {

struct DesignControls;

// File > Open Case Project, Open Template and the opening of a file named on
// the command line. All three read a design file in one sequence: the keys
// into the designer's controls, then the three pictures, then an empty undo
// store and an unchanged design. A missing or unreadable design file is
// reported and changes nothing.
class ProjectOpening {
  public:
    // saveChangesFirst asks about a changed design; false when the command must stop.
    ProjectOpening(DesignControls &controls, QAction *mnuSave, std::function<bool()> saveChangesFirst);

    void mnuOpen_Click();
    void OpenTemplateDialog();
    // True when the file was read.
    bool OpenProjectOrTemplate(const QString &path, bool isTemplate);

    // Which command reads: it decides the wording of the messages and what is
    // recorded of the open project.
    enum class Reader { OpenProject, OpenTemplate, CommandLine };

  private:
    // Asks to save a changed design; false when the command stops.
    bool mayDiscard(bool &answeredNo);
    std::optional<QString> askOpenName(DesignKind kind, bool answeredNo);
    bool readDesign(const QString &path, DesignKind kind, Reader reader);
    void loadPicture(DesignPicture which, const QString &stored, const QString &path, DesignKind kind, Reader reader);

    DesignControls &controls_;
    QAction *mnuSave_;
    std::function<bool()> saveChangesFirst_;
};

} // namespace orv
