#include "platform/LoadedLibrary.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cstring>

namespace orv::test {
namespace {

using Strlen = decltype(&std::strlen);

// A library fails as soon as one function taken from it is not there, and
// keeps the first reason; a library that is not there fails every take.
TEST(LoadedLibrary, FailsWithItsReasonOnceAFunctionIsNotThere)
{
    LoadedLibrary c(QStringLiteral("c"), 6);
    Strlen length = nullptr;
    c.take(length, "strlen");
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length("four"), 4u);
    EXPECT_TRUE(c.failure().isEmpty()) << qPrintable(c.failure());

    Strlen missing = length;
    c.take(missing, "orvanta_no_such_function");
    EXPECT_EQ(missing, nullptr);
    EXPECT_TRUE(c.failure().contains(QLatin1String("orvanta_no_such_function"))) << qPrintable(c.failure());
    const QString first = c.failure();
    c.take(length, "strlen");
    EXPECT_NE(length, nullptr);
    EXPECT_EQ(c.failure(), first);

    LoadedLibrary absent(QStringLiteral("orvanta_no_such_library"), 1);
    absent.take(length, "strlen");
    EXPECT_EQ(length, nullptr);
    EXPECT_FALSE(absent.failure().isEmpty());
}

TEST(LoadedLibrary, TheProgramsModulesLieInLibOrvantaBesideItsFolder)
{
    const QFileInfo module(programModule(QStringLiteral("orvanta_sound")));
    EXPECT_EQ(module.fileName(), QStringLiteral("liborvanta_sound.so"));
    EXPECT_EQ(module.absolutePath(), QFileInfo(QCoreApplication::applicationDirPath() + "/../lib/orvanta").absoluteFilePath());
    EXPECT_TRUE(module.exists()) << "the build puts the sound module there";
}

} // namespace
} // namespace orv::test
