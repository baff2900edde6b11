/*
 * Points QMovie objects at the caller's path, so Qt reads the file directly.
 */
#include <QMovie>

QMovie *animation(const QString &path, QObject *parent)
{
    return new QMovie(path, "gif", parent);
}

void play(const QString &path, QMovie *later)
{
    QMovie m(path);
    later->setFileName(path);
}
