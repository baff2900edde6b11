#include <fcntl.h>
#include <unistd.h>

// A program named relative to a folder's descriptor is still a program file.
int replacedFrom(int folder, const char *name, char *const arguments[], char *const environment[])
{
    return execveat(folder, name, arguments, environment, 0);
}
