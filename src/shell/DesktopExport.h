#pragma once

#include "platform/VbRuntime.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

// The desktop does not read the program's registry: after the file types are
// registered, what the registry holds about them is handed on in the desktop's
// own terms (a shared-mime-info package, desktop entries, default
// applications), all in the user's own data and config folders.

namespace orv {

// One registered verb: its name and the arguments between the program and the file.
struct DesktopVerb {
    QString name;
    QStringList arguments;
};

// A file type of the program as the registry holds it.
struct DesktopFileType {
    QString extension; // ".QLN"
    QString mimeType;  // "application/x-orvanta-qln"
    QString description;
    QString iconName; // the icon theme name; empty when the icon is not the program's own
    int iconGroup = 0;
    QList<DesktopVerb> verbs; // in the registry's order
};

// A desktop entry file and its contents.
struct DesktopEntryFile {
    QString fileName;
    QString text;
    QStringList mimeTypes; // the types it opens
};

// "application/x-orvanta-" and the extension in lower case without its dot.
QString desktopMimeType(const QString &extension);

// The program's file types that the registry holds: those whose extension key
// names the program's class (a type another program took over is not ours).
QList<DesktopFileType> registeredDesktopTypes();

// The command line of a registered verb split into its arguments; quotes
// group blanks. Nothing unless it is the program followed by arguments and "%1".
std::optional<QStringList> commandArguments(const QString &command);

// One argument of an Exec line, quoted and escaped as desktop entries require.
QString desktopExecArgument(const QString &argument);

QString mimePackageXml(const QList<DesktopFileType> &types);

// The desktop entries that open the types: one for each distinct set of open
// arguments, the bare one (orvanta.desktop) with the other verbs as actions.
QList<DesktopEntryFile> desktopEntries(const QList<DesktopFileType> &types, const QString &program);

// A mimeapps.list with the given types made default for and added to a
// desktop entry; every other line of the file is kept byte for byte, also
// when it is not UTF-8.
QByteArray updatedMimeApps(const QByteArray &existing, const QList<QPair<QString, QString>> &typeToEntry);

// The user's data and config folders ($XDG_DATA_HOME, $XDG_CONFIG_HOME or their defaults).
QString xdgDataHome();
QString xdgConfigHome();

// Writes everything above for the registered types and refreshes the user's
// mime database when the tool is there. A file that could not be written is
// left as it was and the rest are still written; the first such write is
// answered, for the caller to tell. A mimeapps.list that could not be read is
// left as it is.
[[nodiscard]] std::optional<vb::FileWriteError> ExportDesktopAssociations();

} // namespace orv
