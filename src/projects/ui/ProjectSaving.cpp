/*
 * Writes the designer's current state to a case project or template file. Save, Save As and Save
 * as template each take the design record and the three pictures from the controls, set the
 * picture paths to write, and pass them to writeDesignFile. A successful write clears DirtyFlag
 * and ends in commonEnding, which refreshes any open browser on the saved file and can bring back
 * the picture search. Save As of a project also replaces the open project record and raises the
 * oRLock counter. Save as template raises oRLockT and leaves the open project as it is.
 */
#include "projects/ui/ProjectSaving.h"

#include "common/CursorHandOver.h"
#include "common/EventSounds.h"
#include "common/ui/ExitAll.h"
#include "designer/ui/DesignControls.h"
#include "designer/ui/EndLabelView.h"
#include "platform/AtomicFile.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/VbRuntime.h"
#include "platform/ui/Forms.h"
#include "projects/DesignFile.h"
#include "projects/DesignPicturePaths.h"
#include "projects/NextNumberedName.h"
#include "projects/ProjectSettingsKeys.h"
#include "projects/ProjectState.h"
#include "projects/ui/DesignerRecord.h"
#include "projects/ui/frmCaseProjects.h"

#include <QAction>
#include <QFileInfo>
#include <QWidget>

namespace orv {
namespace {

// Dialog settings for one design kind: references to the static settings keys, the dialog title,
// and the filter in bar-separated form.
struct SaveAsDialog {
    const commonkeys::Key &base;
    const commonkeys::Key &counter;
    const char *title;
    const char *filter;
};

// Returns one of two function statics, built on the first call, so the references and pointers
// they hold stay valid for the program's run. Any kind other than Project gets the template
// settings.
const SaveAsDialog &saveAsDialogOf(DesignKind kind)
{
    static const SaveAsDialog project{projectkeys::pName, projectkeys::oRLock, "Save As  Case Project File",
                                      "QLN Label (*.QLN)|*.QLN|"};
    static const SaveAsDialog templateFile{projectkeys::tName, projectkeys::oRLockT, "Save As Orvanta Template File",
                                           "Orvanta Template File (*.OVT)|*.OVT|"};
    return kind == DesignKind::Project ? project : templateFile;
}

// The save dialog of the kind; nothing when cancelled.
std::optional<QString> askSaveName(DesignKind kind)
{
    const SaveAsDialog &d = saveAsDialogOf(kind);
    const QString folder = designFolder(kind);
    FileDialogRequest request;
    request.title = QLatin1String(d.title);
    request.filter = QLatin1String(d.filter);
    request.initialDir = folder;
    request.fileName = NextNumberedName(projectkeys::readText(d.base),
                                        folder + QStringLiteral("/*") + QLatin1String(designFileKind(kind).extension));
    // The extension is kept with its leading dot, and mid(1) drops it, so .QLN becomes QLN as the
    // default extension.
    request.defaultExt = QLatin1String(designFileKind(kind).extension).mid(1);
    request.mustExist = true;
    const std::optional<SaveFileChoice> chosen = platform::dialogs().saveFile(request);
    if (!chosen)
        return std::nullopt;
    return chosen->path;
}

// This is the existence test handed to saveOffered. isFile is false for folders and for missing
// paths.
bool plainFileExists(const QString &path)
{
    return QFileInfo(path).isFile();
}

} // namespace

ProjectSaving::ProjectSaving(DesignControls &controls, QAction *mnuSave) : controls_(controls), mnuSave_(mnuSave) {}

// Nothing is written when the saved project path is not a regular file; an empty path counts as
// one. The result is FileNotFound.
int ProjectSaving::rewriteOpenProject()
{
    OpenProject &open = projectState().open;
    if (!QFileInfo(open.PathPrj_sav).isFile())
        return vb::FileNotFound;
    DesignRecord record = takeDesignRecord(controls_);
    // Pointers into the open project's three stored picture paths, in DesignPicture order. Each is
    // updated in place and then copied into the record, so the open project and the file agree.
    const std::array<QString *, 3> stored{&open.Toppic_sav, &open.Botpic_sav, &open.Labpic_sav};
    for (int i = 0; i < 3; ++i) {
        *stored[size_t(i)] =
            picturePathToWrite(DesignKind::Project, DesignPicture(i), *stored[size_t(i)], open.PathPrj_sav);
        record.picturePaths[size_t(i)] = *stored[size_t(i)];
    }
    const int error =
        writeDesignFile(open.PathPrj_sav, DesignKind::Project, record, takeDesignPictures(controls_)).number;
    // Only a written file clears DirtyFlag. A nonzero number leaves the design marked as changed
    // and goes back to the caller.
    if (error == 0)
        controls_.DirtyFlag = false;
    return error;
}

void ProjectSaving::mnuSave_Click()
{
    // The wait cursor is restored and the save sound played whether or not the rewrite failed.
    SetAppStartCursor();
    const int error = rewriteOpenProject();
    if (error == 0)
        commonEnding(projectState().open.PathPrj_sav);
    else
        platform::dialogs().msgBox(
            QStringLiteral("There was an error Loading please report this errorERROR#  %1").arg(error), vbOKOnly,
            QStringLiteral("Orvanta"));
    RestoreCursor();
    PlayEventSound(QStringLiteral("Savefile"), 0);
}

void ProjectSaving::mnuSaveAs_Click()
{
    CloseLabelStylePanel(controls_);
    // The counter is read before the dialog and written back as before+1 only after a successful
    // write. A cancel or a failure leaves it unchanged.
    const long before = projectkeys::readNumber(projectkeys::oRLock);
    const std::optional<QString> chosen = askSaveName(DesignKind::Project);
    if (!chosen) {
        returnToPictureSearch();
        return;
    }
    OpenProject &open = projectState().open;
    // The open project record is cleared before the write; from here on it describes the chosen
    // file.
    open.clear();
    SetAppStartCursor();
    // An existing file lends its stored picture paths to picturePathToWrite. A new name starts
    // from three empty stored paths.
    const std::array<QString, 3> stored =
        QFileInfo::exists(*chosen) ? storedPicturePaths(*chosen, DesignKind::Project) : std::array<QString, 3>{};
    DesignRecord record = takeDesignRecord(controls_);
    for (int i = 0; i < 3; ++i)
        record.picturePaths[size_t(i)] =
            picturePathToWrite(DesignKind::Project, DesignPicture(i), stored[size_t(i)], *chosen);
    open.PathPrj_sav = *chosen;
    open.Toppic_sav = record.picturePaths[0];
    open.Botpic_sav = record.picturePaths[1];
    open.Labpic_sav = record.picturePaths[2];
    const FileWriteFailure failure =
        writeDesignFile(*chosen, DesignKind::Project, record, takeDesignPictures(controls_));
    // On failure, showSaveAsError reports the error and restores the cursor. DirtyFlag and the
    // counter keep their values.
    if (failure.number != 0) {
        showSaveAsError(failure, *chosen);
        return;
    }
    projectkeys::writeText(projectkeys::oRLock, QString::number(before + 1));
    controls_.DirtyFlag = false;
    commonEnding(*chosen);
    RestoreCursor();
    PlayEventSound(QStringLiteral("Savefile"), 0);
}

void ProjectSaving::SaveTemplateAs()
{
    CloseLabelStylePanel(controls_);
    const long before = projectkeys::readNumber(projectkeys::oRLockT);
    const std::optional<QString> chosen = askSaveName(DesignKind::Template);
    if (!chosen) {
        returnToPictureSearch();
        return;
    }
    SetAppStartCursor();
    DesignRecord record = takeDesignRecord(controls_);
    // Template pictures always get new paths derived from the chosen name, never paths stored in
    // an existing file.
    for (int i = 0; i < 3; ++i)
        record.picturePaths[size_t(i)] = newPicturePath(DesignKind::Template, DesignPicture(i), *chosen);
    const FileWriteFailure failure =
        writeDesignFile(*chosen, DesignKind::Template, record, takeDesignPictures(controls_));
    if (failure.number != 0) {
        showSaveAsError(failure, *chosen);
        return;
    }
    controls_.DirtyFlag = false;
    commonEnding(*chosen);
    RestoreCursor();
    projectkeys::writeText(projectkeys::oRLockT, QString::number(before + 1));
}

void ProjectSaving::UpdateSaveMenu()
{
    // saveOffered gets the open project, the menu's current state and the file test, and its
    // result becomes the new enabled state.
    mnuSave_->setEnabled(saveOffered(projectState().open, mnuSave_->isEnabled(), plainFileExists));
}

void ProjectSaving::showSaveAsError(const FileWriteFailure &failure, const QString &path)
{
    platform::dialogs().msgBox(withWhyNotWritten(QString::number(failure.number), path, failure), vbOKOnly,
                               QStringLiteral("Orvanta"));
    RestoreCursor();
}

void ProjectSaving::commonEnding(const QString &savedPath)
{
    frmCaseProjects::refreshOpenBrowser(savedPath);
    returnToPictureSearch();
}

// The picture search that asked for this save comes back, unless the
// program is ending.
void ProjectSaving::returnToPictureSearch()
{
    ProjectState &state = projectState();
    // Only the value -1 asks for the search to come back. The flag is reset to 0 even when the
    // window is not found or the program is ending, so one request brings it back at most once.
    if (state.ReturnToPictureSearch != -1)
        return;
    QWidget *search = Forms::instance().find(QStringLiteral("frmDvPicQLN"));
    if (search && !ProgramIsEnding())
        search->showNormal();
    state.ReturnToPictureSearch = 0;
}

} // namespace orv
