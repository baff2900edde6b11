/*
 * Replaces the running process image with the program at path.
 */
#include <unistd.h>

int replaced(const char *path, char *const arguments[])
{
    return execv(path, arguments);
}
