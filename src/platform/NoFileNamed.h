#pragma once

#include <QString>

namespace orv {

// Whether path names no file to write: it is empty or ends in a slash, "."
// or "..". Taken as it stands it would name the working folder or a folder,
// and a name made of it and an extension a hidden file there, so every
// writer refuses it.
bool namesNoFile(const QString &path);

// Why such a path is no file, as every box that tells of it says it under
// its own first lines: "No file name was given." for an empty one, else that
// the name ends in a slash (or a dot) and so names a folder.
QString noFileNamedText(const QString &path);

// A box's text about a file that could not be written at path, followed on
// a line of its own by why path names no file where it names none.
QString withWhyNoFileIsNamed(const QString &text, const QString &path);

} // namespace orv
