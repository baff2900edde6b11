#pragma once

#include <QByteArray>

namespace orv::bench {

// A settings file of many keys: half in one large section, the rest in
// sections of ten, so that both the search for a key and the search for a
// section are exercised.
inline QByteArray largeSettingsText(qint64 keys)
{
    QByteArray text = "[Main]\n";
    for (qint64 i = 0; i < keys; ++i) {
        if (i >= keys / 2 && i % 10 == 0)
            text += "[Section" + QByteArray::number(i) + "]\n";
        text += "Key" + QByteArray::number(i) + "=\"value " + QByteArray::number(i) + "\"\n";
    }
    return text;
}

} // namespace orv::bench
