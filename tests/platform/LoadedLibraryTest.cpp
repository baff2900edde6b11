#include "platform/LoadedLibrary.h"

#include "support/LimitedChild.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <dlfcn.h>
#include <sys/stat.h>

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

// The C library's file, as the loader found it.
QString cLibraryFile()
{
    Dl_info info{};
    return dladdr(reinterpret_cast<void *>(&std::strlen), &info) ? QFile::decodeName(info.dli_fname) : QString();
}

// A module is opened only when it is a regular file (a link is followed):
// the loader would wait for ever in its open of a pipe. Whatever keeps a
// module or its entry from being had is reported once, with its reason. Each
// case runs in a child with a deadline, so a load that waits fails the test
// instead of hanging it.
TEST(LoadedLibrary, AModuleIsOpenedOnlyAsARegularFileAndWhyItFailedIsReported)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("pipe.so"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString folder = dir.filePath(QStringLiteral("folder.so"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString text = dir.filePath(QStringLiteral("text.so"));
    QFile textFile(text);
    ASSERT_TRUE(textFile.open(QIODevice::WriteOnly) && textFile.write("not a library") > 0);
    textFile.close();
    const QString link = dir.filePath(QStringLiteral("link.so"));
    ASSERT_TRUE(QFile::link(cLibraryFile(), link));

    const struct {
        const char *what;
        QString file;
        const char *entry;
        const char *reason; // null: the entry is had
    } cases[] = {
        {"a pipe", pipe, "strlen", "not a regular file"},
        {"a folder", folder, "strlen", "not a regular file"},
        {"a device", QStringLiteral("/dev/null"), "strlen", "not a regular file"},
        {"nothing", dir.filePath(QStringLiteral("missing.so")), "strlen", "no such file"},
        {"a file that is no library", text, "strlen", "text.so"},
        {"a library without the entry", link, "orvanta_no_such_entry", "orvanta_no_such_entry"},
        {"a link to a library", link, "strlen", nullptr},
    };
    for (const auto &c : cases) {
        const std::optional<bool> asExpected = runInLimitedChild({.deadlineMs = 10000}, [&] {
            QStringList reports;
            setModuleFailureReport([&](const QString &why) { reports << why; });
            QString failure;
            const auto length = moduleEntry<Strlen>(c.file, c.entry, failure);
            if (!c.reason)
                return length && length("four") == 4 && failure.isEmpty() && reports.isEmpty();
            return !length && failure.contains(QLatin1String(c.reason)) && reports == QStringList{failure};
        });
        EXPECT_EQ(asExpected, std::optional<bool>(true))
            << c.what << " (false: not as expected; no value: the child hung or crashed)";
    }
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
