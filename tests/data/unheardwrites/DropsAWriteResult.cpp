#include "platform/AtomicFile.h"

// A write whose failure nobody would hear of: the program's build must refuse it.
void replaceQuietly(const QString &path)
{
    orv::writeFileAtomically(path, "bytes");
}
