#pragma once

#include "common/HelpPages.h"
#include "platform/Help.h"

#include <QString>

namespace orv {

// The pop-up topic file inside the help file, behind the help file's path.
inline constexpr const char *kPopupTopicSuffix = "::/OVPops.txt";

// Commands of the help API that the program uses.
enum HelpCommand : int {
    HH_DISPLAY_TOC = 1,
    HH_DISPLAY_INDEX = 2,
    HH_DISPLAY_SEARCH = 3,
    HH_DISPLAY_TEXT_POPUP = 14,
    HH_HELP_CONTEXT = 15,
};

// What ShowHTMLHlp asks of the help system. The search command carries no
// data: its query record never varies (empty query, run at once), so the
// viewer knows it from the command alone.
HelpRequest htmlHelpRequest(const QString &NewFile, const QString &WindowPane, long ContextID, long HHID);

// Opens the help file through the platform's help viewer. HHID 1, 2 and 3
// with ContextID 0 open the contents, index and search; anything else opens
// the topic ContextID.
class CHelp {
  public:
    void ShowHTMLHlp(const QString &NewFile, const QString &WindowPane, long ContextID, long HHID);
};

// The help file of the setting dfHlpF (by default the index page of the Help
// folder in the program folder); a stored .chm file gives that default.
QString helpFilePath();
QString defaultHelpFilePath();

// The help-on-help page beside the help file: the help path up to its last
// "/" (or "\" in a path written on Windows) followed by "helponhelp.html"; a
// bare name gives the bare page name.
QString helpOnHelpFile(const QString &helpFile);

// A topic of the help file in its help window, as a message box carries it
// and as a window's F1 opens it.
HelpRequest helpTopicRequest(HelpTopic topic);
void showContextHelp(HelpTopic topic);

// A control's WhatsThis help: the pop-up topic helpId of the help file.
void showPopupHelp(long helpId);

} // namespace orv
