/*
 * Builds a QImage on the heap from a path, so Qt decodes the file.
 */
#include <QImage>
#include <memory>

std::unique_ptr<QImage> held(const QString &path)
{
    return std::make_unique<QImage>(path);
}
