/*
 * Opens a path for reading through a bare filebuf and reports whether it opened.
 */
#include <fstream>

bool opened(const char *p)
{
    std::basic_filebuf<char> buf; buf.open(p, std::ios::in);
    return buf.is_open();
}
