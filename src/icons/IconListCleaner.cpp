#include "icons/IconListCleaner.h"

#include "common/PictureFileError.h"
#include "platform/Images.h"
#include "platform/VbRuntime.h"

#include <QFile>
#include <QFileInfo>

namespace orv {
namespace {

// Enough of a file's start to tell its format.
constexpr qint64 kFormatHeadBytes = 64;

int formatCleanError(const QString &path)
{
    if (const int missing = missingFileError(path))
        return missing;
    // A folder is no icon; it goes without a report, as other non-icons do.
    if (QFileInfo(path).isDir())
        return vb::InvalidPicture;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return vb::PathFileAccessError;
    const PictureFormat format = sniffPictureFormat(file.read(kFormatHeadBytes));
    file.close();
    const PictureResult read = loadPictureFile(path);
    if (!read.ok())
        return pictureReadError(read.error);
    return format == PictureFormat::Ico || format == PictureFormat::Cur ? 0 : int(vb::InvalidPropertyValue);
}

bool isQuietCleanError(int error)
{
    switch (error) {
    case vb::InvalidPicture:
    case vb::PathNotFound:
    case vb::DiskNotReady:
    case vb::FileNotFound:
    case vb::BadFileNameOrNumber:
    case vb::InvalidPropertyValue:
        return true;
    default:
        return false;
    }
}

} // namespace

int cleanTestError(IconCleaner cleaner, const QString &path)
{
    return cleaner == IconCleaner::Paths ? missingFileError(path) : formatCleanError(path);
}

int cleanIconList(QStringList &entries, IconCleaner cleaner, const std::function<void(const CleanStep &)> &stepDone,
                  const std::function<void(int error)> &reportError)
{
    CleanStep step;
    step.count = int(entries.size());
    for (int k = step.count - 1; k >= 0; --k) {
        const int error = cleanTestError(cleaner, entries[k]);
        step.removedNow = error != 0;
        if (step.removedNow) {
            if (!isQuietCleanError(error) && reportError)
                reportError(error);
            entries.removeAt(k);
            ++step.removed;
        }
        step.index = k;
        ++step.processed;
        if (stepDone)
            stepDone(step);
    }
    return step.removed;
}

} // namespace orv
