#pragma once

#include <QImage>
#include <QString>

namespace orv {

// One of the program's own pictures, compiled in as a Qt resource (a name
// that begins with ":/"). Any other name gives a null picture without being
// read: a picture of a file comes through loadPictureFile, within its limits.
// format is Qt's name of the picture's format, or nothing to tell it by its
// bytes.
QImage resourcePicture(const QString &name, const char *format = nullptr);

} // namespace orv
