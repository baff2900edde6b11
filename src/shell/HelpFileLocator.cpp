#include "shell/HelpFileLocator.h"

#include "common/CommonSettingsKeys.h"
#include "common/ErrorLog.h"
#include "common/FileHelpers.h"
#include "common/HelpLauncher.h"
#include "common/HelpPages.h"
#include "common/WriteFailuresTold.h"
#include "platform/AtomicFile.h"
#include "platform/Dialogs.h"
#include "platform/InputFile.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"

#include <QFile>
#include <QFileInfo>
#include <optional>

#include <cerrno>
#include <sys/stat.h>

namespace orv {
namespace {

QString applicationHelpFile_;

// The boxes were laid out with a carriage return alone between lines.
constexpr QChar kLineBreak = QLatin1Char('\r');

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
    request.filter = QStringLiteral("HTML Help Files (*.html)|*.html|");
    request.initialDir = platform::programFolder().root();
    request.fileName = QString::fromLatin1(kHelpIndexPage);
    request.mustExist = true;
    return platform::dialogs().openFile(request).value_or(request.fileName);
}

bool isUsableChoice(const QString &chosen)
{
    const QString name = QString::fromLatin1(kHelpIndexPage);
    return chosen.size() > name.size() && FileExists(chosen) && chosen.endsWith(name, Qt::CaseSensitive);
}

// The path of the usable index page the user chose; nothing when no usable
// file was chosen. The help is a folder of pages that link to each other, so
// the chosen page is used where it is, among its neighbours.
std::optional<QString> locateByUser(const QString &path)
{
    if (!askToSearch(path))
        return std::nullopt;
    const QString chosen = searchForHelpFile();
    if (!isUsableChoice(chosen))
        return std::nullopt;
    return toSlashes(chosen);
}

enum class FileKind { Missing, RegularFile, Folder, Other };

// What is at path itself; a link is Other, whatever it leads to.
FileKind fileKindOf(const QString &path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return errno == ENOENT ? FileKind::Missing : FileKind::Other;
    if (S_ISREG(info.st_mode))
        return FileKind::RegularFile;
    return S_ISDIR(info.st_mode) ? FileKind::Folder : FileKind::Other;
}

void logHelpNotInstalled(const QString &message)
{
    LogError(QStringLiteral("InstallDefaultHelpFile"), message, QString(), errorLogFileName());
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

QString SetHTMLHelpStrings(int intSelHelpFile, MissingHelpFile missing)
{
    QString path = helpFilePath();
    if (FileExists(path)) {
        saveHelpPath(path);
    } else if (missing == MissingHelpFile::TakeTheDefault) {
        path = defaultHelpFilePath();
    } else {
        const std::optional<QString> located = locateByUser(path);
        path = located.value_or(defaultHelpFilePath());
        if (located)
            saveHelpPath(path);
        else
            ShowHelpFileMissing();
    }
    return intSelHelpFile == 1 || intSelHelpFile == 2 ? path : QString();
}

void ShowHelpFileMissing()
{
    const QString text = QStringLiteral("Cannot find the") + kLineBreak + kLineBreak + defaultHelpFilePath() +
                         kLineBreak + kLineBreak + QStringLiteral("Help File") + kLineBreak +
                         QStringLiteral("Check to see that the file exists on your hard drive. If it doesn't, you "
                                        "need to reinstall it.") +
                         kLineBreak;
    platform::dialogs().msgBox(text, vbOKOnly + vbExclamation, QStringLiteral("Orvanta Help"));
}

bool DefaultHelpFileInPlace()
{
    return QFileInfo::exists(defaultHelpFilePath());
}

void InstallDefaultHelpFile(WriteFailuresTold &failures)
{
    const QString folder = QFileInfo(defaultHelpFilePath()).path();
    // A link in the help folder's place leads to a folder of someone else's
    // (another version's help, a web site): nothing is written through it.
    const FileKind folderKind = fileKindOf(folder);
    if (folderKind != FileKind::Missing && folderKind != FileKind::Folder) {
        logHelpNotInstalled(QStringLiteral("The help folder %1 is no folder of its own: no page written.").arg(folder));
        return;
    }
    QStringList leftAlone;
    for (const QString &name : helpFolderFiles()) {
        const std::optional<QByteArray> page = programResourceBytes(QStringLiteral(":/help/") + name);
        if (!page)
            continue;
        const QString path = folder + QLatin1Char('/') + name;
        // A page the user put something else in place of (a link, a folder)
        // is theirs; only a file is replaced.
        const FileKind kind = fileKindOf(path);
        if (kind != FileKind::Missing && kind != FileKind::RegularFile) {
            leftAlone.append(name);
            continue;
        }
        // A page already as the program carries it is left untouched, so a
        // start writes nothing once the help is in place; an older page is
        // replaced by the one this version carries.
        FileWriteFailure why;
        if (InputFile(path, page->size()).readAll() != *page &&
            !writeFileAtomically(path, *page, MissingFolder::Make, &why))
            failures.tell(path, why);
    }
    if (!leftAlone.isEmpty())
        logHelpNotInstalled(QStringLiteral("%1 help pages in %2 are no files and were left alone: %3")
                                .arg(QString::number(leftAlone.size()), folder, leftAlone.join(QStringLiteral(", "))));
}

} // namespace orv
