#include <cstdlib>

// A temporary made in the place named, in place.
int madeBeside(char *pattern)
{
    return mkstemp(pattern);
}

int madeWithSuffix(char *pattern)
{
    return mkostemps(pattern, 4, 0);
}
