/*
 * Copies up to size bytes in the kernel; the source descriptor comes first.
 */
#include <unistd.h>

long copied(int to, int from, long size)
{
    return copy_file_range(from, nullptr, to, nullptr, size, 0);
}
