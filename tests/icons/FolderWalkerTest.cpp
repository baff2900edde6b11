#include "icons/FolderWalker.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
// name order without regard to case; dot names and links stay out; a folder
// named like an icon is listed and entered.
TEST(FolderWalker, WalksDepthFirstInNameOrderPastDotsLinksAndLoops)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    makeWalkTree(root, {"b.ico", "A.ICO", "c.txt", ".hidden/z.ico", ".dot.ico", "x.ico/y.ico", "sub/d.ico",
                        "sub/deep/f.ico", "Sub2/e.Ico"});
    ASSERT_TRUE(QFile::link(root, root + QStringLiteral("/loop")));
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/b.ico"), root + QStringLiteral("/linked.ico")));
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/sub"), root + QStringLiteral("/sub/deep/back.ico")));

    FolderWalker walker(QStringLiteral("*.ico"));
    EXPECT_EQ(walkedBelow(walker, root),
              (QStringList{"A.ICO", "b.ico", "x.ico", "sub/d.ico", "sub/deep/f.ico", "Sub2/e.Ico", "x.ico/y.ico"}));
}

// Every other mount is a drive of its own: a folder on another device than
// the walk's root is neither listed nor entered.
TEST(FolderWalker, StaysOnTheDeviceOfItsRoot)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    makeWalkTree(root, {"a.ico", "mnt.ico/b.ico", "mounted/c.ico", "home/d.ico"});
    FolderWalker walker(QStringLiteral("*.ico"), [&](const QString &path) {
        std::optional<WalkEntryStatus> status = readWalkEntryStatus(path);
        if (status && (path.endsWith(QLatin1String("/mounted")) || path.endsWith(QLatin1String("/mnt.ico"))))
            status->device += 1;
        return status;
    });
    EXPECT_EQ(walkedBelow(walker, root), (QStringList{"a.ico", "home/d.ico"}));
}

TEST(FolderWalker, GivesItsStepsInOrderAndEndsAtTheNextStepOnceStopped)
{
    QTemporaryDir dir;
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

} // namespace
} // namespace orv::test
