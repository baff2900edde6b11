/*
 * Implements the test double for the program's dialogs: each dialog method first records a Prompt
 * describing what was shown, then takes the next queued Answer (or the default answer) and turns
 * it into the result the real dialog would give. Accepted stands for the prompt's own proposal,
 * Cancelled for "no result", and any other alternative must match the type the dialog returns,
 * otherwise the test fails with both the answer and the prompt named. Message boxes and the save
 * dialog's replace question follow the button and escape rules of a real message box. The save
 * dialog may take several answers in a row.
 */
#include "support/ScriptedDialogs.h"

#include "platform/Printer.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace orv::test {
namespace {

// Maps the button bits of a message box style to its buttons in left-to-right order, which is the
// order the default-button field indexes.
QList<MsgBoxResult> buttonsOf(int style)
{
    switch (style & 0x7) {
    case vbOKCancel:
        return {vbOK, vbCancel};
    case vbAbortRetryIgnore:
        return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel:
        return {vbYes, vbNo, vbCancel};
    case vbYesNo:
        return {vbYes, vbNo};
    case vbRetryCancel:
        return {vbRetry, vbCancel};
    // Any other button code, including the OK-only one, gives a single OK button.
    default:
        return {vbOK};
    }
}

// The answer Esc or the close box gives; Yes/No and Abort/Retry/Ignore boxes have none.
std::optional<MsgBoxResult> escapeOf(int style)
{
    const QList<MsgBoxResult> buttons = buttonsOf(style);
    if (buttons.contains(vbCancel))
        return vbCancel;
    // A box whose only button is OK gives OK on Esc.
    if (buttons == QList<MsgBoxResult>{vbOK})
        return vbOK;
    return std::nullopt;
}

MsgBoxResult defaultButtonOf(int style)
{
    const QList<MsgBoxResult> buttons = buttonsOf(style);
    // The default-button field counts from zero: a field of 1 picks the second button, and a field
    // past the end, such as 2 on a Yes/No box, falls back to the first button.
    const int index = (style & 0x300) >> 8;
    return index < buttons.size() ? buttons[index] : buttons.front();
}

QString describePrompt(const Prompt &p)
{
    // Gives, for example, message box "Title": "Text" and is used in every failure message.
    return QStringLiteral("%1 \"%2\": \"%3\"").arg(describe(p.kind), p.title, p.text);
}

} // namespace

QString describe(Prompt::Kind kind)
{
    // Indexed by Prompt::Kind, so the order of these names must follow the order of that enum.
    static const char *const names[] = {"message box",       "input box",      "open dialog",
                                        "multi-open dialog", "save dialog",    "colour dialog",
                                        "font dialog",       "folder browser", "printer dialog"};
    return QString::fromLatin1(names[kind]);
}

QString Answer::describe(const Value &value)
{
    // One case for each alternative of Answer::Value; std::visit fails to compile if one is left
    // out.
    struct Visitor {
        QString operator()(Cancelled) const { return QStringLiteral("cancel"); }
        QString operator()(Accepted) const { return QStringLiteral("enter"); }
        QString operator()(MsgBoxResult r) const { return QStringLiteral("button %1").arg(int(r)); }
        QString operator()(const QString &s) const { return QStringLiteral("text \"%1\"").arg(s); }
        QString operator()(const QStringList &l) const { return QStringLiteral("files %1").arg(l.join(u", ")); }
        QString operator()(const SaveFileChoice &s) const
        {
            return QStringLiteral("file \"%1\" as filter %2").arg(s.path).arg(s.filterIndex);
        }
        QString operator()(BgrColor c) const { return QStringLiteral("colour %1").arg(c.value); }
        QString operator()(const FontChoice &f) const { return QStringLiteral("font %1").arg(f.font.family()); }
        QString operator()(const PrintToFile &f) const { return QStringLiteral("print to file \"%1\"").arg(f.path); }
    };
    return std::visit(Visitor{}, value);
}

void ScriptedDialogs::queue(std::initializer_list<Answer> answers)
{
    // Appended in list order, so the first answer goes to the next prompt.
    for (const Answer &a : answers)
        queue(a);
}

const Prompt &ScriptedDialogs::last() const
{
    // After reporting the failure it returns an empty Prompt, so the test can go on reading fields
    // without touching an empty list.
    static const Prompt none;
    if (prompts_.isEmpty()) {
        ADD_FAILURE() << "no prompt was shown";
        return none;
    }
    return prompts_.back();
}

void ScriptedDialogs::clear()
{
    // Keeps the default answer; only the record and the queue are emptied.
    prompts_.clear();
    answers_.clear();
}

