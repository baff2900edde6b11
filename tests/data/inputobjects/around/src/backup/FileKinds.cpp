#include <QMimeDatabase>

// The file's head is read to tell its kind; a FIFO there holds the reader.
QString kindOf(const QString &path)
{
    return QMimeDatabase().mimeTypeForFile(path).name();
}
