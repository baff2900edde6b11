/*
 * Opens paths with POSIX open, read-only in the plain form.
 */
#include <fcntl.h>
#include <QByteArray>
#include <unistd.h>

int openPlain(const char *p)
{
    return open(p, O_RDONLY);
}

int openGlobal(const QByteArray &p)
{
    return ::open(p.constData(), O_CLOEXEC);
}
