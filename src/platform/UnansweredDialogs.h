#pragma once

#include "platform/Dialogs.h"

namespace orv {

// The dialogs of a program that nobody answers (see platform/NobodyAnswers):
// a message box takes its escape answer, else its default one, every other
// prompt is cancelled, and what each would have said is reported.
class UnansweredDialogs : public Dialogs {
  public:
    MsgBoxResult msgBox(const QString &prompt, int style, const QString &title) override;
    MsgBoxResult msgBox(const QString &prompt, int style, const QString &title, const HelpRequest &help) override;
    std::optional<QString> inputBox(const QString &prompt, const QString &title, const QString &defaultText) override;
    std::optional<QString> openFile(const FileDialogRequest &request) override;
    std::optional<QStringList> openFiles(const FileDialogRequest &request) override;
    std::optional<SaveFileChoice> saveFile(const FileDialogRequest &request) override;
    std::optional<BgrColor> chooseColor(BgrColor initial, const QString &title) override;
    std::optional<FontChoice> chooseFont(const FontChoice &initial, const QString &title) override;
    std::optional<QString> browseFolder(const QString &title, const QString &startDir) override;
    bool printerDialog(Printer &printer, PrinterDialogKind kind) override;
};

} // namespace orv
