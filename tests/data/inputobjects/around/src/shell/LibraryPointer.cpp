#include <dlfcn.h>

// Kept in a pointer and called through it, dlopen is still linked in.
void *(*loadLibrary)(const char *, int) = &dlopen;

void *opened(const char *p, bool now)
{
    return loadLibrary(p, now ? RTLD_NOW : RTLD_LAZY);
}
