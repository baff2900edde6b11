#pragma once

#include "projects/DesignFileKind.h"

#include <QString>

namespace orv {

// The name new pictures of a design file get: the file name without its
// folder and its last extension ("Disc.QLN" gives "Disc").
QString designName(const QString &designFile);

// A new picture's path: the kind's picture folder, its prefix, the name and
// the kind's picture extension ("CaseProjects/CasT_Disc.ovp").
QString newPicturePath(DesignKind kind, DesignPicture picture, const QString &designFile);

// Picture paths come from design files, so they are outside input: a stored
// path is written to only when it names a file with the picture's prefix and
// extension in the kind's picture folder or beside the design file. Any other
// path, an empty one included, gives the new picture path.
QString picturePathToWrite(DesignKind kind, DesignPicture picture, const QString &stored, const QString &designFile);

// The file to read a stored picture path from. A Windows path ("C:\..." or
// "\...") that does not exist here is looked up by its file name beside the
// design file, then in the kind's picture folder, without regard to case;
// when nothing is found the stored path stands.
QString locateStoredPicture(DesignKind kind, const QString &stored, const QString &designFile);

// The file, or the sub-folder, of that name in the folder, letter case
// aside (hidden ones too); empty when there is none or no folder is given.
QString fileIgnoringCase(const QString &folder, const QString &name);
QString folderIgnoringCase(const QString &folder, const QString &name);

} // namespace orv
