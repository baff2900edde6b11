#include <cstdio>

// The shell runs whatever the command names.
FILE *listing(const char *p)
{
    return popen(p, "r");
}
