/*
 * Starts path as a program on the given process and returns without waiting.
 */
#include <QProcess>

void started(QProcess &process, const QString &path)
{
    process.start(path);
}
