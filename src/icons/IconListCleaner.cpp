/*
 * Tests and removes the bad entries of an icon list. The path cleaner asks only whether each file
 * exists; the format cleaner also reads the file and checks its format. cleanIconList reports a
 * step after every entry and passes on errors outside the quiet set.
 */
#include "icons/IconListCleaner.h"

#include "common/PictureFileError.h"
#include "platform/Images.h"
#include "platform/InputFile.h"
#include "platform/PictureResult.h"
#include "platform/VbRuntime.h"

namespace orv {
namespace {

// Enough of a file's start to tell its format.
constexpr qint64 kFormatHeadBytes = 64;

int formatCleanError(const QString &path)
{
    if (const int missing = missingFileError(path))
        return missing;
    PictureFormat format = PictureFormat::Unknown;
    {
        // The file is closed when this block ends, before the full picture load opens it again.
        InputFile file(path, kMaxPictureFileBytes);
        switch (file.failure()) {
        case InputFile::Failure::None:
            format = sniffPictureFormat(file.head(kFormatHeadBytes).value_or(QByteArray()));
            break;
        // A folder, a pipe, a device or a file no picture can fill is no
        // icon; it goes without a report, as other non-icons do.
        case InputFile::Failure::NotARegularFile:
        case InputFile::Failure::TooLarge:
            return vb::InvalidPicture;
        case InputFile::Failure::Missing:
        case InputFile::Failure::Unreadable:
            return vb::PathFileAccessError;
        }
    }
    // The sniffed format is kept while the picture loads, so a readable picture of another format
    // still fails, with InvalidPropertyValue.
    const PictureResult read = loadPictureFile(path);
    if (!read.ok())
        return pictureReadError(read.error);
    return format == PictureFormat::Ico || format == PictureFormat::Cur ? 0 : int(vb::InvalidPropertyValue);
}

bool isQuietCleanError(int error)
{
    // Errors outside this set, such as PathFileAccessError for an unreadable file, are reported
    // before their entry is removed.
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
    // Take three entries with the middle one bad: k 2 passes, k 1 is removed and k 0 passes.
    // stepDone sees processed 1, 2, 3 and removed 0, 1, 1, and 1 is returned.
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
