/*
 * Turns the program's arguments into a switch and a file, picks one word out of a flat command
 * line, and sorts a path into project, template or neither by its ending; a file that is not a
 * project is reported in a message box.
 */
#include "shell/CommandLine.h"

#include "platform/Dialogs.h"
#include "platform/Platform.h"

namespace orv {

CommandLine CommandLine::parse(const QStringList &arguments)
{
    CommandLine result;
    // Joined before the empty check, so text is set in every case: ["/p", "a b.qln"] gives "/p a
    // b.qln".
    result.text = arguments.join(QLatin1Char(' '));
    if (arguments.isEmpty())
        return result;

    static const QList<QPair<QString, Switch>> switches{
        {QStringLiteral("/p"), Switch::Print},
        {QStringLiteral("/v"), Switch::Preview},
        {QStringLiteral("/a"), Switch::ViewPicture},
    };
    for (const auto &[name, kind] : switches) {
        if (arguments.first() == name) {
            result.kind = kind;
            // value(1) gives an empty file when the switch is the only argument.
            result.file = arguments.value(1);
            return result;
        }
    }
    // With no switch the first argument is the file, and any further arguments appear only in
    // text.
    result.file = arguments.first();
    return result;
}

QString GetCommandLine(const QString &commandLine, int MaxArgs)
{
    QStringList found;
    bool inside = false;
    for (const QChar ch : commandLine) {
        if (ch == QLatin1Char(' ') || ch == QLatin1Char('\t')) {
            inside = false;
            continue;
        }
        if (!inside) {
            // Stops at the word that would go past MaxArgs: "a b c" with MaxArgs 2 gives "b".
            if (found.size() >= MaxArgs)
                break;
            found.append(QString());
            inside = true;
        }
        found.last().append(ch);
    }
    return found.isEmpty() ? QString() : found.last();
}

ProjectKind projectKindOf(const QString &path)
{
    const QString ending = path.right(3).toUpper();
    if (ending == QLatin1String("QLN"))
        return ProjectKind::Project;
    if (ending == QLatin1String("OVT"))
        return ProjectKind::Template;
    return ProjectKind::NotAProject;
}

void ShowOpenFail()
{
    platform::dialogs().msgBox(QStringLiteral("The file does not seem to be an associated Orvanta project file!"),
                               vbOKOnly + vbCritical, QStringLiteral("Open Fail"));
}

} // namespace orv
