#include <nl_types.h>

// A catalogue named by a path with a "/" in it is opened as it stands.
nl_catd messagesOf(const char *path)
{
    return catopen(path, NL_CAT_LOCALE);
}
