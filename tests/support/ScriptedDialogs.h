#pragma once

#include "platform/Dialogs.h"

#include <QList>
#include <deque>
#include <variant>

namespace orv::test {

// One prompt the program put up, as the user would have seen it.
struct Prompt {
    enum Kind { MsgBox, InputBox, OpenFile, OpenFiles, SaveFile, Color, Font, Folder, PrinterDialog };

    Kind kind = MsgBox;
    QString title;
    QString text;        // message, input prompt; empty for the common dialogs
    int style = 0;       // message box style sum
    QString defaultText; // input box default, folder start
    FileDialogRequest file;
    BgrColor color{0};
    FontChoice font;
    HelpRequest help; // a message box's Help button
    PrinterDialogKind printerKind = PrinterDialogKind::Print;

    int buttons() const { return style & 0x7; }
    int icon() const { return style & 0x70; }
    int defaultButton() const { return style & 0x300; }
};

// The reply a test queues for the next prompt.
class Answer {
  public:
    static Answer button(MsgBoxResult result) { return Answer(result); }
    static Answer text(const QString &value) { return Answer(value); }
    static Answer files(const QStringList &paths) { return Answer(paths); }
    // A save dialog's path with the filter picked (1-based); text() keeps the
    // proposed filter. The dialog adds the request's extension to the path as
    // the real one does, and asks before replacing a file: answer its
    // question next (button(vbYes) to replace; No, cancel or enter leave the
    // dialog open for the answer after it).
    static Answer saveAs(const QString &path, int filterIndex) { return Answer(SaveFileChoice{path, filterIndex}); }
    static Answer color(BgrColor value) { return Answer(value); }
    static Answer font(const FontChoice &value) { return Answer(value); }
    // A print dialog's print-to-file choice: the job goes into that PDF file.
    static Answer printToFile(const QString &pdfPath) { return Answer(PrintToFile{pdfPath}); }
    // Cancel or the close box; a message box answers with its escape button.
    static Answer cancel() { return Answer(Cancelled{}); }
    // Enter: a message box's default button; any other prompt accepts what it
    // proposed (default text, proposed file name, initial colour, font or folder).
    static Answer enter() { return Answer(Accepted{}); }

    struct Cancelled {};
    struct Accepted {};
    struct PrintToFile {
        QString path;
    };
    using Value = std::variant<Cancelled, Accepted, MsgBoxResult, QString, QStringList, SaveFileChoice, BgrColor,
                               FontChoice, PrintToFile>;
    const Value &value() const { return value_; }
    QString describe() const { return describe(value_); }
    static QString describe(const Value &value);

  private:
    explicit Answer(Value v) : value_(std::move(v)) {}
    Value value_;
};

QString describe(Prompt::Kind kind);

// Dialogs for tests: records every prompt and returns the queued answers in
// order. A prompt with no answer queued fails the test (naming the prompt)
// unless a default answer is set, so a forgotten prompt never goes unnoticed
// and never opens a window.
class ScriptedDialogs : public Dialogs {
  public:
    void queue(const Answer &answer) { answers_.push_back(answer); }
    void queue(std::initializer_list<Answer> answers);
    // The answer for prompts when the queue is empty; none = fail the test.
    void setDefault(std::optional<Answer> answer) { default_ = std::move(answer); }

    const QList<Prompt> &prompts() const { return prompts_; }
    const Prompt &last() const;
    QList<Prompt> promptsOf(Prompt::Kind kind) const;
    int unansweredCount() const { return int(answers_.size()); }
    void clear();

    MsgBoxResult msgBox(const QString &prompt, int style, const QString &title) override;
    MsgBoxResult msgBox(const QString &prompt, int style, const QString &title, const HelpRequest &help) override;
    std::optional<QString> inputBox(const QString &prompt, const QString &title, const QString &defaultText) override;
    std::optional<QString> openFile(const FileDialogRequest &request) override;
    std::optional<QStringList> openFiles(const FileDialogRequest &request) override;
    std::optional<SaveFileChoice> saveFile(const FileDialogRequest &request) override;
    std::optional<BgrColor> chooseColor(BgrColor initial, const QString &title) override;
    std::optional<FontChoice> chooseFont(const FontChoice &initial, const QString &title) override;
    std::optional<QString> browseFolder(const QString &title, const QString &startDir) override;
    // Enter accepts the printer as it is, printToFile sends the next job into
    // a PDF file; cancel cancels.
    bool printerDialog(Printer &printer, PrinterDialogKind kind) override;

  private:
    // The answer for the prompt just recorded; empty when there is none (the
    // failure is already reported) and the caller treats it as cancel.
    std::optional<Answer::Value> next();
    // Answers of type T; Accepted gives the proposal, Cancelled nothing.
    template <typename T> std::optional<T> take(const T &proposal);
    template <typename T> std::optional<T> interpret(const std::optional<Answer::Value> &answer, const T &proposal);
    // Records a prompt of that kind and title; the caller fills in the rest.
    Prompt &record(Prompt::Kind kind, const QString &title);
    std::optional<QString> fileDialog(Prompt::Kind kind, const FileDialogRequest &request);
    // The save dialog's question before it replaces the file at path: true on Yes.
    bool replaceAgreed(const FileDialogRequest &request, const QString &path);
    void reportMismatch(const Answer::Value &answer);

    QList<Prompt> prompts_;
    std::deque<Answer> answers_;
    std::optional<Answer> default_;
};

} // namespace orv::test
