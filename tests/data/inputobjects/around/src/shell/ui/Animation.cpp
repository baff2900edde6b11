/*
 * Creates a parented QMovie that reads a GIF animation from the path.
 */
#include <QMovie>

QMovie *animation(const QString &path, QObject *parent)
{
    return new QMovie(path, "gif", parent);
}
