#pragma once

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QString>

namespace orv {

// The test sheet that shows where a printer really puts things: scales of
// marks along the four edges, each numbered in twips from the printable
// area's corner, and long lines every 3000 twips.
struct GridSheet {
    struct Label {
        QPointF at;
        QString text;
    };
    QList<QLineF> lines;
    QList<Label> labels;
};

// The sheet for a printable area of width x height twips.
GridSheet gridSheet(int width, int height);

} // namespace orv
