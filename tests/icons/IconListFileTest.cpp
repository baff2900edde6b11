/*
 * Checks the icon list file format: SaveIconList writes each path as a double-quoted line ending
 * in CRLF, and OpenIconList reads the entries back unchanged. A missing list reads as
 * std::nullopt, and a save into a missing folder returns false.
 */
#include "icons/IconListFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace orv::test {
namespace {

// A failed read gives a marker rather than empty bytes, so a missing file cannot pass as the empty
// file of an empty list.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Paths with blanks and commas, numbered from 1, so that every entry is different.
QStringList numberedPaths(int count)
{
    QStringList paths;
    for (int i = 1; i <= count; ++i)
        paths << QStringLiteral("/icons/set %1/icon,%1.ico").arg(i);
    return paths;
}

TEST(IconListFile, SavedListsComeBackEntryForEntry)
{
    struct Case {
        const char *name;
        QStringList entries;
    };
    const Case cases[] = {
        {"empty", {}},
        {"commas and backslashes", {QStringLiteral("C:\\a,b.ico"), QStringLiteral("/x/y.ico")}},
        {"blanks kept", {QStringLiteral(" lead and trail .ico ")}},
        // A path may hold any character but a line break: the entries after it are read too.
        {"control characters", {QStringLiteral("/x/bell\x07.ico"), QStringLiteral("/x/after.ico")}},
        {"a thousand entries", numberedPaths(1000)},
    };
    QTemporaryDir dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Every case saves over the same file, so each round trip also shows that an earlier,
        // longer list is replaced completely.
        const QString path = dir.filePath(QStringLiteral("list.ovilst"));
        ASSERT_TRUE(SaveIconList(path, c.entries));
        EXPECT_EQ(OpenIconList(path), c.entries);
    }
}

TEST(IconListFile, EachEntryIsOneQuotedLineAndAnEmptyListIsAnEmptyFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("two.ovilst"));
    ASSERT_TRUE(SaveIconList(path, {QStringLiteral("C:\\a,b.ico"), QStringLiteral("/x/y.ico")}));
    // Backslashes and commas are written as they are inside the quotes, with no escaping.
    EXPECT_EQ(fileBytes(path), QByteArray("\"C:\\a,b.ico\"\r\n\"/x/y.ico\"\r\n"));

    ASSERT_TRUE(SaveIconList(path, {}));
    EXPECT_EQ(fileBytes(path), QByteArray());
    // An empty file reads back as an empty list, not as nullopt.
    EXPECT_EQ(OpenIconList(path), QStringList());
}

TEST(IconListFile, AMissingOrUnwritablePlaceFailsWithoutAList)
{
    QTemporaryDir dir;
    EXPECT_EQ(OpenIconList(dir.filePath(QStringLiteral("none.ovilst"))), std::nullopt);
    EXPECT_FALSE(SaveIconList(dir.filePath(QStringLiteral("no/such/folder/x.ovilst")), {QStringLiteral("a")}));
}

} // namespace
} // namespace orv::test
