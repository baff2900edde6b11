#include <QDesktopServices>
#include <QUrl>

// The desktop's opener shows, runs or installs whatever the file is.
bool shown(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
