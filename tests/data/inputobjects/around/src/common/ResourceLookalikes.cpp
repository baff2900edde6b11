#include <QImage>
#include <QPixmap>

// A Qt resource named beside the read does not make it one.
QImage commented(const QString &path)
{
    return QImage(path); // falls back to ":/ICON/1"
}

QPixmap chosen(const QString &path)
{
    return QPixmap(path.isEmpty() ? QStringLiteral(":/BITMAP/1") : path);
}
