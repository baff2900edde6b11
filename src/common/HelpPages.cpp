#include "common/HelpPages.h"

#include "platform/ProgramFolder.h"

#include <QSet>

namespace orv {
namespace {

constexpr HelpTopic kHelpTopics[] = {
    {20000, "options.html", "Options"},
    {20001, "main-window.html", "The main window"},
    {20002, "backup.html", "Backup and restore"},
    {20003, "popup-menus.html", "Customising the popup menus"},
    {20004, "character-map.html", "Character map"},
    {20005, "cursors.html", "Custom cursors"},
    {20006, "font-viewer.html", "Font viewer and printer"},
    {20007, "gradients.html", "End-label gradients"},
    {20010, "icon-bar.html", "Icon bar"},
    {20011, "icon-search.html", "Icon search"},
    {20012, "icon-viewer.html", "Icon list viewer and printer"},
    {20016, "picture-search.html", "Picture search"},
    {20018, "print-preview.html", "Print preview"},
    {20019, "drag-menus.html", "Menus of a right-button drag"},
    {20021, "zoom.html", "Zoom window"},
    {20023, "font-book.html", "Font book test"},
    {20024, "multiline-text.html", "Multiline text"},
    {20026, "printer-error.html", "Printer errors"},
    {20027, "case-projects.html", "Case-projects browser"},
    {20029, "icon-cleaning.html", "Cleaning icon lists"},
    {20030, "options.html#copy-settings", "Options: copying settings"},
    {20031, "templates.html", "Templates browser"},
    {20032, "button-dropper.html", "Button dropper"},
    {20033, "registry-access.html", "Writing the program's registrations"},
    {20035, "helponhelp.html", "Using the help"},
    {20038, "file-replace.html", "Restoring older files"},
    {20039, "filters.html", "Picture filters"},
    {20040, "options.html#font-smoothing", "Options: font smoothing"},
};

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
    return QString::fromLatin1(page).section(QLatin1Char('#'), 0, 0);
}

} // namespace

std::span<const HelpTopic> helpTopics()
{
    return kHelpTopics;
}

QString helpPageOf(long contextId)
{
    for (const HelpTopic &topic : kHelpTopics)
        if (topic.contextId == contextId)
            return QString::fromLatin1(topic.page);
    return QString::fromLatin1(kHelpIndexPage);
}

QString popupPageOf(long helpId)
{
    for (const PopupTopic &topic : kPopupTopics)
        if (topic.helpId == helpId)
            return QString::fromLatin1(topic.page);
    return QString::fromLatin1(kHelpIndexPage);
}

QString helpPageBeside(const QString &helpFile, const QString &page)
{
    const QString slashed = toSlashes(helpFile.trimmed());
    return slashed.left(slashed.lastIndexOf(QLatin1Char('/')) + 1) + page;
}

QStringList helpFolderFiles()
{
    QStringList files{QString::fromLatin1(kHelpIndexPage), QStringLiteral("help.css")};
    QSet<QString> seen(files.cbegin(), files.cend());
    for (const HelpTopic &topic : kHelpTopics) {
        const QString file = withoutAnchor(topic.page);
        if (!seen.contains(file)) {
            seen.insert(file);
            files.append(file);
        }
    }
    return files;
}

} // namespace orv
