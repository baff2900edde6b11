#include "common/FileHelpers.h"
#include "platform/Images.h"
#include "platform/ResourcePicture.h"
#include "platform/ui/GifMovie.h"

#include <QBitmap>
#include <QIcon>
#include <QMovie>
#include <QPixmap>

// A picture of an outside file comes through the platform layer, and so do
// the program's own Qt resources; the rest are made in memory.
QImage design(const QString &path)
{
    return orv::loadPictureFile(path).image;
}

QMovie *animation(const QString &path)
{
    return orv::gifMovieOfFile(path);
}

QIcon resources(int id)
{
    const QImage logo = orv::resourcePicture(QStringLiteral(":/pictures/logo.png"));
    const QPixmap face =
        QPixmap::fromImage(orv::resourcePicture(orv::resourcePath(QStringLiteral("BITMAP"), id), "PNG"));
    return face.isNull() ? QIcon(QPixmap::fromImage(logo)) : QIcon(face);
}

QImage sized(QSize size, int count)
{
    QImage canvas(size, QImage::Format_RGB32);
    QImage strip(std::max(1, count * 32), 32, QImage::Format_ARGB32);
    QPixmap swatch(16, 16);
    QPixmap frame(size);
    QBitmap mask(size);
    static const char *const dot[] = {"1 1 1 1", "x c #000000", "x"};
    QImage drawn(dot);
    return canvas;
}
