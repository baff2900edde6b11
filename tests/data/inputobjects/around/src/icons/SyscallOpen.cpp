/*
 * Opens a path read-only by calling the open system call directly.
 */
#include <sys/syscall.h>
#include <unistd.h>

int openedBehindTheLibrary(const char *p)
{
    return int(syscall(SYS_open, p, 0));
}
