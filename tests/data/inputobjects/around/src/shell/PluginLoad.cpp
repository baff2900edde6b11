/*
 * Loads a Qt plugin from path and returns its root instance object.
 */
#include <QPluginLoader>

QObject *plugin(const QString &path)
{
    QPluginLoader loader(path);
    return loader.instance();
}
