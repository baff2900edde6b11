#pragma once

#include "platform/PrintJob.h"

#include <QList>
#include <QPointF>
#include <QString>

namespace orv::test {

// A text a printed page holds: where it starts, what it says, in which family.
struct PrintedText {
    QPointF at;
    QString text;
    QString family;
};

// The page's texts in the order they were printed.
QList<PrintedText> printedTexts(const PrintedPage &page);

} // namespace orv::test
