#pragma once

#include <QString>

class QMovie;
class QObject;

namespace orv {

// A GIF animation read from a file in the program folder, which another
// program may have replaced: the file is read whole through InputFile (a
// regular file of picture size only) and the movie plays those bytes, so it
// never opens the path itself. The movie is not valid when the file could
// not be read.
QMovie *gifMovieOfFile(const QString &path, QObject *parent = nullptr);

} // namespace orv
