#include <QImage>
#include <QPixmap>

// A Qt resource named on the line does not make the read on it one.
QImage commented(const QString &path)
{
    return QImage(path); // falls back to ":/ICON/1"
}

QPixmap chosen(const QString &path)
{
    return QPixmap(path.isEmpty() ? QStringLiteral(":/BITMAP/1") : path);
}
