#include "common/HelpPages.h"

#include "platform/ProgramFolder.h"

#include <QSet>

namespace orv {
namespace {

// A window's help: its context id and its page, with an anchor where one
// page serves several ids.
struct HelpTopic {
    long contextId;
    const char *page;
};
constexpr HelpTopic kHelpTopics[] = {
    {20000, "options.html"},
    {20001, "main-window.html"},
    {20002, "backup.html"},
    {20003, "popup-menus.html"},
    {20004, "character-map.html"},
    {20005, "cursors.html"},
    {20006, "font-viewer.html"},
    {20007, "gradients.html"},
    {20010, "icon-bar.html"},
    {20011, "icon-search.html"},
    {20012, "icon-viewer.html"},
    {20016, "picture-search.html"},
    {20018, "print-preview.html"},
    {20019, "drag-menus.html"},
    {20021, "zoom.html"},
    {20023, "font-book.html"},
    {20024, "multiline-text.html"},
    {20026, "printer-error.html"},
    {20027, "case-projects.html"},
    {20029, "icon-cleaning.html"},
    {20030, "options.html#copy-settings"},
    {20031, "templates.html"},
    {20032, "button-dropper.html"},
    {20033, "registry-access.html"},
    {20035, "helponhelp.html"},
    {20038, "file-replace.html"},
    {20039, "filters.html"},
    {20040, "options.html#font-smoothing"},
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
