#include "platform/AtomicFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace orv {

bool writeFileAtomically(const QString &path, QByteArrayView bytes, MissingFolder folder, FileWriteFailure *failure)
{
    QSaveFile file(path);
    const auto failed = [&](QFileDevice::FileError fallback) {
        if (failure) {
            const bool known = file.error() != QFileDevice::NoError;
            *failure = {int(known ? file.error() : fallback),
                        known ? file.errorString() : QStringLiteral("the folder cannot be made")};
        }
        return false;
    };
    if (folder == MissingFolder::Make && !QDir().mkpath(QFileInfo(path).absolutePath()))
        return failed(QFileDevice::OpenError);
    if (!file.open(QIODevice::WriteOnly))
        return failed(QFileDevice::OpenError);
    // A short write is no error to QIODevice, and a failed flush of the last
    // buffered bytes does not stop commit(): both are checked here, and the
    // temporary file is dropped instead of renamed over the good one.
    if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return failed(QFileDevice::WriteError);
    }
    return file.commit() || failed(QFileDevice::WriteError);
}

} // namespace orv
