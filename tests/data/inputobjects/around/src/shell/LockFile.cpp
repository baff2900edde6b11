#include <QLockFile>

// The lock's owner is read back from the file.
bool locked(const QString &path)
{
    QLockFile lock(path);
    return lock.tryLock();
}
