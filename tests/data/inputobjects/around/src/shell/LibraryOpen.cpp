#include <dlfcn.h>

// A library is a file that is read, and then run.
void *opened(const char *p)
{
    return dlopen(p, RTLD_NOW);
}
