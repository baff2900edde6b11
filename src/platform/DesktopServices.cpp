/*
 * Backs the help viewer, shell and font catalog with the desktop. Local paths go through toSlashes
 * and reach QDesktopServices as absolute file URLs, programs start detached, and deletion uses the
 * toolkit's trash.
 */
#include "platform/DesktopServices.h"

#include "platform/FontFamilyNames.h"
#include "platform/ProgramFolder.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

namespace orv {
namespace {

// "http:", "mailto:" and the like; a single letter before ":" is a Windows
// drive, not a scheme.
bool hasScheme(const QString &target)
{
    // The class after the first letter needs one character or more, so "C:\docs" does not match
    // and "ftp:x" does.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(target).hasMatch();
}

} // namespace

QString DesktopHelp::helpFile(const QString &address)
{
    // "help.chm>main::intro.htm" gives "help.chm": the window part is cut first, then the topic,
    // then the blanks.
    return address.section(QLatin1Char('>'), 0, 0).section(QStringLiteral("::"), 0, 0).trimmed();
}

void DesktopHelp::show(const HelpRequest &request)
{
    // Only the part before '#' must be a file; the fragment goes back on the URL, so
    // "guide.html#save" opens guide.html at its save anchor.
    const QString page = toSlashes(request.page.section(QLatin1Char('#'), 0, 0));
    if (!page.isEmpty() && QFileInfo(page).isFile()) {
        QUrl url = QUrl::fromLocalFile(QFileInfo(page).absoluteFilePath());
        url.setFragment(request.page.section(QLatin1Char('#'), 1));
        QDesktopServices::openUrl(url);
        return;
    }
    // Used only when the page is empty or no file; a missing help file opens nothing and tells
    // nothing.
    const QString file = toSlashes(helpFile(request.address));
    if (!file.isEmpty() && QFileInfo(file).isFile())
        QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

int DesktopShell::openDocument(const QString &target)
{
    QUrl url;
    if (hasScheme(target)) {
        url = QUrl(target);
    } else if (target.startsWith(QStringLiteral("www."), Qt::CaseInsensitive)) {
        url = QUrl(QStringLiteral("http://") + target);
    } else {
        const QString path = toSlashes(target);
        // A local target must exist: otherwise FileNotFound is returned without asking the
        // desktop.
        if (path.isEmpty() || !QFileInfo::exists(path))
            return FileNotFound;
        url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    }
    if (!url.isValid())
        return FileNotFound;
    // A valid URL that the desktop fails to open counts as NoAssociation, not FileNotFound.
    return QDesktopServices::openUrl(url) ? Success : NoAssociation;
}

bool DesktopShell::startProgram(const QString &program, const QStringList &arguments)
{
    return QProcess::startDetached(program, arguments);
}

bool DesktopShell::moveToTrash(const QString &path)
{
    // Without the data folder the toolkit cannot make the trash and puts the
    // file into a "files" folder under the current directory instead.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    return QFile::moveToTrash(path);
}

QList<FontFamily> SystemFontCatalog::families() const
{
    return installedFontFamilies(QFontDatabase::families(), trueTypeByFamily(fontconfigFontFiles()));
}

} // namespace orv
