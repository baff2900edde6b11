#include "platform/AtomicFile.h"

#include "platform/FileErrorNumbers.h"
#include "platform/VbRuntime.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace orv {

bool writeFileAtomically(const QString &path, QByteArrayView bytes, MissingFolder folder, FileWriteFailure *failure)
{
    // The system's code is taken where a step fails, before anything else
    // (dropping the temporary file included) can replace it.
    const auto failed = [&](int systemError) {
        if (failure) {
            const int number = vb::fileErrorNumber(path, systemError, vb::FileAccess::Write);
            *failure = {number, vb::errorText(number)};
        }
        return false;
    };
    errno = 0;
    if (folder == MissingFolder::Make && !QDir().mkpath(QFileInfo(path).absolutePath()))
        return failed(errno);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(errno);
    // A short write is no error to QIODevice, and a failed flush of the last
    // buffered bytes does not stop commit(): both are checked here, and the
    // temporary file is dropped instead of renamed over the good one.
    if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush()) {
        const int cause = errno;
        file.cancelWriting();
        return failed(cause);
    }
    return file.commit() || failed(errno);
}

} // namespace orv
