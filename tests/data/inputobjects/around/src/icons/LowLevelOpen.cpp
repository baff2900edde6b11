#include <fcntl.h>

// The C library's own name for open: the same open by path.
extern "C" int __open64(const char *path, int flags, ...);

int openedUnderAnotherName(const char *p)
{
    return __open64(p, O_RDONLY);
}
