#include <QBitmap>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <memory>

// Each picture here is read from a path by Qt itself, around the platform
// layer's limits.
void pictures(const QString &path, const QString &name, QImage &image, QIcon &icon)
{
    QImage picture(path);
    image.load(path);
    QPixmap pm(path);
    QIcon fromFile(path);
    QBitmap mask(path, "PBM");
    const QImage braced{path};
    auto held = std::make_unique<QImage>(path);
    icon.addFile(name);
    QPixmap across(
        path);
}

QImage named(const QString &name)
{
    return QImage(name);
}
