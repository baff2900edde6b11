#include "platform/LoadedLibrary.h"

#include <zip.h>

// A function taken by its name is called all the same.
zip_t *opened(const char *archive)
{
    orv::LoadedLibrary library(QStringLiteral("zip"), 4);
    decltype(&::zip_open) open = nullptr;
    library.take(open, "zip_open");
    int error = 0;
    return open ? open(archive, ZIP_CREATE, &error) : nullptr;
}
