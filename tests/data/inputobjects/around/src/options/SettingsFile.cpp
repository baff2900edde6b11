/*
 * Reads one key from an INI file that QSettings opens at path.
 */
#include <QSettings>

QVariant value(const QString &path, const QString &key)
{
    return QSettings(path, QSettings::IniFormat).value(key);
}
