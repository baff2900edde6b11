#pragma once

#include <QPoint>
#include <QStyle>

class QAbstractSlider;

namespace orv::test {

// The middle of one part of a scroll bar or slider as its style draws it
// now (an arrow, the thumb, the page beside it), where a person clicks.
QPoint partOfBar(const QAbstractSlider *bar, QStyle::SubControl part);

} // namespace orv::test
