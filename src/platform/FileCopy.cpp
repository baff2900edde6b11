#include "platform/FileCopy.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace orv {

bool copyFileReplacing(const QString &source, const QString &target, const std::function<void()> &betweenChunks)
{
    const QFileInfo sourceInfo(source);
    QFile in(source);
    if (!sourceInfo.isFile() || !in.open(QIODevice::ReadOnly))
        return false;
    // Writing a file over itself through a temporary copy would cost a whole
    // copy and gain nothing.
    const QFileInfo targetInfo(target);
    if (targetInfo.exists() && targetInfo.canonicalFilePath() == sourceInfo.canonicalFilePath())
        return true;
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    constexpr qint64 kCopyChunk = 1 << 20;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(kCopyChunk);
        if (chunk.isEmpty() || out.write(chunk) != chunk.size()) {
            out.cancelWriting();
            return false;
        }
        if (betweenChunks)
            betweenChunks();
    }
    if (in.error() != QFileDevice::NoError || !out.flush()) {
        out.cancelWriting();
        return false;
    }
    out.setFileTime(sourceInfo.lastModified(), QFileDevice::FileModificationTime);
    return out.commit();
}

} // namespace orv
