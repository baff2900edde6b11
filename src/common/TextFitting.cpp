#include "common/TextFitting.h"

#include "platform/ProgramFolder.h"

#include <QCoreApplication>

namespace orv {
namespace {

// Three dots, as the older program showed them, rather than the single ellipsis character.
const QString kEllipsis = QStringLiteral("...");

QString keepStart(const QFontMetrics &metrics, QString text, int room)
{
    while (!text.isEmpty() && metrics.horizontalAdvance(text) > room)
        text.chop(1);
    return text;
}

QString keepEnd(const QFontMetrics &metrics, QString text, int room)
{
    while (!text.isEmpty() && metrics.horizontalAdvance(text) > room)
        text.remove(0, 1);
    return text;
}

QString endEllipsis(const QFontMetrics &metrics, const QString &text, int width)
{
    const int room = width - metrics.horizontalAdvance(kEllipsis);
    if (room < 0)
        return keepStart(metrics, kEllipsis, width);
    return keepStart(metrics, text, room) + kEllipsis;
}

// The file name tells most, so it stays whole while the folders give way; a
// name too wide on its own keeps its end.
QString pathEllipsis(const QFontMetrics &metrics, const QString &text, int width)
{
    const qsizetype cut = toSlashes(text).lastIndexOf(QLatin1Char('/'));
    if (cut <= 0)
        return endEllipsis(metrics, text, width);
    const QString tail = text.mid(cut);
    const int room = width - metrics.horizontalAdvance(kEllipsis);
    if (room < 0)
        return keepStart(metrics, kEllipsis, width);
    const int headRoom = room - metrics.horizontalAdvance(tail);
    if (headRoom < 0)
        return kEllipsis + keepEnd(metrics, tail, room);
    return keepStart(metrics, text.left(cut), headRoom) + kEllipsis + tail;
}

} // namespace

QString fitText(const QFontMetrics &metrics, const QString &text, int width, long flags)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    if (flags & DT_PATH_ELLIPSIS)
        return pathEllipsis(metrics, text, width);
    if (flags & DT_END_ELLIPSIS)
        return endEllipsis(metrics, text, width);
    return text;
}

void YieldToInput(long counter, long n)
{
    if (n == 0 || counter % n == 0)
        return;
    QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
}

} // namespace orv
