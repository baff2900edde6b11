#include "support/TemporaryFolder.h"
#include "support/PlatformFixture.h"
#include "support/TestData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <climits>
#include <fcntl.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <latch>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace orv::test {
namespace {

// Below root, names that are no text and, past the longest path the system
// opens, more of them beside links to the folder outside; built from open
// folders, as no path reaches the bottom.
void makeTreeNoPathRemoves(const QString &root, const QString &outside)
{
    int folder = ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    for (int depth = 0; depth < PATH_MAX / 200 + 2; ++depth) {
        const QByteArray name = QByteArray(200, char('a' + depth % 26)) + "\xe9";
        ASSERT_EQ(::mkdirat(folder, name.constData(), 0700), 0);
        const int file = ::openat(folder, "bad\xff\xfe.ico", O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(file, 0);
        ::close(file);
        const int below = ::openat(folder, name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(folder);
        folder = below;
        ASSERT_GE(folder, 0);
    }
    const QByteArray target = QFile::encodeName(outside);
    EXPECT_EQ(::symlinkat(target.constData(), folder, "to the folder"), 0);
    EXPECT_EQ(::symlinkat((target + "/kept").constData(), folder, "to the file"), 0);
    ::close(folder);
}

// The folder outside the tree, with the file its links point to.
struct Outside {
    Outside() { EXPECT_TRUE(QFile(folder.filePath(QStringLiteral("kept"))).open(QIODevice::WriteOnly)); }
    bool intact() const { return QFileInfo(folder.filePath(QStringLiteral("kept"))).isFile(); }
    TemporaryFolder folder;
};

TEST(TemporaryFolder, GoesWholePastTheLongestPathAndNamesThatAreNoTextButNotThroughItsLinks)
{
    Outside outside;
    QString made;
    {
        TemporaryFolder folder;
        made = folder.path();
        makeTreeNoPathRemoves(made, outside.folder.path());
    }
    EXPECT_FALSE(QFileInfo::exists(made)) << made.toStdString();
    EXPECT_TRUE(outside.intact());
}

// A test may put a link in its folder's place (to see a writer follow one):
// the link goes, and the folder outside it leads to keeps what it holds.
TEST(TemporaryFolder, ALinkInItsPlaceGoesItselfNotWhatItLeadsTo)
{
    Outside outside;
    QString made;
    {
        TemporaryFolder folder;
        made = folder.path();
        ASSERT_TRUE(removeTree(made));
        ASSERT_EQ(::symlink(QFile::encodeName(outside.folder.path()).constData(), QFile::encodeName(made).constData()),
                  0);
    }
    EXPECT_FALSE(QFileInfo(made).isSymLink()) << made.toStdString();
    EXPECT_TRUE(outside.intact());
}

// The watcher of a test's child that ended by a signal removes the child's
// folders inside the test's while the test removes its own: each removal
// finds entries gone under it, and both see the tree go.
TEST(TemporaryFolder, ATreeRemovedTwiceAtOnceGoesForBoth)
{
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        for (int i = 0; i < 30; ++i) {
            for (int j = 0; j < 10; ++j) {
                const QString below = folder.filePath(QStringLiteral("%1/%2").arg(i).arg(j));
                ASSERT_TRUE(QDir().mkpath(below));
                ASSERT_TRUE(placeFile(below + QStringLiteral("/a"), "a") &&
                            placeFile(below + QStringLiteral("/b"), "b"));
            }
        }
        std::latch start(2);
        bool otherRemoved = false;
        std::thread other([&] {
            start.arrive_and_wait();
            otherRemoved = removeTree(folder.path());
        });
        start.arrive_and_wait();
        const bool removed = removeTree(folder.path());
        other.join();
        EXPECT_TRUE(removed);
        EXPECT_TRUE(otherRemoved);
        EXPECT_FALSE(QFileInfo::exists(folder.path()));
    }
}

// A test of the platform's fixture that fails half way, its tree made.
class FailingPlatformTest : public PlatformFixture {
  public:
    static QString made;
    static void run(const QString &outside)
    {
        FailingPlatformTest test;
        made = test.tempPath();
        makeTreeNoPathRemoves(made, outside);
        FAIL() << "planted failure";
    }
    void TestBody() override {}
};
QString FailingPlatformTest::made;

TEST(TemporaryFolder, AFailingTestOfThePlatformFixtureLeavesNothing)
{
    static Outside *outside = nullptr;
    Outside kept;
    outside = &kept;
    EXPECT_FATAL_FAILURE(FailingPlatformTest::run(outside->folder.path()), "planted failure");
    EXPECT_FALSE(QFileInfo::exists(FailingPlatformTest::made)) << FailingPlatformTest::made.toStdString();
    EXPECT_TRUE(kept.intact());
}

} // namespace
} // namespace orv::test
