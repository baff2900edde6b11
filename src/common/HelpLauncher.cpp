#include "common/HelpLauncher.h"

#include "common/CommonSettingsKeys.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"

namespace orv {

HelpRequest htmlHelpRequest(const QString &NewFile, const QString &WindowPane, long ContextID, long HHID)
{
    HelpRequest request;
    request.address = WindowPane.isEmpty() ? NewFile : NewFile.trimmed() + QLatin1Char('>') + WindowPane.trimmed();
    if (ContextID == 0 && HHID >= HH_DISPLAY_TOC && HHID <= HH_DISPLAY_SEARCH) {
        request.command = int(HHID);
        request.data = 0;
    } else {
        request.command = HH_HELP_CONTEXT;
        request.data = ContextID;
    }
    return request;
}

void CHelp::ShowHTMLHlp(const QString &NewFile, const QString &WindowPane, long ContextID, long HHID)
{
    platform::help().show(htmlHelpRequest(NewFile, WindowPane, ContextID, HHID));
}

QString helpFilePath()
{
    return commonkeys::readPath(commonkeys::dfHlpF);
}

void showContextHelp(long contextId, const QString &windowType)
{
    CHelp().ShowHTMLHlp(helpFilePath(), windowType, contextId, 0);
}

void showPopupHelp(long helpId)
{
    platform::help().show({helpFilePath() + QLatin1String(kPopupTopicSuffix), HH_DISPLAY_TEXT_POPUP, helpId});
}

QString helpOnHelpFile(const QString &helpFile)
{
    const qsizetype cut = toSlashes(helpFile).lastIndexOf(QLatin1Char('/'));
    return helpFile.left(cut + 1) + QStringLiteral("OVHoh.chm");
}

} // namespace orv