std::optional<Answer::Value> ScriptedDialogs::next()
{
    // The queue is used before the default answer, and the default is never consumed.
    if (!answers_.empty()) {
        Answer a = answers_.front();
        answers_.pop_front();
        return a.value();
    }
    if (default_)
        return default_->value();
    // Relies on the caller having recorded its prompt first, since it names prompts_.back().
    ADD_FAILURE() << "no answer queued for the " << describePrompt(prompts_.back()).toStdString();
    return std::nullopt;
}

void ScriptedDialogs::reportMismatch(const Answer::Value &answer)
{
    // Also uses the last recorded prompt, so it is called only after record.
    ADD_FAILURE() << "the queued answer (" << Answer::describe(answer).toStdString() << ") does not fit the "
                  << describePrompt(prompts_.back()).toStdString();
}

template <typename T> std::optional<T> ScriptedDialogs::take(const T &proposal)
{
    return interpret(next(), proposal);
}

template <typename T>
std::optional<T> ScriptedDialogs::interpret(const std::optional<Answer::Value> &answer, const T &proposal)
{
    // The checks run in order: no answer or Cancelled gives nothing, Accepted gives the proposal,
    // and a value of exactly type T is returned. Any other value is reported and is then treated
    // as cancel.
    if (!answer || std::holds_alternative<Answer::Cancelled>(*answer))
        return std::nullopt;
    if (std::holds_alternative<Answer::Accepted>(*answer))
        return proposal;
    if (const T *value = std::get_if<T>(&*answer))
        return *value;
    reportMismatch(*answer);
    return std::nullopt;
}

Prompt &ScriptedDialogs::record(Prompt::Kind kind, const QString &title)
{
    // The returned reference is filled in by the caller before next() runs, so a failure message
    // already shows the prompt's title.
    Prompt &p = prompts_.emplace_back();
    p.kind = kind;
    p.title = title;
    return p;
}

MsgBoxResult ScriptedDialogs::msgBox(const QString &prompt, int style, const QString &title)
{
    Prompt &p = record(Prompt::MsgBox, title);
    p.text = prompt;
    p.style = style;

    // The fallback is used whenever the answer cannot be used. It is the escape button where the
    // box has one, and otherwise the default button, as for Yes/No.
    const MsgBoxResult fallback = escapeOf(style).value_or(defaultButtonOf(style));
    const std::optional<Answer::Value> answer = next();
    if (!answer)
        return fallback;
    if (std::holds_alternative<Answer::Accepted>(*answer))
        return defaultButtonOf(style);
    if (std::holds_alternative<Answer::Cancelled>(*answer)) {
        if (const auto escape = escapeOf(style))
            return *escape;
        ADD_FAILURE() << "cancel queued, but the " << describePrompt(p).toStdString() << " cannot be cancelled";
        return fallback;
    }
    const MsgBoxResult *button = std::get_if<MsgBoxResult>(&*answer);
    // A button that the style does not show, such as vbYes on an OK/Cancel box, counts as a
    // mismatch as well as a value of another type.
    if (!button || !buttonsOf(style).contains(*button)) {
        reportMismatch(*answer);
        return fallback;
    }
    return *button;
}

MsgBoxResult ScriptedDialogs::msgBox(const QString &prompt, int style, const QString &title, const HelpRequest &help)
{
    // The plain overload records exactly one prompt, so the last prompt is the one that gets the
    // help request.
    const MsgBoxResult result = msgBox(prompt, style, title);
    prompts_.last().help = help;
    return result;
}

std::optional<QString> ScriptedDialogs::inputBox(const QString &prompt, const QString &title,
                                                 const QString &defaultText)
{
    Prompt &p = record(Prompt::InputBox, title);
    p.text = prompt;
    p.defaultText = defaultText;
    return take<QString>(defaultText);
}

std::optional<QString> ScriptedDialogs::fileDialog(Prompt::Kind kind, const FileDialogRequest &request)
{
    Prompt &p = record(kind, request.title);
    p.file = request;
    return take<QString>(request.fileName);
}

std::optional<QString> ScriptedDialogs::openFile(const FileDialogRequest &request)
{
    return fileDialog(Prompt::OpenFile, request);
}

std::optional<QStringList> ScriptedDialogs::openFiles(const FileDialogRequest &request)
{
    Prompt &p = record(Prompt::OpenFiles, request.title);
    p.file = request;
    // Enter accepts an empty list when no file name was proposed, and otherwise a list holding
    // only that name.
    return take<QStringList>(request.fileName.isEmpty() ? QStringList{} : QStringList{request.fileName});
}

