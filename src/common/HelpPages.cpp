/*
 * Holds the help topic table and the What's This pop-up table and answers lookups against them: a
 * topic by its enum value, a page by context id or pop-up id, and a page path beside a help file.
 * Two compile-time checks keep the topic rows complete and in enum order, which the direct
 * indexing in helpTopicEntry depends on. helpFolderFiles gathers the distinct files the help
 * folder holds.
 */
#include "common/HelpPages.h"

#include "platform/ProgramFolder.h"

#include <QSet>

#include <iterator>

namespace orv {
namespace {

// The table of topics, in the order of HelpTopic. Most windows open their
// page in the help window "MyWindow"; the prompts and the options' extra
// pages use "QLNHelp", the help on the help "HVT", and a message box's help
// names no window.
constexpr HelpTopicEntry kHelpTopics[] = {
    {HelpTopic::Options, 20000, "options.html", "MyWindow"},
    {HelpTopic::MainWindow, 20001, "main-window.html", "MyWindow"},
    {HelpTopic::Backup, 20002, "backup.html", "MyWindow"},
    {HelpTopic::PopupMenus, 20003, "popup-menus.html", "MyWindow"},
    {HelpTopic::CharacterMap, 20004, "character-map.html", "MyWindow"},
    {HelpTopic::Cursors, 20005, "cursors.html", "MyWindow"},
    {HelpTopic::FontViewer, 20006, "font-viewer.html", "MyWindow"},
    {HelpTopic::Gradients, 20007, "gradients.html", "MyWindow"},
    {HelpTopic::IconBar, 20010, "icon-bar.html", "MyWindow"},
    {HelpTopic::IconSearch, 20011, "icon-search.html", "MyWindow"},
    {HelpTopic::IconViewer, 20012, "icon-viewer.html", "MyWindow"},
    {HelpTopic::PictureSearch, 20016, "picture-search.html", "MyWindow"},
    {HelpTopic::PrintPreview, 20018, "print-preview.html", "MyWindow"},
    {HelpTopic::DragMenus, 20019, "drag-menus.html", "MyWindow"},
    {HelpTopic::Zoom, 20021, "zoom.html", "MyWindow"},
    {HelpTopic::FontBook, 20023, "font-book.html", "MyWindow"},
    {HelpTopic::MultilineText, 20024, "multiline-text.html", "MyWindow"},
    {HelpTopic::PrinterError, 20026, "printer-error.html", ""},
    {HelpTopic::CaseProjects, 20027, "case-projects.html", "MyWindow"},
    {HelpTopic::IconCleaning, 20029, "icon-cleaning.html", ""},
    {HelpTopic::CopySettings, 20030, "options.html#copy-settings", "QLNHelp"},
    {HelpTopic::Templates, 20031, "templates.html", "MyWindow"},
    {HelpTopic::ButtonDropper, 20032, "button-dropper.html", "MyWindow"},
    {HelpTopic::RegistryAccess, 20033, "registry-access.html", "QLNHelp"},
    {HelpTopic::HelpOnHelp, 20035, "helponhelp.html", "HVT"},
    {HelpTopic::FileReplace, 20038, "file-replace.html", "QLNHelp"},
    {HelpTopic::Filters, 20039, "filters.html", "MyWindow"},
    {HelpTopic::FontSmoothing, 20040, "options.html#font-smoothing", "QLNHelp"},
};
// A HelpTopic added without a row, or one row too many, fails the build here.
static_assert(std::size(kHelpTopics) == size_t(HelpTopic::Count), "every topic has its row");
// Row i must carry topic i, because helpTopicEntry indexes the array directly by the enum's value.
static_assert(
    [] {
        for (size_t i = 0; i < std::size(kHelpTopics); ++i)
            if (size_t(kHelpTopics[i].topic) != i)
                return false;
        return true;
    }(),
    "the rows stand in the order of the topics");

// The What's This ids of the case-projects browser's controls: the projects
// mode gives each control its id, the templates mode the id + 1.
struct PopupTopic {
    long helpId;
    const char *page;
};
constexpr PopupTopic kPopupTopics[] = {
    {4060, "case-projects.html#list"},   {4061, "templates.html#list"},       {4070, "case-projects.html#wide"},
    {4071, "templates.html#wide"},       {4080, "case-projects.html#verify"}, {4081, "templates.html#verify"},
    {4085, "case-projects.html#delete"}, {4086, "templates.html#delete"},     {5000, "case-projects.html#load"},
    {5001, "templates.html#load"},
};

QString withoutAnchor(const char *page)
{
    // Keeps the text before the first '#', so "options.html#copy-settings" gives "options.html".
    return QString::fromLatin1(page).section(QLatin1Char('#'), 0, 0);
}

} // namespace

const HelpTopicEntry &helpTopicEntry(HelpTopic topic)
{
    // The topic must lie below HelpTopic::Count; the static checks make its value equal its row.
    return kHelpTopics[size_t(topic)];
}

std::span<const HelpTopicEntry> helpTopicTable()
{
    return kHelpTopics;
}

QString helpPageOf(long contextId)
{
    // The search is linear and the first matching row wins; an id that no row carries gives the
    // index page.
    for (const HelpTopicEntry &topic : kHelpTopics)
        if (topic.contextId == contextId)
            return QString::fromLatin1(topic.page);
    return QString::fromLatin1(kHelpIndexPage);
}

QString popupPageOf(long helpId)
{
    // An id outside the table opens the index page, as helpPageOf does.
    for (const PopupTopic &topic : kPopupTopics)
        if (topic.helpId == helpId)
            return QString::fromLatin1(topic.page);
    return QString::fromLatin1(kHelpIndexPage);
}

QString helpPageBeside(const QString &helpFile, const QString &page)
{
    const QString slashed = toSlashes(helpFile.trimmed());
    // Keeps the trimmed path up to and including its last slash and appends page:
    // "/opt/p/Help/index.html" with "zoom.html" gives "/opt/p/Help/zoom.html". With no slash,
    // lastIndexOf gives -1 and page stands alone.
    return slashed.left(slashed.lastIndexOf(QLatin1Char('/')) + 1) + page;
}

QStringList helpFolderFiles()
{
    // The index page and stylesheet come first and are marked seen, so a topic row that names
    // either adds no duplicate.
    QStringList files{QString::fromLatin1(kHelpIndexPage), QStringLiteral("help.css")};
    QSet<QString> seen(files.cbegin(), files.cend());
    for (const HelpTopicEntry &topic : kHelpTopics) {
        const QString file = withoutAnchor(topic.page);
        // Anchored rows share a file with other rows, so the two options.html anchors add nothing
        // after the Options row; first-seen order is kept.
        if (!seen.contains(file)) {
            seen.insert(file);
            files.append(file);
        }
    }
    return files;
}

} // namespace orv
