/*
 * Estimates the space a backup needs by counting each file in whole 4096-byte blocks.
 * requiredBackupSpace starts from the settings allowance, adds list files through SizeOnDisk and
 * data folders through FolderSizeOnDisk, and reports the running sum to progress after each folder
 * entry and each category. DriveScaleFactor separately gives the divisor for the statistics bars.
 */
#include "backup/BackupSizes.h"

#include "backup/FolderListing.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"

#include <QFileInfo>
#include <algorithm>

namespace orv {
namespace {

constexpr qint64 kSizeOnDiskBlock = 4096;

qint64 entrySizeOnDisk(const QFileInfo &info)
{
    if (!info.isFile() || info.isSymLink())
        return kSizeOnDiskBlock;
    // Rounds up, so a 5000-byte file takes 2 blocks, or 8192 bytes; max keeps an empty file at one
    // block.
    const qint64 blocks = (info.size() + kSizeOnDiskBlock - 1) / kSizeOnDiskBlock;
    return std::max<qint64>(blocks, 1) * kSizeOnDiskBlock;
}

} // namespace

qint64 SizeOnDisk(const QString &path)
{
    const QFileInfo info(toSlashes(path));
    if (!info.exists() && !info.isSymLink())
        return 0;
    return entrySizeOnDisk(info);
}

qint64 FolderSizeOnDisk(const QString &folder, const QString &pattern, qint64 base, const SpaceProgress &progress)
{
    const std::optional<FolderListing> listing = listFolder(folder, pattern);
    if (!listing)
        return 0;
    qint64 sum = 0;
    const auto add = [&](qint64 size) {
        sum += size;
        if (progress)
            progress(base + sum);
    };
    // "." and ".." are counted first, one block each, for the FolderListing::kDotEntries entries.
    for (qint64 i = 0; i < FolderListing::kDotEntries; ++i)
        add(kSizeOnDiskBlock);
    for (const QFileInfo &entry : listing->entries)
        add(entrySizeOnDisk(entry));
    return sum;
}

int DriveScaleFactor(qint64 total)
{
    constexpr qint64 kBarLimit = 4'000'000'000;
    int factor = 1;
    // For 10,000,000,000 the value halves to 5e9 and then 2.5e9, giving a factor of 3.
    for (double value = double(total); value >= double(kBarLimit); value /= 2)
        ++factor;
    return factor;
}

int lastBackupCategory(bool threeAndHalfInchDisk)
{
    return threeAndHalfInchDisk ? kLastListFileCategory : kBackupCategoryCount;
}

qint64 requiredBackupSpace(const BackupCategories &chosen, bool threeAndHalfInchDisk, const SpaceProgress &progress)
{
    qint64 required = kSettingsBackupAllowance;
    if (progress)
        progress(required);
    const ProgramFolder &folder = platform::programFolder();
    // On the 3½ disk the loop ends at category 3, so ticked folders add nothing.
    for (int category = 1; category <= lastBackupCategory(threeAndHalfInchDisk); ++category) {
        if (chosen[size_t(category)]) {
            const QString name = backupCategoryName(category);
            if (isListFileCategory(category))
                required += SizeOnDisk(folder.path(name));
            else
                required +=
                    FolderSizeOnDisk(folder.path(name) + QLatin1Char('/'), QStringLiteral("*.*"), required, progress);
        }
        if (progress)
            progress(required);
    }
    return required;
}

} // namespace orv
