#include <QResource>

// A resource bundle is a file like any other until it is registered.
bool addBundle(const QString &path)
{
    return QResource::registerResource(path);
}
