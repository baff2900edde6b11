#include <QTemporaryFile>

// A named file of its own, written where its template points, around the
// atomic writer.
bool keptBeside(const QString &target, const QByteArray &bytes)
{
    QTemporaryFile file(target + QStringLiteral(".XXXXXX"));
    file.setAutoRemove(false);
    return file.open() && file.write(bytes) == bytes.size();
}
