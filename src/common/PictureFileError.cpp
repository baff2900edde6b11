#include "common/PictureFileError.h"

#include "platform/PictureResult.h"
#include "platform/VbRuntime.h"

#include <QDir>
#include <QFileInfo>

namespace orv {
namespace {

// Where the desktop mounts removable discs: a folder missing there means the
// disc is out, not that the folder was moved.
bool onRemovableMount(const QString &path)
{
    const QString clean = QDir::cleanPath(path);
    return clean.startsWith(QLatin1String("/media/")) || clean.startsWith(QLatin1String("/run/media/"));
}

} // namespace

int missingFileError(const QString &path)
{
    const QFileInfo info(path);
    if (path.isEmpty())
        return vb::FileNotFound;
    if (info.exists())
        return 0;
    if (info.dir().exists())
        return vb::FileNotFound;
    return onRemovableMount(path) ? vb::DiskNotReady : vb::PathNotFound;
}

int pictureReadError(PictureError error)
{
    switch (error) {
    case PictureError::None:
        return 0;
    case PictureError::NotAPicture:
    case PictureError::Corrupt:
        return vb::InvalidPicture;
    default:
        return vb::PathFileAccessError;
    }
}

} // namespace orv
