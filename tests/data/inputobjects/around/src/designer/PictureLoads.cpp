#include <QIcon>
#include <QImage>
#include <QMovie>
#include <QPixmap>

// Pictures made empty and then pointed at a path.
void loaded(const QString &path, QImage &image, QPixmap &pixmap, QIcon &icon, QMovie *later)
{
    image.load(path);
    pixmap.load(path);
    icon.addFile(path);
    later->setFileName(path);
}
