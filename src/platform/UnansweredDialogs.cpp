/*
 * Answers each dialog request without showing anything. Each request is reported through
 * platform::reportUnanswered with its kind, its title, any text and the answer it got, and then
 * returns what an absent user would leave. A message box returns the answer of its escape button,
 * or of its default button when it has none. Every other dialog is reported as cancelled and
 * returns an empty optional, or false for a printer dialog.
 */
#include "platform/UnansweredDialogs.h"

#include "platform/NobodyAnswers.h"

namespace orv {
namespace {

// The button label of each answer, for the report; a value outside these seven gives an empty
// label.
QString answerName(MsgBoxResult answer)
{
    switch (answer) {
    case vbOK:
        return QStringLiteral("OK");
    case vbCancel:
        return QStringLiteral("Cancel");
    case vbAbort:
        return QStringLiteral("Abort");
    case vbRetry:
        return QStringLiteral("Retry");
    case vbIgnore:
        return QStringLiteral("Ignore");
    case vbYes:
        return QStringLiteral("Yes");
    case vbNo:
        return QStringLiteral("No");
    }
    return QString();
}

// Every dialog other than a message box is reported with the answer Cancel.
void reportCancelled(const QString &what, const QString &title, const QString &text = {})
{
    platform::reportUnanswered(what, title, text, QStringLiteral("Cancel"));
}

} // namespace

MsgBoxResult UnansweredDialogs::msgBox(const QString &prompt, int style, const QString &title)
{
    // Without help this is the same as a box with an empty HelpRequest.
    return msgBox(prompt, style, title, HelpRequest{});
}

MsgBoxResult UnansweredDialogs::msgBox(const QString &prompt, int style, const QString &title, const HelpRequest &)
{
    const MsgBoxButtons buttons = msgBoxButtons(style);
    // msgBoxButtons reads the buttons from the style. Its escape answer is optional, so a box with
    // no escape button returns its enter answer.
    const MsgBoxResult answer = buttons.escape.value_or(buttons.enter);
    // Carriage returns in the prompt become line feeds for the report only; the returned answer
    // does not depend on the text.
    platform::reportUnanswered(QStringLiteral("Message box"), title,
                               QString(prompt).replace(QLatin1Char('\r'), QLatin1Char('\n')), answerName(answer));
    return answer;
}

std::optional<QString> UnansweredDialogs::inputBox(const QString &prompt, const QString &title, const QString &)
{
    reportCancelled(QStringLiteral("Input box"), title, prompt);
    return std::nullopt;
}

std::optional<QString> UnansweredDialogs::openFile(const FileDialogRequest &request)
{
    reportCancelled(QStringLiteral("Open dialog"), request.title);
    return std::nullopt;
}

std::optional<QStringList> UnansweredDialogs::openFiles(const FileDialogRequest &request)
{
    reportCancelled(QStringLiteral("Open dialog"), request.title);
    return std::nullopt;
}

std::optional<SaveFileChoice> UnansweredDialogs::saveFile(const FileDialogRequest &request)
{
    reportCancelled(QStringLiteral("Save dialog"), request.title);
    return std::nullopt;
}

std::optional<BgrColor> UnansweredDialogs::chooseColor(BgrColor, const QString &title)
{
    reportCancelled(QStringLiteral("Colour dialog"), title);
    return std::nullopt;
}

std::optional<FontChoice> UnansweredDialogs::chooseFont(const FontChoice &, const QString &title)
{
    reportCancelled(QStringLiteral("Font dialog"), title);
    return std::nullopt;
}

std::optional<QString> UnansweredDialogs::browseFolder(const QString &title, const QString &)
{
    reportCancelled(QStringLiteral("Folder dialog"), title);
    return std::nullopt;
}

bool UnansweredDialogs::printerDialog(Printer &, PrinterDialogKind kind)
{
    // A printer dialog has no title, so it is reported under its kind with an empty one.
    reportCancelled(kind == PrinterDialogKind::Print ? QStringLiteral("Print dialog")
                                                     : QStringLiteral("Printer setup dialog"),
                    QString());
    return false;
}

} // namespace orv
