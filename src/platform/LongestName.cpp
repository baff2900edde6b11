/*
 * Measures a path's last name against the limit that its folder's file system reports through
 * pathconf, and falls back to NAME_MAX when that query gives nothing.
 */
#include "platform/LongestName.h"

#include <climits>
#include <unistd.h>

namespace orv {

qsizetype longestNameIn(const QByteArray &folder)
{
    const long told = ::pathconf(folder.isEmpty() ? "." : folder.constData(), _PC_NAME_MAX);
    return told > 0 ? qsizetype(told) : qsizetype(NAME_MAX);
}

bool nameTooLongForItsFolder(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
    // With no slash, slash is -1, so "abc" counts 3 bytes; "a/bcd" counts 5 - 1 - 1 = 3.
    return path.size() - slash - 1 > longestNameIn(folder);
}

} // namespace orv
