/*
 * Builds one QPixmap per path, each decoded by Qt from its own file.
 */
#include <QPixmap>
#include <vector>

std::vector<QPixmap> faces(const QStringList &paths)
{
    std::vector<QPixmap> faces;
    for (const QString &path : paths)
        faces.emplace_back(path);
    return faces;
}
