#pragma once

#include <QString>

namespace orv::test {

// Removes a folder and everything below it, entry by entry from the
// descriptors of its folders, as the program's folder walker reads them:
// names in any bytes and trees deeper than the longest path the system opens
// go as well, and a link goes itself, never what it points to, also one at
// path. True when nothing of the folder is left (also when there was none).
bool removeTree(const QString &path);

} // namespace orv::test
