/*
 * Shortens a text to a pixel width as the DT_ ellipsis flags ask, at the path's folder part or at
 * its end, and lets input through during long loops.
 */
#include "shell/TextFitting.h"

#include <QCoreApplication>

namespace orv {
namespace {

QString pathEllipsis(const QFontMetrics &metrics, const QString &text, int width)
{
    // The last slash or backslash marks where the name starts; a cut at 0, or none found (-1),
    // leaves no folder part to shorten, so the text is cut at its right end instead.
    const qsizetype cut = std::max(text.lastIndexOf(QLatin1Char('/')), text.lastIndexOf(QLatin1Char('\\')));
    if (cut <= 0)
        return metrics.elidedText(text, Qt::ElideRight, width);
    const QString tail = text.mid(cut);
    const QString ellipsis = QStringLiteral("...");
    const int headRoom = width - metrics.horizontalAdvance(tail) - metrics.horizontalAdvance(ellipsis);
    // When the name and the ellipsis alone are too wide, that pair is cut at its right end too.
    if (headRoom <= 0)
        return metrics.elidedText(ellipsis + tail, Qt::ElideRight, width);
    QString head = text.left(cut);
    // Characters go from the end of the folder part until it fits the room left, down to nothing
    // at all.
    while (!head.isEmpty() && metrics.horizontalAdvance(head) > headRoom)
        head.chop(1);
    return head + ellipsis + tail;
}

} // namespace

QString fitText(const QFontMetrics &metrics, const QString &text, int width, long flags)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    if (flags & DT_PATH_ELLIPSIS)
        return pathEllipsis(metrics, text, width);
    if (flags & DT_END_ELLIPSIS)
        return metrics.elidedText(text, Qt::ElideRight, width);
    return text;
}

void YieldToInput(long counter, long n)
{
    if (n == 0 || counter % n == 0)
        return;
    QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
}

} // namespace orv
