#include "shell/ui/ShellMenuCommands.h"

#include "shell/HelpLauncher.h"
#include "shell/ui/MainMenus.h"
#include "shell/ui/frmContact.h"
#include "shell/ui/frmaboutbox2.h"
#include "shell/ui/frmQuillon.h"

#include <QAction>

namespace orv {
namespace {

struct HelpItem {
    long contextId;
    long command;
};
// Help Topics, Contents, Search, Index.
constexpr HelpItem kHelpItems[] = {{20001, 0}, {0, 1}, {0, 3}, {0, 2}};

} // namespace

void bindShellMenuCommands(frmQuillon &w, MenuCommands &commands)
{
    for (QAction *exit : {w.mnuExit, w.mnuExitEndBar})
        commands.bind(exit, [&w] { w.tmrExiting.start(); });
    for (int i = 0; i < 4; ++i)
        commands.bind(w.mnuHlptop[i], [i] {
            CHelp().ShowHTMLHlp(helpFilePath(), QStringLiteral("MyWindow"), kHelpItems[i].contextId,
                                kHelpItems[i].command);
        });
    commands.bind(w.mnuHlptop[4], [] {
        CHelp().ShowHTMLHlp(helpOnHelpFile(helpFilePath()), QStringLiteral("HVT"), 20035, 0);
    });
    commands.bind(w.mnuAbout, [&w] { frmaboutbox2::showAbout(&w); });
    commands.bind(w.mnuContact, [&w] { frmContact::showContacts(&w); });
}

} // namespace orv
