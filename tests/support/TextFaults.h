#pragma once

#include <QStringList>

class QWidget;

namespace orv::test {

// Every control of the window whose text does not fit its control or what
// its containers show of it, and every text another control covers, one line
// each ("window.control "text": ..."). Measured as the window stands; show it first.
QStringList textFaults(const QWidget *window);

} // namespace orv::test
