#include "options/DriveSkips.h"

namespace orv {
namespace {

const char *const kDriveSkipCaptionHeads[kDriveSkipCount] = {"Removable drives (", "Fixed drives (", "Remote drives (",
                                                             "Cdrom drives (", "Ramdisk drives ("};

// A mount point as the caption shows it: without its closing "/", except the root itself.
QString shownRoot(const QString &root)
{
    return root.size() > 1 && root.endsWith(QLatin1Char('/')) ? root.chopped(1) : root;
}

} // namespace

std::array<QString, kDriveSkipCount> FillDriveSkipCaptions(const QList<Drive> &drives)
{
    std::array<QString, kDriveSkipCount> captions;
    for (int k = 0; k < kDriveSkipCount; ++k) {
        QString caption = QLatin1String(kDriveSkipCaptionHeads[k]);
        for (const QString &root : driveRoots(drives, driveSkipType(k)))
            caption += shownRoot(root) + QLatin1Char(',');
        captions[size_t(k)] = caption + QLatin1Char(')');
    }
    return captions;
}

} // namespace orv
