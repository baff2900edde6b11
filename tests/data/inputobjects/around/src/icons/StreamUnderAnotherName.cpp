#include <cstdio>

// The C library's old stream names, which its headers no longer declare.
extern "C" FILE *_IO_fopen(const char *path, const char *mode);

FILE *streamOf(const char *p)
{
    return _IO_fopen(p, "r");
}
