/*
 * Reads the tip texts from the string table and keeps the tip number and the shown text to their
 * rules.
 */
#include "shell/TipOfTheDay.h"

#include "common/StringTable.h"

namespace orv {

QStringList tipTexts()
{
    QStringList tips;
    for (int id = kFirstTipId; id < kFirstTipId + kTipCount; ++id)
        tips.append(LoadResString(id));
    return tips;
}

int storedTipIndex(const QString &sNTip)
{
    bool ok = false;
    const int index = sNTip.trimmed().toInt(&ok);
    // A number above kTipCount, a negative one or text such as "x" starts again from 0.
    return ok && index >= 0 && index <= kTipCount ? index : 0;
}

int nextTipIndex(int current, int count)
{
    const int next = current + 1;
    return next > count ? 1 : next;
}

QString tipDisplayText(const QString &stored)
{
    QString text = stored;
    return text.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

} // namespace orv
