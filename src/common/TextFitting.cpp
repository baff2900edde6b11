#include "common/TextFitting.h"

#include "platform/ProgramFolder.h"

#include <QCoreApplication>

namespace orv {
namespace {

// Three dots, as the older program showed them, rather than the single ellipsis character.
const QString kEllipsis = QStringLiteral("...");

// The most characters of text, taken from its start or from its end, that fit
// in room. A part never grows narrower by growing longer, so the count is
// halved in on rather than cut one character at a time (a long path took
// thousands of measures of itself).
qsizetype fittingLength(const QFontMetrics &metrics, const QString &text, int room, bool fromStart)
{
    qsizetype fits = 0, tooLong = text.size() + 1;
    while (tooLong - fits > 1) {
        const qsizetype middle = fits + (tooLong - fits) / 2;
        const QString part = fromStart ? text.left(middle) : text.right(middle);
        if (metrics.horizontalAdvance(part) <= room)
            fits = middle;
        else
            tooLong = middle;
    }
    return fits;
}

QString keepStart(const QFontMetrics &metrics, const QString &text, int room)
{
    return text.left(fittingLength(metrics, text, room, true));
}

QString keepEnd(const QFontMetrics &metrics, const QString &text, int room)
{
    return text.right(fittingLength(metrics, text, room, false));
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
