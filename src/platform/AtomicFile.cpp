#include "platform/AtomicFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace orv {

bool writeFileAtomically(const QString &path, QByteArrayView bytes, MissingFolder folder)
{
    if (folder == MissingFolder::Make && !QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A short write is no error to QIODevice, and a failed flush of the last
    // buffered bytes does not stop commit(): both are checked here, and the
    // temporary file is dropped instead of renamed over the good one.
    if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace orv
