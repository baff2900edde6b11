#include <cstdio>

// The large-file name of fopen opens a pipe or a device just the same.
FILE *opened(const char *p)
{
    return fopen64(p, "rb");
}
