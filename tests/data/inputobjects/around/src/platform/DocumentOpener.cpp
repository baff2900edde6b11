#include <QDesktopServices>
#include <QUrl>

// The platform layer too hands a file to the desktop only from its one
// place for it.
bool opened(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
