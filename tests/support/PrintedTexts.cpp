/*
 * Keeps the page's calls whose op is "text" and takes the start, text and family from arguments 0,
 * 1 and 4.
 */
#include "support/PrintedTexts.h"

namespace orv::test {

QList<PrintedText> printedTexts(const PrintedPage &page)
{
    QList<PrintedText> texts;
    for (const PrintedCall &c : page.calls)
        if (c.call.op == QLatin1String("text"))
            texts.append({c.call.args[0].toPointF(), c.call.args[1].toString(), c.call.args[4].toString()});
    return texts;
}

} // namespace orv::test
