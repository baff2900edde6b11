#include <dlfcn.h>

// Called through a pointer, dlopen is still linked in.
void *opened(const char *p, bool now)
{
    void *(*load)(const char *, int) = &dlopen;
    return load(p, now ? RTLD_NOW : RTLD_LAZY);
}
