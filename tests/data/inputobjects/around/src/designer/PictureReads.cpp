#include <QBitmap>
#include <QIcon>
#include <QImage>
#include <QPixmap>

// Each picture here is read from a path by Qt itself, around the platform
// layer's limits.
void pictures(const QString &path)
{
    QImage picture(path);
    QPixmap pm(path);
    QIcon fromFile(path);
    QBitmap mask(path, "PBM");
}
