#include <QLibrary>

// A library is a file that is read, and then run.
bool loaded(const QString &path)
{
    return QLibrary(path).load();
}
