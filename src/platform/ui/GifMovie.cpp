/*
 * Builds a QMovie that plays a GIF from bytes read into memory, with the buffer owned by the
 * movie; a failed read leaves an empty buffer.
 */
#include "platform/ui/GifMovie.h"

#include "platform/InputFile.h"
#include "platform/PictureResult.h"

#include <QBuffer>
#include <QMovie>

namespace orv {

QMovie *gifMovieOfFile(const QString &path, QObject *parent)
{
    auto *movie = new QMovie(parent);
    auto *bytes = new QBuffer(movie);
    bytes->setData(InputFile(path, kMaxPictureFileBytes).readAll().value_or(QByteArray()));
    bytes->open(QIODevice::ReadOnly);
    movie->setFormat("gif");
    movie->setDevice(bytes);
    return movie;
}

} // namespace orv
