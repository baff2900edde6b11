/*
 * Runs a shell command through the C library's _IO_popen and reads its output.
 */
#include <cstdio>

extern "C" FILE *_IO_popen(const char *command, const char *mode);

FILE *listingOf(const char *command)
{
    return _IO_popen(command, "r");
}
