#include "TwoReads.h"

// A function of this file's own that calls nothing comes out first, so that
// the first file of the object's line table is this one and not the header.
int readsPerCall()
{
    return 2;
}

std::pair<FILE *, FILE *> readBoth(const char *path)
{
    return readAndRun(path);
}
