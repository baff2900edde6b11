/*
 * Reads and writes Key values through the platform settings, converting section, name and default
 * from Latin-1. A missing key yields the key's own default, except in readPath, which joins the
 * default with the program folder.
 */
#include "common/CommonSettingsKeys.h"

#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "platform/VbRuntime.h"

namespace orv::commonkeys {

QString readText(const Key &key)
{
    return platform::settings().get(QString::fromLatin1(key.section), QString::fromLatin1(key.name),
                                    QString::fromLatin1(key.defaultValue));
}

bool readsTrue(const QString &stored)
{
    const QString text = stored.trimmed();
    // " true " and "TRUE" pass through the first test; "2" passes through Val; "abc" fails both.
    return text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || vb::Val(text) != 0;
}

void writeText(const Key &key, const QString &value)
{
    platform::settings().save(QString::fromLatin1(key.section), QString::fromLatin1(key.name), value);
}

int readNumber(const Key &key)
{
    bool ok = false;
    const int value = readText(key).trimmed().toInt(&ok);
    // "12" gives 12; "1.5" or "x" fails toInt and gives 0.
    return ok ? value : 0;
}

QString readPath(const Key &key)
{
    const QString fallback = platform::programFolder().path(QString::fromLatin1(key.defaultValue));
    // A stored path is used as written, apart from the slash conversion.
    return toSlashes(
        platform::settings().get(QString::fromLatin1(key.section), QString::fromLatin1(key.name), fallback));
}

} // namespace orv::commonkeys
