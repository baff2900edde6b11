#include <zip.h>

// libzip renames its own temporary over the archive when it closes.
bool archived(const char *archive, const char *file)
{
    int error = 0;
    zip_t *zip = zip_open(archive, ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!zip)
        return false;
    zip_file_add(zip, "one", zip_source_file(zip, file, 0, -1), 0);
    return zip_close(zip) == 0;
}
