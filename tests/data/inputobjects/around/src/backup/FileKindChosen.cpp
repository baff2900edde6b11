#include <QMimeDatabase>

// The mode is chosen at run time: it may look into the file.
QString kindOf(const QString &path, bool exact)
{
    return QMimeDatabase().mimeTypeForFile(path, exact ? QMimeDatabase::MatchContent : QMimeDatabase::MatchExtension).name();
}
