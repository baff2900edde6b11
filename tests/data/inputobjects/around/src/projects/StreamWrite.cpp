/*
 * Writes text to path through an ofstream; the result is true while the stream stays good.
 */
#include <fstream>
#include <string>

bool written(const std::string &path, const std::string &text)
{
    std::ofstream out(path);
    out << text;
    return bool(out);
}
