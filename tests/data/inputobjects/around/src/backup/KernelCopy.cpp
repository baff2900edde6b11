/*
 * Copies up to size bytes between descriptors inside the kernel with sendfile.
 */
#include <sys/sendfile.h>

long copied(int to, int from, long size)
{
    return sendfile(to, from, nullptr, size);
}
