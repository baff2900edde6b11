#pragma once

#include <QString>
#include <QStringList>

namespace orv {

// What the program was asked to do by its arguments. A switch counts only as
// the whole first argument and the file is the next argument whole, so a path
// with blanks survives and an absolute path such as "/var/x.QLN" is never
// taken for a switch.
struct CommandLine {
    enum class Switch { None, Print, Preview, ViewPicture };

    Switch kind = Switch::None;
    QString file;
    QString text; // the arguments joined by blanks, as the old single command line read

    // arguments: argv without the program itself.
    static CommandLine parse(const QStringList &arguments);

    // Even a lone blank counts: any text at all skips the splash.
    bool isEmpty() const { return text.isEmpty(); }
};

// The last of at most MaxArgs blank- or tab-separated words of commandLine;
// empty when there is none. Quotes are ordinary characters.
QString GetCommandLine(const QString &commandLine, int MaxArgs = 10);

enum class ProjectKind { Project, Template, NotAProject };

// Decided by the last three characters in any case: "QLN" a case project,
// "OVT" a template.
ProjectKind projectKindOf(const QString &path);

// The box shown when the command line names a file that is not a project.
void ShowOpenFail();

} // namespace orv
