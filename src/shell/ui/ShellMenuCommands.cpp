/*
 * Binds the commands the shell answers itself. These cover both Exit items, the Help views, the
 * icon list, the font and icon viewers, the character map, the about box, options, backup,
 * contacts, paint filters and gradients. The Exit items do not close anything; they start the
 * window's tmrExiting timer. The about box is also given an options opener, held through a
 * QPointer, so it does nothing once the main window has gone.
 */
#include "shell/ui/ShellMenuCommands.h"

#include "backup/ui/frmBackup.h"
#include "common/CursorHandOver.h"
#include "common/ErrorBoxStep.h"
#include "common/HelpLauncher.h"
#include "fonts/ui/frmFontCHR.h"
#include "fonts/ui/frmFontpreview.h"
#include "icons/IconListFile.h"
#include "icons/ui/frmIconV.h"
#include "paint/ui/frmGradfrm.h"
#include "paint/ui/frmPaintFilters.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "shell/FontListFile.h"
#include "shell/ui/DesignerTools.h"
#include "shell/ui/MainMenus.h"
#include "shell/ui/MainOptionsHost.h"
#include "shell/ui/frmContact.h"
#include "shell/ui/frmQuillon.h"
#include "shell/ui/frmaboutbox2.h"

#include <QAction>
#include <QListWidget>
#include <QPointer>

namespace orv {
namespace {

// Contents, Search and Index after Help Topics.
constexpr long kHelpViewCommands[] = {HH_DISPLAY_TOC, HH_DISPLAY_SEARCH, HH_DISPLAY_INDEX};

// Replaces the icon list with the records of an icon list file the user picks.
void loadIconList(frmQuillon &w)
{
    // The dialog opens in the program folder's Iconlsts directory and shows only .ovilst files.
    FileDialogRequest request;
    request.title = QStringLiteral("Open Icon List");
    request.filter = QStringLiteral("Icon List (*.ovilst)|*.ovilst|");
    request.initialDir = platform::programFolder().path(QStringLiteral("Iconlsts"));
    const std::optional<QString> chosen = platform::dialogs().openFile(request);
    if (chosen) {
        // The busy cursor is set only once a file is chosen, but RestoreCursor runs on both paths.
        SetAppStartCursor();
        // List3 is replaced only when the file reads. A failed read leaves the old list in place.
        if (const std::optional<QStringList> entries = OpenIconList(*chosen)) {
            w.List3->clear();
            w.List3->addItems(*entries);
        }
    }
    RestoreCursor();
}

// The font viewer reads the font list file; a missing one is written from
// the end-label font list first.
void openFontViewer(frmQuillon &w)
{
    // A failed write is reported, and the viewer opens anyway.
    if (const auto failed = saveFontList(w.fontFamilies(), FontListSave::WhenMissing))
        tellFileWriteError(*failed);
    frmFontpreview::showViewer(&w);
}

} // namespace

void bindShellMenuCommands(frmQuillon &w, MenuCommands &commands)
{
    for (QAction *exit : {w.mnuExit, w.mnuExitEndBar})
        commands.bind(exit, [&w] { w.tmrExiting.start(); });
    commands.bind(w.mnuHlptop[0], [] { showContextHelp(HelpTopic::MainWindow); });
    // Items 1 to 3 map to kHelpViewCommands[i - 1]. For example, item 2 gives HH_DISPLAY_SEARCH.
    for (int i = 1; i < 4; ++i)
        commands.bind(w.mnuHlptop[i], [i] {
            CHelp().ShowHTMLHlp(helpFilePath(), QStringLiteral("MyWindow"), 0, kHelpViewCommands[i - 1]);
        });
    commands.bind(w.mnuHlptop[4], [] {
        // Help on Help uses its topic entry's window pane and context id, opened from the
        // help-on-help file derived from the main help file.
        const HelpTopicEntry &help = helpTopicEntry(HelpTopic::HelpOnHelp);
        CHelp().ShowHTMLHlp(helpOnHelpFile(helpFilePath()), QString::fromLatin1(help.windowPane), help.contextId, 0);
    });
    commands.bind(w.mnuICB1[1], [&w] { loadIconList(w); });
    commands.bind(w.mnuIcon5, [&w] { frmIconV::showViewer(w, &w); });
    commands.bind(w.mnuFontviewer, [&w] { openFontViewer(w); });
    commands.bind(w.mnuCMV, [&w] { frmFontCHR::showCharacterMap(&w); });
    commands.bind(w.mnuAbout, [&w] { frmaboutbox2::showAbout(&w); });
    commands.bind(w.mnuAssembly[1], [&w] { showOptionsWindow(w); });
    // The about box keeps this opener beyond this call. The QPointer makes it a no-op once the
    // main window is destroyed.
    frmaboutbox2::setOptionsOpener([main = QPointer<frmQuillon>(&w)] {
        if (main)
            showOptionsWindow(*main);
    });
    commands.bind(w.mnuAssembly[0],
                  [&w] { frmBackup::showBackupWindow(&w, [&w] { w.designer->colorBar.rldColor(); }); });
    commands.bind(w.mnuContact, [&w] { frmContact::showContacts(&w); });
    commands.bind(w.mnuPictureSearch[3], [&w] { frmPaintFilters::showFilterWindow(w, &w); });
    commands.bind(w.mnuGradiant, [&w] { frmGradfrm::showGradientWindow(w, &w); });
}

} // namespace orv