std::optional<SaveFileChoice> ScriptedDialogs::saveFile(const FileDialogRequest &request)
{
    Prompt &p = record(Prompt::SaveFile, request.title);
    p.file = request;
    // As the real dialog: the proposed name lies in the starting folder, and
    // the program's extension is added to what is chosen.
    const QString proposed = request.fileName.isEmpty() || request.initialDir.isEmpty()
                                 ? request.fileName
                                 : QDir(request.initialDir).filePath(request.fileName);
    // Each pass takes one answer. A declined replace question goes around for the next answer.
    for (;;) {
        const std::optional<Answer::Value> answer = next();
        std::optional<SaveFileChoice> choice;
        // A plain text answer keeps the request's filter index and is never passed to interpret,
        // which would look for a SaveFileChoice.
        if (answer)
            if (const QString *path = std::get_if<QString>(&*answer))
                choice = SaveFileChoice{*path, request.filterIndex};
        if (!choice)
            choice = interpret(answer, SaveFileChoice{proposed, request.filterIndex});
        if (!choice)
            return std::nullopt;
        choice->path = savedFilePath(request, choice->path, choice->filterIndex);
        // The replace question is asked only when the request sets mustExist and a file already
        // exists at the final path after the extension was added.
        if (!request.mustExist || !QFileInfo::exists(choice->path) || replaceAgreed(request, choice->path))
            return choice;
        // Anything but Yes leaves the dialog open for the next answer; one
        // that is always the same would keep it open for good.
        if (answers_.empty() && default_)
            return std::nullopt;
    }
}

bool ScriptedDialogs::replaceAgreed(const FileDialogRequest &request, const QString &path)
{
    // The question is recorded as a Yes/No message box whose default button is No, and it takes
    // its own answer from the queue.
    Prompt &p = record(Prompt::MsgBox, request.title);
    p.text = replaceQuestion(path);
    p.style = vbYesNo + vbExclamation + vbDefaultButton2;
    const std::optional<Answer::Value> answer = next();
    if (!answer)
        return false;
    const MsgBoxResult *button = std::get_if<MsgBoxResult>(&*answer);
    // An answer of any other type, or another button such as vbOK, is reported and counts as No.
    if (button && (*button == vbYes || *button == vbNo))
        return *button == vbYes;
    // Enter gives the default No, Escape and the close box give No too.
    if (!std::holds_alternative<Answer::Accepted>(*answer) && !std::holds_alternative<Answer::Cancelled>(*answer))
        reportMismatch(*answer);
    return false;
}

std::optional<BgrColor> ScriptedDialogs::chooseColor(BgrColor initial, const QString &title)
{
    Prompt &p = record(Prompt::Color, title);
    p.color = initial;
    // Enter keeps the initial colour.
    return take<BgrColor>(initial);
}

std::optional<FontChoice> ScriptedDialogs::chooseFont(const FontChoice &initial, const QString &title)
{
    Prompt &p = record(Prompt::Font, title);
    p.font = initial;
    return take<FontChoice>(initial);
}

std::optional<QString> ScriptedDialogs::browseFolder(const QString &title, const QString &startDir)
{
    Prompt &p = record(Prompt::Folder, title);
    p.defaultText = startDir;
    // The start folder is recorded in defaultText, and Enter returns it unchanged.
    return take<QString>(startDir);
}

QList<Prompt> ScriptedDialogs::promptsOf(Prompt::Kind kind) const
{
    // Copies the matching prompts in the order they were shown.
    QList<Prompt> of;
    for (const Prompt &p : prompts_)
        if (p.kind == kind)
            of << p;
    return of;
}

bool ScriptedDialogs::printerDialog(Printer &printer, PrinterDialogKind kind)
{
    // The title is made up here, because the program passes none for the printer dialogs.
    Prompt &p = record(Prompt::PrinterDialog,
                       kind == PrinterDialogKind::Setup ? QStringLiteral("Printer Setup") : QStringLiteral("Print"));
    p.printerKind = kind;
    const std::optional<Answer::Value> answer = next();
    if (!answer || std::holds_alternative<Answer::Cancelled>(*answer))
        return false;
    if (std::holds_alternative<Answer::Accepted>(*answer))
        return true;
    // Print-to-file fits only the Print dialog; on the Setup dialog it is a mismatch and returns
    // false.
    if (const auto *file = std::get_if<Answer::PrintToFile>(&*answer); file && kind == PrinterDialogKind::Print) {
        printer.printNextJobToFile(file->path);
        return true;
    }
    reportMismatch(*answer);
    return false;
}

} // namespace orv::test
