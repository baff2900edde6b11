#include "platform/LoadedLibrary.h"

#include <zip.h>

// Compiled unoptimised, as a debug build is: moduleEntry<> keeps a body of its
// own, and the name it hands on stays here, in its caller.
zip_t *openedThroughAModule(const char *archive, const QString &module)
{
    QString failure;
    const auto open = orv::moduleEntry<decltype(&::zip_open)>(module, "zip_open", failure);
    int error = 0;
    return open ? open(archive, ZIP_CREATE, &error) : nullptr;
}
