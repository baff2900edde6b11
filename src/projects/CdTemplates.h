#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace orv {

struct Drive;

// The folder of the sample templates under a CD's root, Samples/Templates,
// each name found without regard to case. Empty when the root holds none.
QString cdTemplatesFolder(const QString &root);

// The root of the CD a sample templates folder lies on (two folders up,
// ending in "/").
QString cdRootOf(const QString &folder);

// What the CD-drive chooser offers: the roots of the CD drives in their order
// and the one to preselect, the last that holds the sample templates, else the
// first; -1 when there is no CD drive.
struct CdDriveChoice {
    QStringList roots;
    int preselected = -1;
};
CdDriveChoice cdDriveChoice(const QList<Drive> &drives);

// 0 when folder, the sample templates folder of the CD at root, can be
// listed; else the runtime's error number: 68 the root is gone (the disc was
// taken out), 71 the root cannot be read, 76 the root holds no sample
// templates (folder empty or missing), 75 the folder cannot be read.
int cdFolderError(const QString &root, const QString &folder);

// The texts of those errors in the CD-drive chooser's message label and in
// the browser's message box.
QString cdChooserErrorText(int number, const QString &root);
QString cdBrowserErrorText(int number, const QString &root);

// Copies the named templates of the CD folder with their three pictures into
// the program's Import folder, a beep for each copy that fails, then starts
// the project importer with "/ta" once. Only the file name part of a name is
// used, so nothing is written outside Import.
void importCdTemplates(const QString &folder, const QStringList &names);

} // namespace orv
