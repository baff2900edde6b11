/*
 * Runs the program at path with no arguments, waits for it and returns its exit code.
 */
#include <QProcess>

int run(const QString &path)
{
    return QProcess::execute(path, {});
}
