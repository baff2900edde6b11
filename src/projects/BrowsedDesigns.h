#pragma once

#include "common/HelpPages.h"
#include "projects/DesignFileKind.h"

#include <QString>
#include <array>

namespace orv {

// What the case-projects browser shows and does in each of its two modes.
struct BrowserMode {
    const char *caption;       // the window's caption while no file is shown
    const char *deleteCaption; // the delete button's
    const char *pattern;       // of the file list
    const char *titlePrefix;   // before the title of the file shown
    const char *deleteTitle;   // of the delete question
    const char *deleteText;    // its first words, before the file's path
    HelpTopic helpTopic;       // of F1
};

const BrowserMode &browserMode(DesignKind kind);

// The title a design file names (its crums1), cut at a NUL; empty when it names none.
QString designTitle(const QString &path, DesignKind kind);

// Where the browser finds a picture that a listed design file names: the
// stored name's last part (after "\" or "/") looked up in folder without
// regard to case; the folder keeps its own case. Empty when the stored path
// names no file.
QString ProjectPicturePath(const QString &folder, const QString &stored);

// The pictures of a listed design file that may go with it: those beside it
// whose names carry the kind's prefix and picture extension; empty where the
// file names another or none.
std::array<QString, 3> listedDesignPictures(const QString &path, DesignKind kind);

// Deletes a listed design file and the pictures listedDesignPictures gives;
// files already missing are skipped. False when the design file stayed.
bool deleteListedDesign(const QString &path, DesignKind kind);

} // namespace orv
