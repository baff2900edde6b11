#include <fcntl.h>

// Batched with an allowed file, its open is still its own.
int openedBeside(const char *path)
{
    return open(path, O_RDONLY);
}
