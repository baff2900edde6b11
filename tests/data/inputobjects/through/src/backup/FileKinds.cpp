#include <QMimeDatabase>

// Only the name is matched: the file itself is not read.
QString kindOf(const QString &name)
{
    const QList<QMimeType> kinds = QMimeDatabase().mimeTypesForFileName(name);
    return kinds.isEmpty() ? QString() : kinds.first().name();
}
