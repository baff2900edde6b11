#include "platform/FileCopy.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace orv {

bool copyFileReplacing(const QString &source, const QString &target)
{
    QFile in(source);
    if (!QFileInfo(source).isFile() || !in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    constexpr qint64 kCopyChunk = 1 << 16;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(kCopyChunk);
        if (chunk.isEmpty() || out.write(chunk) != chunk.size()) {
            out.cancelWriting();
            return false;
        }
    }
    if (in.error() != QFileDevice::NoError || !out.flush()) {
        out.cancelWriting();
        return false;
    }
    const QDateTime modified = QFileInfo(source).lastModified();
    out.setFileTime(modified, QFileDevice::FileModificationTime);
    return out.commit();
}

} // namespace orv
