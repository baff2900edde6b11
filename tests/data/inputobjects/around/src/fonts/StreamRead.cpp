/*
 * Returns the first line of a text file, or an empty string when it cannot be opened.
 */
#include <fstream>
#include <QString>
#include <string>

std::string firstLine(const QString &path)
{
    std::ifstream in(path.toStdString()); std::string line;
    std::getline(in, line);
    return line;
}
