#include "platform/Images.h"
#include "platform/ui/GifMovie.h"

// A picture of an outside file comes through the platform layer; the rest
// are the program's own Qt resources or are made in memory.
QImage design(const QString &path)
{
    return loadPictureFile(path).image;
}

QMovie *animation(const QString &path)
{
    return gifMovieOfFile(path);
}

QIcon resources(int id)
{
    const QImage logo(QStringLiteral(":/pictures/logo.png"));
    const QImage numbered(QLatin1String(":/ICON/%1").arg(id));
    QPixmap face(resourcePath(QStringLiteral("BITMAP"), id), "PNG");
    QIcon custom(resourcePath(QStringLiteral("BITMAP"),
                              id));
    return QIcon(QPixmap::fromImage(logo));
}

QImage sized(QSize size, int count)
{
    QImage canvas(size, QImage::Format_RGB32);
    QImage strip(std::max(1, count * 32), 32, QImage::Format_ARGB32);
    QPixmap swatch(16, 16);
    QPixmap frame(size);
    QImage empty;
    const QPixmap none{};
    return canvas;
}

// Only declared here, and QImage image(path) in a comment reads nothing.
QImage scaledPicture(const QImage &picture, QSize size);
QPixmap drawn(void (*draw)(QPainter &), QSize size = {32, 32});
std::function<QImage(int)> pictureOf;
const char *kHint = "neither does QImage(path) in a string";

void Window::build()
{
    Forms::instance().load(this);
}
