/*
 * Checks AddFolderIcons, which lists the .ico files directly inside one folder, and the texts of
 * its result box. Each case builds its own folder in a TemporaryFolder through IconFolder and
 * compares the returned full paths with the expected names in order.
 */
#include "icons/IconFolderSearch.h"
#include "support/TemporaryFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "SearchResultTree.h"

namespace orv::test {
namespace {

// Creates an empty file; a failed open fails the test and reports the path.
void touch(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

// A folder holding the given files (a name ending in "/" is a folder).
struct IconFolder {
    TemporaryFolder dir;
    // Names are made in the order given, and touch() creates no parent folders, so a folder such
    // as "sub/" has to be listed before the files inside it.
    explicit IconFolder(const QStringList &names)
    {
        for (const QString &name : names) {
            if (name.endsWith(QLatin1Char('/')))
                QDir(dir.path()).mkpath(name);
            else
                touch(dir.filePath(name));
        }
    }
    // Maps names to full paths in the order given, which is the order AddFolderIcons is expected
    // to return.
    QStringList paths(const QStringList &names) const
    {
        QStringList full;
        for (const QString &name : names)
            full << dir.filePath(name);
        return full;
    }
};

TEST(IconFolderSearch, ListsTheFoldersOwnIconFilesInNameOrder)
{
    const struct {
        const char *name;
        QStringList files;
        QStringList found;
        int limit;
    } cases[] = {
        {"any case, no sub-folders",
         {"b.ICO", "a.ico", "c.png", "sub/", "sub/d.ico"},
         {"a.ico", "b.ICO"},
         kFolderIconLimit},
        {"order ignores case",
         {"Zed.ico", "alpha.Ico", "Beta.ico"},
         {"alpha.Ico", "Beta.ico", "Zed.ico"},
         kFolderIconLimit},
        {"a folder named like an icon is no file", {"folder.ico/", "x.ico"}, {"x.ico"}, kFolderIconLimit},
        {"names a list file cannot carry left out, dot names listed",
         {"quo\"te.ico", "line\nbreak.ico", ".hidden.ico", "ok.ico", "ico", "x.icon"},
         {".hidden.ico", "ok.ico"},
         kFolderIconLimit},
        {"at most the limit", {"c.ico", "a.ico", "b.ico"}, {"a.ico", "b.ico"}, 2},
        {"no icons", {"a.bmp"}, {}, kFolderIconLimit},
    };
    // These cases show: the extension is matched in any case, sub-folders are not searched,
    // folders named *.ico are left out, names holding a double quote or a line break are dropped,
    // and the limit is applied after sorting, so c, a, b with limit 2 gives a and b.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const IconFolder folder(c.files);
        EXPECT_EQ(AddFolderIcons(folder.dir.path(), c.limit), folder.paths(c.found));
    }
}

// A name in bytes that are no text cannot be written so that it opens the
// file again: it is counted, not listed under a path that does not exist.
TEST(IconFolderSearch, AnIconWhoseNameIsNoTextIsCountedNotListed)
{
    const IconFolder folder({"ok.ico", "a.ico"});
    // The name is written as raw bytes, because it cannot be built as a QString path that maps
    // back to the same bytes.
    touchBytes(QFile::encodeName(folder.dir.path()) + "/bad\xff\xfe.ico");
    // Starts at -1 so the check below shows the count was actually written.
    int unlisted = -1;
    EXPECT_EQ(AddFolderIcons(folder.dir.path(), kFolderIconLimit, &unlisted), folder.paths({"a.ico", "ok.ico"}));
    EXPECT_EQ(unlisted, 1);
}

TEST(IconFolderSearch, AMissingFolderFindsNothing)
{
    // A folder that does not exist gives an empty list rather than an error.
    EXPECT_EQ(AddFolderIcons(QStringLiteral("/no/such/folder/here")), QStringList());
}

TEST(IconFolderSearch, TheResultMessageGivesTheCountUnderTheLimitTitle)
{
    EXPECT_EQ(folderSearchResultText(2), QStringLiteral("2 Icon files found"));
    EXPECT_EQ(folderSearchResultText(0), QStringLiteral("0 Icon files found"));
    EXPECT_EQ(folderSearchResultTitle(), QStringLiteral("Maximum Limit 32,000"));
}

} // namespace
} // namespace orv::test
