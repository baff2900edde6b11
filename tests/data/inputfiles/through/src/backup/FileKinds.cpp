#include <QMimeDatabase>

// Only the name is matched: the file itself is not read.
QString kindOf(const QString &path)
{
    return QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name();
}
