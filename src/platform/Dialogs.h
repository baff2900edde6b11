#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/AtomicFile.h"
#include "platform/Colors.h"
#include "platform/Help.h"

namespace orv {

// Button sets, icons and defaults of a message box, with the runtime's values
// so that a caller can add them up as the older code did (vbYesNo + vbQuestion).
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
    vbApplicationModal = 0,
    vbSystemModal = 4096,
    vbMsgBoxHelpButton = 16384,
};

// The answer of a message box.
enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// A message box's buttons for its style: their answers in order, the one
// Enter presses, and the one Esc and the close box give. Yes/No and
// Abort/Retry/Ignore name none: the toolkit's box then gives its one No or
// Abort, and a box that nobody answers takes its default answer.
struct MsgBoxButtons {
    QList<MsgBoxResult> answers;
    MsgBoxResult enter = vbOK;
    std::optional<MsgBoxResult> escape;
};
MsgBoxButtons msgBoxButtons(int style);

// The error a cancelled common dialog raised; callers that relied on it keep the number.
constexpr int kCancelError = 32755;

// A file dialog's filter in the program's own form: "desc|*.ext|desc2|*.a;*.b|"
// (see fileDialogFilter() for the conversion to what a toolkit dialog shows).
struct FileDialogRequest {
    QString title;
    QString filter;
    int filterIndex = 1; // 1-based, as the older dialogs counted
    QString initialDir;
    QString fileName; // proposed name (save) or start selection (open)
    // Save: the extension (without its point) of the file written, added to a
    // chosen name that does not end in it; a filter of one extension that the
    // user picks instead gives its own. The dialog gives back the path with it,
    // and asks before replacing that file, never the name as typed.
    QString defaultExt;
    bool mustExist = true; // open: the file must exist; save: ask before overwriting
};

// What a save dialog gives back: the path and the filter the user picked
// (1-based, like FileDialogRequest::filterIndex), which some callers read as
// the kind of file to write.
struct SaveFileChoice {
    QString path;
    int filterIndex = 1;
};

struct FontChoice {
    QFont font;
    BgrColor color{0};
    bool scalableOnly = false; // offer scalable (TrueType) families only
};

class Printer;

// The printer dialogs: Print (the printer and its copies) and Printer Setup
// (the printer, its sheet and orientation).
enum class PrinterDialogKind { Print, Setup };

// Every prompt and common dialog the program shows goes through this interface,
// so tests can answer them without a window.
class Dialogs {
  public:
    virtual ~Dialogs() = default;

    virtual MsgBoxResult msgBox(const QString &prompt, int style, const QString &title) = 0;
    // A message box whose Help button (vbMsgBoxHelpButton) opens help at a
    // topic and leaves the box open.
    virtual MsgBoxResult msgBox(const QString &prompt, int style, const QString &title, const HelpRequest &help) = 0;
    // Empty result when cancelled.
    virtual std::optional<QString> inputBox(const QString &prompt, const QString &title,
                                            const QString &defaultText) = 0;
    virtual std::optional<QString> openFile(const FileDialogRequest &request) = 0;
    virtual std::optional<QStringList> openFiles(const FileDialogRequest &request) = 0;
    virtual std::optional<SaveFileChoice> saveFile(const FileDialogRequest &request) = 0;
    virtual std::optional<BgrColor> chooseColor(BgrColor initial, const QString &title) = 0;
    virtual std::optional<FontChoice> chooseFont(const FontChoice &initial, const QString &title) = 0;
    virtual std::optional<QString> browseFolder(const QString &title, const QString &startDir) = 0;
    // What the user chooses goes to this program's printer, never to the
    // desktop's default printer. False when cancelled.
    virtual bool printerDialog(Printer &printer, PrinterDialogKind kind) = 0;
};

// "Pictures|*.bmp;*.jpg|All|*.*|" -> "Pictures (*.bmp *.jpg);;All (*.*)".
// A description that already names its patterns in parentheses keeps them once.
QString fileDialogFilter(const QString &programFilter);

// The chosen path with "." + extension added unless it ends in them already,
// in any letter case; an empty extension adds nothing, and a path without a
// file name (empty, or ending in a slash) gets none.
QString withSaveExtension(const QString &chosen, const QString &extension);

// The file a save dialog's choice writes: the chosen path with the extension
// of the filter picked (1-based), see FileDialogRequest::defaultExt.
QString savedFilePath(const FileDialogRequest &request, const QString &chosen, int filterIndex);

// The file a save dialog's name field names, typed in folder: the name as
// typed, or where the text is a list of names each in double quotes ("New1"
// "New2", as the dialog lists several files), the first of them, whether or
// not a later one stands. A name with a quote in it (Bob"s) is one name. A
// name that is no absolute path lies in folder; "~" begins the home folder
// unless folder holds a file or folder named "~".
QString typedFilePath(const QString &folder, const QString &typed);

// The question a save dialog asks before it replaces the file at path.
QString replaceQuestion(const QString &path);

// What a save dialog tells, keeping itself open, of a chosen path that names
// no file that could be written (a link to a folder, a loop, a name too long
// for the disk): the name, one too long for a box cut in its middle, and
// why in words, whole.
QString refusedNameText(const QString &path, const FileWriteFailure &failure);

} // namespace orv
