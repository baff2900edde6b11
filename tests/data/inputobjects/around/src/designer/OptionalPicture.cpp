/*
 * Constructs a QImage from a path in place inside an optional.
 */
#include <QImage>
#include <optional>

QImage later(const QString &path)
{
    std::optional<QImage> picture;
    picture.emplace(path);
    return *picture;
}
