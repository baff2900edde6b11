/*
 * Builds HelpRequest values from help-file paths, context ids and topics, and hands them to the
 * platform's help viewer. htmlHelpRequest is the common builder. helpTopicRequest passes it a
 * topic's context id and pane together with the help file from the settings, while pop-up help
 * builds its request directly.
 */
#include "common/HelpLauncher.h"

#include "common/CommonSettingsKeys.h"
#include "common/HelpPages.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"

namespace orv {

HelpRequest htmlHelpRequest(const QString &NewFile, const QString &WindowPane, long ContextID, long HHID)
{
    HelpRequest request;
    // With a pane, the address is the trimmed file, a '>' and the trimmed pane: "a/index.html" and
    // "MyWindow" give "a/index.html>MyWindow". Without a pane, NewFile stays untrimmed.
    request.address = WindowPane.isEmpty() ? NewFile : NewFile.trimmed() + QLatin1Char('>') + WindowPane.trimmed();
    // HHID 1 to 3 count only when ContextID is 0. A nonzero ContextID always opens its topic, and
    // an id no row carries falls back to the index page through helpPageOf.
    if (ContextID == 0 && HHID >= HH_DISPLAY_TOC && HHID <= HH_DISPLAY_SEARCH) {
        request.command = int(HHID);
        request.data = 0;
        // The index page holds the contents, and a browser's own find serves as index and search.
        request.page = helpPageBeside(NewFile, QString::fromLatin1(kHelpIndexPage));
    } else {
        request.command = HH_HELP_CONTEXT;
        request.data = ContextID;
        request.page = helpPageBeside(NewFile, helpPageOf(ContextID));
    }
    return request;
}

void CHelp::ShowHTMLHlp(const QString &NewFile, const QString &WindowPane, long ContextID, long HHID)
{
    platform::help().show(htmlHelpRequest(NewFile, WindowPane, ContextID, HHID));
}

QString helpFilePath()
{
    // Earlier versions kept the help in one compiled .chm file, which no
    // Linux desktop opens: a path to one means the program's own pages.
    const QString stored = commonkeys::readPath(commonkeys::dfHlpF);
    if (stored.endsWith(QLatin1String(".chm"), Qt::CaseInsensitive))
        return defaultHelpFilePath();
    return stored;
}

QString defaultHelpFilePath()
{
    return platform::programFolder().path(QString::fromLatin1(kHelpFolderName) + QLatin1Char('/') +
                                          QString::fromLatin1(kHelpIndexPage));
}

HelpRequest helpTopicRequest(HelpTopic topic)
{
    const HelpTopicEntry &entry = helpTopicEntry(topic);
    return htmlHelpRequest(helpFilePath(), QString::fromLatin1(entry.windowPane), entry.contextId, 0);
}

void showContextHelp(HelpTopic topic)
{
    platform::help().show(helpTopicRequest(topic));
}

void showPopupHelp(long helpId)
{
    const QString helpFile = helpFilePath();
    platform::help().show({helpFile + QLatin1String(kPopupTopicSuffix), HH_DISPLAY_TEXT_POPUP, helpId,
                           helpPageBeside(helpFile, popupPageOf(helpId))});
}

QString helpOnHelpFile(const QString &helpFile)
{
    // With no slash, the cut is -1, so left(0) keeps nothing and only the page name remains.
    const qsizetype cut = toSlashes(helpFile).lastIndexOf(QLatin1Char('/'));
    return helpFile.left(cut + 1) + QString::fromLatin1(kHelpOnHelpPage);
}

} // namespace orv
