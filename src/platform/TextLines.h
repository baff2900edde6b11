#pragma once

#include <QtGlobal>

namespace orv {

// Calls take with each line of text (a QByteArrayView or a QStringView), as a
// part of it, without its line end. LF, CR LF and a lone CR each end a line:
// a file written or edited on any system keeps its lines. Text after the last
// line end is a line too; an empty text has none.
template <typename View, typename Take> void forEachTextLine(View text, Take take)
{
    const qsizetype size = text.size();
    for (qsizetype start = 0; start < size;) {
        qsizetype end = start;
        while (end < size && text[end] != u'\n' && text[end] != u'\r')
            ++end;
        take(text.sliced(start, end - start));
        start = end + (end + 1 < size && text[end] == u'\r' && text[end + 1] == u'\n' ? 2 : 1);
    }
}

} // namespace orv
