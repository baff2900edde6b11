#include "shell/HelpFileLocator.h"

#include "common/CommonSettingsKeys.h"
#include "common/FileHelpers.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"

#include <QFile>
#include <QFileInfo>
#include <optional>

namespace orv {
namespace {

QString applicationHelpFile_;

// The boxes were laid out with a carriage return alone between lines.
constexpr QChar kLineBreak = QLatin1Char('\r');

QString defaultHelpPath()
{
    return platform::programFolder().path(QString::fromLatin1(kHelpFileName));
}

void saveHelpPath(const QString &path)
{
    commonkeys::writeText(commonkeys::dfHlpF, path);
}

bool askToSearch(const QString &path)
{
    const QString text = QStringLiteral("Can not find the") + kLineBreak + kLineBreak + path + kLineBreak + kLineBreak +
                         QStringLiteral("Help file. Do you want to try to find this file yourself?") + kLineBreak;
    return platform::dialogs().msgBox(text, vbYesNo + vbExclamation + vbDefaultButton2,
                                      QStringLiteral("Orvanta Help")) == vbYes;
}

// The file the user picked; a cancelled dialog leaves the proposed bare name,
// which the judgement below turns down like any unusable choice.
QString searchForHelpFile()
{
    FileDialogRequest request;
    request.title = QStringLiteral("Search for Orvanta Help file");
    request.filter = QStringLiteral("HTML Help Files (*.chm)|*.chm|");
    request.initialDir = platform::programFolder().root();
    request.fileName = QString::fromLatin1(kHelpFileName);
    request.mustExist = true;
    return platform::dialogs().openFile(request).value_or(request.fileName);
}

bool isUsableChoice(const QString &chosen)
{
    const QString name = QString::fromLatin1(kHelpFileName);
    return chosen.size() > name.size() && FileExists(chosen) && chosen.endsWith(name, Qt::CaseSensitive);
}

// Puts the chosen file where the default path points, in place of any help
// file already there (the start writes the program's own copy before the
// search can run).
bool moveIntoProgramFolder(const QString &chosen)
{
    const QString target = defaultHelpPath();
    if (QFileInfo(target).isFile() && !QFile::remove(target))
        return false;
    return QFile::rename(toSlashes(chosen), target);
}

void showHelpFileNotMoved(const QString &chosen)
{
    const QString text = QStringLiteral("The Help file") + kLineBreak + kLineBreak + chosen + kLineBreak + kLineBreak +
                         QStringLiteral("could not be moved to") + kLineBreak + kLineBreak + defaultHelpPath() +
                         kLineBreak + kLineBreak + QStringLiteral("It will be used from where it is.") + kLineBreak;
    platform::dialogs().msgBox(text, vbOKOnly + vbExclamation, QStringLiteral("Orvanta Help"));
}

// The user's search: the path of the usable file chosen, in the program
// folder when it could be moved there; nothing when no usable file was chosen.
std::optional<QString> locateByUser(const QString &path)
{
    if (!askToSearch(path))
        return std::nullopt;
    const QString chosen = searchForHelpFile();
    if (!isUsableChoice(chosen))
        return std::nullopt;
    if (moveIntoProgramFolder(chosen))
        return defaultHelpPath();
    showHelpFileNotMoved(chosen);
    return toSlashes(chosen);
}

} // namespace

QString applicationHelpFile()
{
    return applicationHelpFile_;
}

void setApplicationHelpFile(const QString &address)
{
    applicationHelpFile_ = address;
}

QString SetHTMLHelpStrings(int intSelHelpFile)
{
    QString path = commonkeys::readPath(commonkeys::dfHlpF);
    if (FileExists(path)) {
        saveHelpPath(path);
    } else {
        const std::optional<QString> located = locateByUser(path);
        path = located.value_or(defaultHelpPath());
        if (located)
            saveHelpPath(path);
        else
            ShowHelpFileMissing();
    }
    return intSelHelpFile == 1 || intSelHelpFile == 2 ? path : QString();
}

void ShowHelpFileMissing()
{
    const QString text = QStringLiteral("Cannot find the") + kLineBreak + kLineBreak + defaultHelpPath() + kLineBreak +
                         kLineBreak + QStringLiteral("Help File") + kLineBreak +
                         QStringLiteral("Check to see that the file exists on your hard drive. If it doesn't, you "
                                        "need to reinstall it.") +
                         kLineBreak;
    platform::dialogs().msgBox(text, vbOKOnly + vbExclamation, QStringLiteral("Orvanta Help"));
}

void InstallDefaultHelpFile()
{
    const QString path = defaultHelpPath();
    if (!FileExists(path))
        ExtractResource(1, QStringLiteral("HELP"), path);
}

} // namespace orv
