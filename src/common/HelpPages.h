#pragma once

#include <QString>
#include <QStringList>

#include <span>

namespace orv {

// The help is a folder of HTML pages in the program folder; the setting
// dfHlpF names its index page, and every other page lies beside it.
inline constexpr const char *kHelpFolderName = "Help";
inline constexpr const char *kHelpIndexPage = "index.html";
inline constexpr const char *kHelpOnHelpPage = "helponhelp.html";

// The topics of the help, one for each window (or part of a window) with a
// page of its own. Windows name their topic; its context id, the number the
// help system knows it by, is kept only in the table of topics.
enum class HelpTopic {
    Options,
    MainWindow,
    Backup,
    PopupMenus,
    CharacterMap,
    Cursors,
    FontViewer,
    Gradients,
    IconBar,
    IconSearch,
    IconViewer,
    PictureSearch,
    PrintPreview,
    DragMenus,
    Zoom,
    FontBook,
    MultilineText,
    PrinterError,
    CaseProjects,
    IconCleaning,
    CopySettings,
    Templates,
    ButtonDropper,
    RegistryAccess,
    HelpOnHelp,
    FileReplace,
    Filters,
    FontSmoothing,
    Count
};

// A topic's row: its context id, its page (with an anchor where one page
// serves several topics) and the help window it opens in.
struct HelpTopicEntry {
    HelpTopic topic;
    long contextId;
    const char *page;
    const char *windowPane;
};

const HelpTopicEntry &helpTopicEntry(HelpTopic topic);
std::span<const HelpTopicEntry> helpTopicTable();

// The page of a context id; the index for an id the help has no page for.
QString helpPageOf(long contextId);

// The page and anchor of a control's What's This id; the index for an
// unknown id.
QString popupPageOf(long helpId);

// The page (and anchor) beside the help file.
QString helpPageBeside(const QString &helpFile, const QString &page);

// The files of the help folder, as the program carries them in its
// resources under ":/help/".
QStringList helpFolderFiles();

} // namespace orv
