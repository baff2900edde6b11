/*
 * Opens case projects and templates, either from the File menu or from a path the caller gives,
 * and puts them in the designer. Each entry point first asks through the saveChangesFirst
 * callback. It then reads the file with readDesignFile, applies its keys to the controls, loads
 * its three pictures and clears both undo and the changed flag. Error texts depend on which entry
 * point read the file, chosen through Reader. Reading a project records its path in the open
 * project; a template opened from its dialog clears the open project and disables Save.
 */
#include "projects/ui/ProjectOpening.h"

#include "common/CursorHandOver.h"
#include "common/EventSounds.h"
#include "designer/UndoStore.h"
#include "designer/ui/DesignControls.h"
#include "platform/Dialogs.h"
#include "platform/Images.h"
#include "platform/Platform.h"
#include "platform/VbRuntime.h"
#include "projects/DesignFile.h"
#include "projects/DesignPicturePaths.h"
#include "projects/ProjectState.h"
#include "projects/ui/DesignerRecord.h"

#include <QAction>
#include <QFileInfo>

namespace orv {
namespace {

using Reader = ProjectOpening::Reader;

struct ReaderWording {
    const char *firstLine;
    const char *missingTitle;
    const char *failure;
};

// Any Reader other than OpenProject and OpenTemplate gets the command-line wording.
const ReaderWording &wordingOf(Reader reader)
{
    static const ReaderWording project{"There was an Error Opening a Case Project one of  ",
                                       "Error (53) Opening a Case Project", "There was an internal Error Loading"};
    static const ReaderWording templateFile{"There was an Error Opening a Template File one of  ",
                                            "Error (53) Opening a Template File",
                                            "There was an internal Error Loading a Template File"};
    static const ReaderWording commandLine{"There was an Error Opening a Project one of  ",
                                           "Error (53) Opening Project Fa", "There was an internal Error Loading"};
    return reader == Reader::OpenProject ? project : reader == Reader::OpenTemplate ? templateFile : commandLine;
}

void reportReadFailure(Reader reader, int number)
{
    platform::dialogs().msgBox(QStringLiteral("ERROR %1%2").arg(number).arg(QLatin1String(wordingOf(reader).failure)),
                               vbOKOnly, QStringLiteral("Orvanta"));
}

void reportMissingPicture(Reader reader, const QString &stored)
{
    const ReaderWording &w = wordingOf(reader);
    const QString text = QLatin1String(w.firstLine) +
                         QStringLiteral("\r\nthe Paths to a Picture File could not be found at: \r\n") + stored +
                         QStringLiteral("\r\nPlease check to see if this file was renamed or moved \r\n"
                                        "You should restore this file or resave this project.");
    platform::dialogs().msgBox(text, vbOKOnly + vbExclamation + vbSystemModal, QLatin1String(w.missingTitle));
}

} // namespace

ProjectOpening::ProjectOpening(DesignControls &controls, QAction *mnuSave, std::function<bool()> saveChangesFirst)
    : controls_(controls), mnuSave_(mnuSave), saveChangesFirst_(std::move(saveChangesFirst))
{
}

bool ProjectOpening::mayDiscard(bool &answeredNo)
{
    // The flag is read before the prompt, so answeredNo reflects a design that was changed when
    // the command began.
    const bool wasDirty = controls_.DirtyFlag;
    if (!saveChangesFirst_())
        return false;
    // answeredNo is true only when there were changes and the answer kept in projectState was No;
    // a false return means the prompt stopped the command.
    answeredNo = wasDirty && projectState().DialogAnswer == kAnswerNo;
    return true;
}

// The open dialog of the kind. Cancelled after No, the design that was not
// saved is marked as changed again, so it is not lost at the next exit.
std::optional<QString> ProjectOpening::askOpenName(DesignKind kind, bool answeredNo)
{
    FileDialogRequest request;
    const bool project = kind == DesignKind::Project;
    request.title = project ? QStringLiteral("Open Case Project") : QStringLiteral("Open Template File");
    request.filter =
        project ? QStringLiteral("CD Label (*.QLN)|*.QLN|") : QStringLiteral("Orvanta Template File (*.OVT)|*.OVT|");
    request.initialDir = designFolder(kind);
    request.mustExist = true;
    std::optional<QString> chosen = platform::dialogs().openFile(request);
    if (!chosen && answeredNo)
        controls_.DirtyFlag = true;
    return chosen;
}

void ProjectOpening::mnuOpen_Click()
{
    bool answeredNo = false;
    if (!mayDiscard(answeredNo))
        return;
    if (const std::optional<QString> chosen = askOpenName(DesignKind::Project, answeredNo))
        readDesign(*chosen, DesignKind::Project, Reader::OpenProject);
}

void ProjectOpening::OpenTemplateDialog()
{
    bool answeredNo = false;
    if (!mayDiscard(answeredNo))
        return;
    if (const std::optional<QString> chosen = askOpenName(DesignKind::Template, answeredNo))
        readDesign(*chosen, DesignKind::Template, Reader::OpenTemplate);
}

bool ProjectOpening::OpenProjectOrTemplate(const QString &path, bool isTemplate)
{
    bool answeredNo = false;
    if (!mayDiscard(answeredNo))
        return false;
    // Both kinds read by path use the command-line wording in their messages.
    return readDesign(path, isTemplate ? DesignKind::Template : DesignKind::Project, Reader::CommandLine);
}

bool ProjectOpening::readDesign(const QString &path, DesignKind kind, Reader reader)
{
    SetAppStartCursor();
    const DesignReading reading = readDesignFile(path, kind);
    // On a read error nothing is applied, so the design, the open project and the changed flag
    // stay as they were.
    if (reading.errorNumber != 0) {
        reportReadFailure(reader, reading.errorNumber);
        RestoreCursor();
        return false;
    }
    OpenProject &open = projectState().open;
    // A template from its dialog detaches the design from any open project, and a project records
    // its path as the one to save to. A template opened by path leaves the open project as it was.
    if (reader == Reader::OpenTemplate) {
        controls_.DirtyFlag = false;
        mnuSave_->setEnabled(false);
        open.clear();
    } else if (kind == DesignKind::Project) {
        open.PathPrj_sav = path;
    }
    // Each key that failed to convert is reported in its own message, with this reader's wording.
    applyDesignKeys(controls_, reading.keys, [reader](int number) { reportReadFailure(reader, number); });
    for (int i = 0; i < 3; ++i)
        loadPicture(DesignPicture(i), reading.keys.record.picturePaths[size_t(i)], path, kind, reader);
    undoStore().ClearUndoHistory();
    // The design as it was just read counts as unchanged.
    controls_.DirtyFlag = false;
    RestoreCursor();
    // Only the template dialog plays the open sound.
    if (reader == Reader::OpenTemplate)
        PlayEventSound(QStringLiteral("Openfile"), 0);
    return true;
}

void ProjectOpening::loadPicture(DesignPicture which, const QString &stored, const QString &path, DesignKind kind,
                                 Reader reader)
{
    // For a project, the resolved path goes into slot which + 1 of the open project's paths, even
    // when the picture later fails to load.
    const QString located = locateStoredPicture(kind, stored, path);
    if (kind == DesignKind::Project) {
        OpenProject &open = projectState().open;
        *open.paths()[size_t(which) + 1] = located;
    }
    // No stored path means the design had no picture, so the panel is emptied without any message.
    if (stored.isEmpty()) {
        showDesignPicture(controls_, which, QImage());
        return;
    }
    const PictureResult picture = loadPictureFile(located);
    if (picture.ok()) {
        showDesignPicture(controls_, which, picture.image);
        return;
    }
    // A file that exists but does not load is reported as an invalid picture and leaves the panel
    // as it was. A missing file empties the panel and is reported as missing.
    if (QFileInfo::exists(located)) {
        // Not a picture we can read: the panel keeps what it showed.
        reportReadFailure(reader, vb::InvalidPicture);
        return;
    }
    showDesignPicture(controls_, which, QImage());
    // The end-label file is loaded for each strip, and each load misses it.
    for (int strip = 0; strip < (which == EndLabelPicture ? 2 : 1); ++strip)
        reportMissingPicture(reader, stored);
}

} // namespace orv
