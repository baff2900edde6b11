#pragma once

#include "platform/Fonts.h"
#include "platform/Help.h"
#include "platform/Shell.h"

namespace orv {

// Opens the request's page with the desktop, else the help file named by the
// address; when neither exists nothing opens.
class DesktopHelp : public HelpViewer {
  public:
    void show(const HelpRequest &request) override;
    // The file part of a help address: before ">" (window) and "::" (topic).
    static QString helpFile(const QString &address);
};

class DesktopShell : public Shell {
  public:
    int openDocument(const QString &target) override;
    bool startProgram(const QString &program, const QStringList &arguments) override;
    bool moveToTrash(const QString &path) override;
};

class SystemFontCatalog : public FontCatalog {
  public:
    QList<FontFamily> families() const override;
};

} // namespace orv
