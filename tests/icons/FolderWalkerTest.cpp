#include "icons/FolderWalker.h"
#include "icons/SubFolderList.h"
#include "support/TemporaryFolder.h"

#include <QDir>
#include <QFile>
#include <climits>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv::test {
namespace {

// Makes the files and folders (a name ending in "/") below root.
void makeWalkTree(const QString &root, const QStringList &names)
{
    for (const QString &name : names) {
        if (name.endsWith(QLatin1Char('/'))) {
            ASSERT_TRUE(QDir(root).mkpath(name));
        } else {
            QDir(root).mkpath(QFileInfo(root + u'/' + name).path());
            QFile file(root + u'/' + name);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        }
    }
}

QStringList walkedBelow(FolderWalker &walker, const QString &root)
{
    QStringList found;
    walker.walk(root, [&](const QString &path) { found << path.mid(root.size() + 1); });
    return found;
}

TEST(NameMask, TakesNamesAsTheOldFileSearchDid)
{
    const struct {
        const char *mask;
        const char *name;
        bool taken;
    } cases[] = {
        {"*.ico", "A.ICO", true},   {"*.ico", "x.Ico", true},
        {"*.ico", "a.icon", false}, {"*.ico", "ico", false},
        {"*.ico", "a.b.ico", true}, {"*.*", "README", true},
        {"*.*", "a.b", true},       {"a?c.*", "ABC.x", true},
        {"a?c.*", "ac.x", false},   {"*.gif", "photo.gif.bak", false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(NameMask(QLatin1String(c.mask)).matches(QLatin1String(c.name)), c.taken) << c.mask << " " << c.name;
    }
}

// A folder's matches first, then its sub-folders one after another, each in
// name order without regard to case; dot folders and links stay out, dot
// files are listed; a folder named like an icon is listed and entered.
TEST(FolderWalker, WalksDepthFirstInNameOrderPastDotsLinksAndLoops)
{
    TemporaryFolder dir;
    const QString root = dir.path();
    makeWalkTree(root, {"b.ico", "A.ICO", "c.txt", ".hidden/z.ico", ".dot.ico", "x.ico/y.ico", "sub/d.ico",
                        "sub/deep/f.ico", "Sub2/e.Ico"});
    ASSERT_TRUE(QFile::link(root, root + QStringLiteral("/loop")));
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/b.ico"), root + QStringLiteral("/linked.ico")));
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/sub"), root + QStringLiteral("/sub/deep/back.ico")));

    FolderWalker walker(QStringLiteral("*.ico"));
    EXPECT_EQ(walkedBelow(walker, root), (QStringList{".dot.ico", "A.ICO", "b.ico", "x.ico", "sub/d.ico",
                                                      "sub/deep/f.ico", "Sub2/e.Ico", "x.ico/y.ico"}));
}

// Every other mount is a drive of its own: a folder on another device than
// the walk's root is neither listed nor entered.
TEST(FolderWalker, StaysOnTheDeviceOfItsRoot)
{
    TemporaryFolder dir;
    const QString root = dir.path();
    makeWalkTree(root, {"a.ico", "mnt.ico/b.ico", "mounted/c.ico", "home/d.ico"});
    FolderWalker walker(QStringLiteral("*.ico"), [&](const WalkEntryAt &entry) {
        std::optional<WalkEntryStatus> status = readWalkEntryStatus(entry);
        if (status &&
            (entry.path.endsWith(QLatin1String("/mounted")) || entry.path.endsWith(QLatin1String("/mnt.ico"))))
            status->device += 1;
        return status;
    });
    EXPECT_EQ(walkedBelow(walker, root), (QStringList{"a.ico", "home/d.ico"}));
}

// A folder list offers the sub-folders a search would enter from the folder:
// no files, and no mount point, which is a drive of its own.
TEST(SubFolderList, OffersTheWalkersSubFoldersMountedOnesToo)
{
    TemporaryFolder dir;
    const QString root = dir.path();
    makeWalkTree(root, {"b/x.ico", "A/", "file.ico", "mounted/", "home/"});
    const auto mountedElsewhere = [](const WalkEntryAt &entry) {
        std::optional<WalkEntryStatus> status = readWalkEntryStatus(entry);
        if (status && entry.path.endsWith(QLatin1String("/mounted")))
            status->device += 1;
        return status;
    };
    EXPECT_EQ(listableSubFolders(root, mountedElsewhere), (QStringList{"A", "b", "home", "mounted"}));
    EXPECT_EQ(listableSubFolders(root + QStringLiteral("/gone")), std::nullopt);
}

TEST(FolderWalker, GivesItsStepsInOrderAndEndsAtTheNextStepOnceStopped)
{
    TemporaryFolder dir;
    const QString root = dir.path();
    makeWalkTree(root, {"a.ico", "b.ico", "sub/c.ico"});
    FolderWalker walker(QStringLiteral("*.ico"));
    walker.start(root);
    using Step = FolderWalker::Step;
    QList<std::pair<Step, QString>> steps;
    QString path;
    for (Step step = walker.next(path); step != Step::End; step = walker.next(path)) {
        steps.append({step, path.mid(root.size())});
        if (path.endsWith(QLatin1String("/sub/c.ico")))
            walker.stop();
    }
    const QList<std::pair<Step, QString>> expected{
        {Step::Folder, "/"},       {Step::Match, "/a.ico"}, {Step::Match, "/b.ico"},
        {Step::FolderListed, "/"}, {Step::Folder, "/sub/"}, {Step::Match, "/sub/c.ico"},
    };
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(walker.next(path), Step::End);

    QStringList ownEntries;
    walker.start(root, false);
    for (Step step = walker.next(path); step != Step::End; step = walker.next(path))
        if (step == Step::Match)
            ownEntries << path.mid(root.size());
    EXPECT_EQ(ownEntries, QStringList({"/a.ico", "/b.ico"})) << "without sub-folders, the root's own entries";

    walker.start(root + QStringLiteral("/gone"));
    EXPECT_EQ(walker.next(path), Step::End);
}

// Makes a file or a folder (a name ending in "/") by its bytes inside an open
// folder; a folder is given back open, so trees past the longest path the
// system opens can be built one level at a time.
int makeAt(int folder, const QByteArray &name)
{
    if (name.endsWith('/')) {
        const QByteArray bare = name.chopped(1);
        EXPECT_EQ(::mkdirat(folder, bare.constData(), 0700), 0) << bare.constData();
        return ::openat(folder, bare.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    const int file = ::openat(folder, name.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    EXPECT_GE(file, 0) << name.constData();
    ::close(file);
    return -1;
}

// Names in bytes that are no text, and a file deeper than the longest path:
// each is walked, and a match is given as a path only when that path opens
// it again; the others come as Unlisted.
TEST(FolderWalker, WalksNamesInAnyBytesAndPastTheLongestPathListingWhatOpensAgain)
{
    TemporaryFolder dir;
    const int root = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(root, 0);
    makeAt(root, "bad\xff\xfe.ico");
    makeAt(root, "caf\xc3\xa9.ico");
    const int badFolder = makeAt(root, "badfolder\xe9/");
    makeAt(badFolder, "inside.ico");
    ::close(badFolder);
    // 25 levels of 200-byte names: the file at the bottom lies past PATH_MAX.
    int level = makeAt(root, "deep/");
    for (int depth = 0; depth < 25; ++depth) {
        if (depth == 5)
            makeAt(level, "shallow.ico");
        const int below = makeAt(level, QByteArray(200, char('a' + depth % 26)) + '/');
        ::close(level);
        level = below;
    }
    makeAt(level, "bottom.ico");
    ::close(level);
    ::close(root);

    FolderWalker walker(QStringLiteral("*.ico"));
    walker.start(dir.path());
    QStringList listed;
    int unlisted = 0, folders = 0;
    QString path;
    for (FolderWalker::Step step = walker.next(path); step != FolderWalker::Step::End; step = walker.next(path)) {
        if (step == FolderWalker::Step::Folder)
            ++folders;
        if (step == FolderWalker::Step::Unlisted)
            ++unlisted;
        if (step == FolderWalker::Step::Match) {
            listed << path.mid(dir.path().size() + 1);
            EXPECT_TRUE(QFile::exists(path)) << "a listed path opens again: " << path.toStdString();
        }
    }
    ASSERT_EQ(listed.size(), 2);
    EXPECT_EQ(listed[0], QString::fromUtf8("caf\xc3\xa9.ico"));
    EXPECT_TRUE(listed[1].startsWith(QLatin1String("deep/aaaa")) && listed[1].endsWith(QLatin1String("/shallow.ico")));
    EXPECT_EQ(unlisted, 3) << "the bad name, the file in the bad folder and the one past the longest path";
    EXPECT_EQ(folders, 1 + 1 + 1 + 25) << "the root, the bad folder, deep and its 25 levels";
}

// In a folder whose own path still opens, a name that would make the written
// path reach the longest path the system opens is counted, not listed.
TEST(FolderWalker, ANameThatWouldMakeThePathTooLongIsCountedNotListed)
{
    constexpr qsizetype kFolderPathBytes = 4000;
    TemporaryFolder dir;
    QByteArray path = QFile::encodeName(dir.path()) + '/';
    int folder = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    while (path.size() < kFolderPathBytes) {
        const qsizetype left = kFolderPathBytes - path.size();
        const QByteArray name(left > 250 ? 200 : left - 1, 'd');
        const int below = makeAt(folder, name + '/');
        ::close(folder);
        folder = below;
        path += name + '/';
    }
    ASSERT_EQ(path.size(), kFolderPathBytes);
    makeAt(folder, "near.ico");
    makeAt(folder, QByteArray(200, 'n') + ".ico");
    ::close(folder);

    FolderWalker walker(QStringLiteral("*.ico"));
    walker.start(dir.path());
    QStringList listed, unlisted;
    QString found;
    for (FolderWalker::Step step = walker.next(found); step != FolderWalker::Step::End; step = walker.next(found)) {
        // The names in the deep folder, as the path is plain ASCII.
        if (step == FolderWalker::Step::Match)
            listed << found.mid(kFolderPathBytes);
        if (step == FolderWalker::Step::Unlisted)
            unlisted << found.mid(kFolderPathBytes);
    }
    EXPECT_EQ(listed, QStringList{QStringLiteral("near.ico")});
    EXPECT_EQ(unlisted, QStringList{QString(200, u'n') + QStringLiteral(".ico")});
}

} // namespace
} // namespace orv::test
