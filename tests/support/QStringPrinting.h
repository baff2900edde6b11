#pragma once

#include <QString>
#include <gtest/gtest.h>

#include <ostream>

// gtest would print a QString as the bytes of its characters; a failure
// shows it as text, quoted and escaped as gtest shows a std::string. Every
// file of the tests takes this in before its own first line (tests/CMakeLists.txt),
// so a check of a QString anywhere finds it.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << ::testing::PrintToString(text.toStdString());
}
QT_END_NAMESPACE
