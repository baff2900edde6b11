#include <fcntl.h>

// The allow-list's form: a folder opened as a folder, to read its names.
int openedFolder(const char *path)
{
    return open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}
