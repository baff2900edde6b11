/*
 * Maps the five checkboxes of the drive-search page to drive types, builds their captions from the
 * current drive list, and reads and stores each box's choice under the DRVS settings section,
 * keyed by the box's index.
 */
#include "backup/DriveSkips.h"

#include "backup/OptionsSettingsKeys.h"
#include "platform/Platform.h"
#include "platform/Settings.h"

namespace orv {
namespace {

// These heads are in the same order as the kinds in driveSkipType, so index k gives the caption
// for box k.
const char *const kDriveSkipCaptionHeads[kDriveSkipKinds] = {"Removable drives (", "Fixed drives (", "Remote drives (",
                                                             "Cdrom drives (", "Ramdisk drives ("};

// A mount point as the caption shows it: without its closing "/", except the root itself.
QString shownRoot(const QString &root)
{
    // For example, "/media/usb/" becomes "/media/usb", while "/" stays as it is.
    return root.size() > 1 && root.endsWith(QLatin1Char('/')) ? root.chopped(1) : root;
}

} // namespace

DriveType driveSkipType(int k)
{
    static constexpr DriveType kinds[kDriveSkipKinds] = {DriveType::Removable, DriveType::Fixed, DriveType::Remote,
                                                         DriveType::CdRom, DriveType::RamDisk};
    // k must lie between 0 and kDriveSkipKinds − 1, because it indexes the array directly.
    return kinds[k];
}

std::array<QString, kDriveSkipKinds> FillDriveSkipCaptions(const QList<Drive> &drives)
{
    std::array<QString, kDriveSkipKinds> captions;
    for (int k = 0; k < kDriveSkipKinds; ++k) {
        QString caption = QLatin1String(kDriveSkipCaptionHeads[k]);
        for (const QString &root : driveRoots(drives, driveSkipType(k)))
            caption += shownRoot(root) + QLatin1Char(',');
        captions[size_t(k)] = caption + QLatin1Char(')');
    }
    return captions;
}

bool driveSkipped(int k)
{
    // Only "1" counts as a skip after trimming. A missing key reads "0", so it counts as not
    // skipped.
    return platform::settings()
               .get(QLatin1String(optionkeys::DRVS), QString::number(k), QStringLiteral("0"))
               .trimmed() == QLatin1String("1");
}

void saveDriveSkip(int k, bool skip)
{
    platform::settings().save(QLatin1String(optionkeys::DRVS), QString::number(k),
                              skip ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace orv
