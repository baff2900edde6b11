#include <fcntl.h>

// A handle names a file as surely as a path does.
int reopened(int mount, struct file_handle *handle)
{
    return open_by_handle_at(mount, handle, O_RDONLY);
}
