/*
 * Tests CopyFolderWithProgress, CopyFolderFiles and CopyBackupSubFolder through an observer that
 * records each call made to it, in order. The observer can also keep named target files, stop the
 * copy after a set number of chunks, and ask for digests of the copies. The cases cover which
 * entries are copied, links on either side, copies that are stopped part way, full disks, and
 * several kinds of disk on which an older copy must stay whole until its replacement is. Each test
 * reads the FolderCopyResult fields (entries, failures, errorNumber, stopped, sourceFound, copied,
 * copiedBytes, removedCopies) together with the files left on disk.
 */
#include "backup/FolderCopy.h"
#include "backup/CopiedWhole.h"
#include "platform/VbRuntime.h"
#include "support/CopyDisks.h"
#include "support/FileSizeLimit.h"
#include "support/FuseMount.h"
#include "support/PlatformFixture.h"
#include "support/PrivateFatDisk.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <iostream>

namespace orv {
namespace {

// Records what the window would be told, in order.
class RecordingCopyObserver : public FolderCopyObserver {
  public:
    void progressReset() override { events.append("reset"); }
    void listed(qint64 entries) override { events.append(QStringLiteral("listed %1").arg(entries)); }
    void entryStarted(const QString &name) override { events.append("start " + name); }
    // A false answer makes the copy leave the target as it is. The file is still reported to
    // fileHandled, as the test of a kept file shows.
    bool shouldCopy(const QString &, const QString &target) override
    {
        return !keep.contains(QFileInfo(target).fileName());
    }
    void fileHandled(const QString &sourcePath) override
    {
        events.append("counted " + QFileInfo(sourcePath).fileName());
    }
    void entryFinished() override { ++finished; }
    void copying() override { ++chunks; }
    // copying() increments chunks once per chunk, so with stopAfterChunks at 2 the second chunk
    // makes this return false.
    bool goesOn() override { return stopAfterChunks < 0 || chunks < stopAfterChunks; }
    bool digestsCopies() override { return digests; }

    QStringList events;
    QStringList keep;
    int finished = 0;
    int chunks = 0;
    int stopAfterChunks = -1; // none while negative
    bool digests = false;
};

class FolderCopyTest : public test::PlatformFixture {
  protected:
    QByteArray read(const QString &path) const
    {
        QFile file(path);
        // A missing file reads as "<missing>", so it cannot be mistaken for an empty file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    static void setModified(const QString &path, const QDateTime &when)
    {
        QFile file(path);
        // These ASSERTs return only from this helper, not from the test that calls it.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
    }
    RecordingCopyObserver observer;
};

TEST_F(FolderCopyTest, CopiesTheFilesOfTheFolderKeepingTheirTimes)
{
    const QDateTime past = QDateTime::fromSecsSinceEpoch(1'000'000'000);
    setModified(writeFile(tempPath("src/b.png"), "picture"), past);
    writeFile(tempPath("src/a.ovcp"), "palette");
    writeFile(tempPath("src/.hidden"), "dot");
    writeFile(tempPath("src/sub/inner.txt"), "deep");
    writeFile(tempPath("dst/a.ovcp"), "older palette");

    // Six entries are counted: the two dot entries plus a.ovcp, b.png, .hidden and sub.
    // entryFinished runs for all six, but only the two visible plain files are started and
    // counted, in name order. The older a.ovcp in the target is overwritten.
    const FolderCopyResult result = CopyFolderWithProgress(tempPath("src/"), tempPath("dst/"), "*.*", observer);
    EXPECT_TRUE(result.failures.isEmpty()) << result.failures.join('\n').toStdString();
    EXPECT_EQ(result.entries, 2 + 4);
    EXPECT_EQ(observer.finished, 6);
    EXPECT_EQ(observer.events,
              (QStringList{"reset", "listed 6", "start a.ovcp", "counted a.ovcp", "start b.png", "counted b.png"}));
    EXPECT_EQ(read(tempPath("dst/a.ovcp")), "palette");
    EXPECT_EQ(QFileInfo(tempPath("dst/b.png")).lastModified(), past);
    EXPECT_FALSE(QFileInfo::exists(tempPath("dst/.hidden")));
    EXPECT_FALSE(QFileInfo::exists(tempPath("dst/sub")));
}

TEST_F(FolderCopyTest, AFolderOfOnlyDotEntriesCountsTwoAndAMissingOneNothing)
{
    QDir().mkpath(tempPath("empty"));
    // CopyFolderFiles makes no "reset" call, unlike CopyFolderWithProgress. It still creates the
    // target folder when there is nothing to copy.
    EXPECT_EQ(CopyFolderFiles(tempPath("empty/"), tempPath("out1/"), "*.*", observer).entries, 2);
    EXPECT_EQ(observer.events, QStringList{"listed 2"});
    EXPECT_TRUE(QFileInfo(tempPath("out1")).isDir());

    observer.events.clear();
    // A missing source makes no observer call at all, so an empty event list confirms the copy
    // stopped before listing anything.
    const FolderCopyResult missing = CopyBackupSubFolder(tempPath("absent"), tempPath("out2/"), observer);
    EXPECT_FALSE(missing.sourceFound);
    EXPECT_EQ(missing.entries, 0);
    EXPECT_TRUE(observer.events.isEmpty());
}

TEST_F(FolderCopyTest, AFileTheWindowKeepsIsCountedButNotCopied)
{
    writeFile(tempPath("src/x.txt"), "backup copy");
    writeFile(tempPath("dst/x.txt"), "current");
    observer.keep = {"x.txt"};
    // The source path has no trailing slash here, unlike the CopyFolderFiles calls.
    const FolderCopyResult result = CopyBackupSubFolder(tempPath("src"), tempPath("dst/"), observer);
    EXPECT_TRUE(result.sourceFound);
    EXPECT_TRUE(result.failures.isEmpty());
    EXPECT_EQ(read(tempPath("dst/x.txt")), "current");
    EXPECT_TRUE(observer.events.contains("counted x.txt"));
}

TEST_F(FolderCopyTest, ATargetThatIsNoFolderIsReportedForEveryFile)
{
    writeFile(tempPath("src/a.txt"), "a");
    writeFile(tempPath("src/b.txt"), "b");
    writeFile(tempPath("dst"), "a file where the folder should be");
    // Four entries are counted: the two dot entries and the two files. Each file fails with a
    // message that starts with its own name. A failed file is never counted, and the blocking file
    // is left unchanged.
    const FolderCopyResult result = CopyFolderFiles(tempPath("src/"), tempPath("dst/"), "*.*", observer);
    EXPECT_EQ(result.entries, 4);
    ASSERT_EQ(result.failures.size(), 2);
    EXPECT_TRUE(result.failures[0].startsWith("a.txt: "));
    EXPECT_FALSE(observer.events.contains("counted a.txt"));
    EXPECT_EQ(read(tempPath("dst")), "a file where the folder should be");
}

TEST_F(FolderCopyTest, LinksAreNeverFollowedAndAreReported)
{
    writeFile(tempPath("outside/secret.txt"), "secret");
    writeFile(tempPath("src/plain.txt"), "plain");
    ASSERT_TRUE(QFile::link(tempPath("outside/secret.txt"), tempPath("src/escape.txt")));
    ASSERT_TRUE(QFile::link(tempPath("outside"), tempPath("src/escapedir")));
    writeFile(tempPath("src/victim.txt"), "new");
    writeFile(tempPath("elsewhere/victim.txt"), "untouched");
    QDir().mkpath(tempPath("dst"));
    ASSERT_TRUE(QFile::link(tempPath("elsewhere/victim.txt"), tempPath("dst/victim.txt")));

    // Three links give three failures: a link to a file, a link to a folder, both in the source,
    // and a link already sitting in the target. None of them raises errorNumber, and the link in
    // the target is not written through to the file it points at.
    const FolderCopyResult result = CopyFolderFiles(tempPath("src/"), tempPath("dst/"), "*.*", observer);
    EXPECT_EQ(result.failures.size(), 3) << result.failures.join('\n').toStdString();
    EXPECT_EQ(result.errorNumber, 0) << "a link left alone by the rule is no failed copy";
    EXPECT_FALSE(QFileInfo::exists(tempPath("dst/escape.txt")));
    EXPECT_FALSE(QFileInfo::exists(tempPath("dst/escapedir")));
    EXPECT_EQ(read(tempPath("elsewhere/victim.txt")), "untouched");
    EXPECT_EQ(read(tempPath("dst/plain.txt")), "plain");

    // A data folder that is itself a link copies nothing.
    ASSERT_TRUE(QFile::link(tempPath("outside"), tempPath("linkedfolder")));
    // A source folder that is itself a link gives one failure, and nothing is copied out of the
    // folder it points at.
    const FolderCopyResult linked = CopyBackupSubFolder(tempPath("linkedfolder"), tempPath("dst2/"), observer);
    EXPECT_EQ(linked.failures.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(tempPath("dst2/secret.txt")));
}

TEST_F(FolderCopyTest, ALargeFileLetsTheWindowRunBetweenChunksAndAFolderOntoItselfStaysWhole)
{
    const QByteArray big(3 * 1024 * 1024 + 7, 'b');
    writeFile(tempPath("src/big.bin"), big);
    // copiedWhole reports why the copy was not complete, so the test stops before reading files
    // that were never made. 3 MiB + 7 bytes has to pass through at least three chunks.
    ASSERT_TRUE(test::copiedWhole(CopyFolderFiles(tempPath("src/"), tempPath("dst/"), "*.*", observer)));
    EXPECT_EQ(read(tempPath("dst/big.bin")), big);
    EXPECT_GE(observer.chunks, 3);

    // Copying the folder onto itself must neither fail nor truncate the file.
    const FolderCopyResult self = CopyFolderFiles(tempPath("dst/"), tempPath("dst/"), "*.*", observer);
    EXPECT_TRUE(self.failures.isEmpty());
    EXPECT_EQ(read(tempPath("dst/big.bin")), big);
}

// A stop inside a large file is no failed copy: the file is neither listed
// nor counted, and nothing after it is copied.
TEST_F(FolderCopyTest, AFileStoppedHalfWayIsNotReportedAndEndsTheCopy)
{
    writeFile(tempPath("src/a.bin"), QByteArray(3 * 1024 * 1024, 'a'));
    writeFile(tempPath("src/b.txt"), "after");
    // Stopping after the first chunk leaves a.bin unfinished. The empty event list after "start
    // a.bin" shows it was never counted and b.txt was never started. The listing includes hidden
    // files, so no leftover temporary file is missed.
    observer.stopAfterChunks = 1;

    const FolderCopyResult result = CopyFolderFiles(tempPath("src/"), tempPath("dst/"), "*.*", observer);

    EXPECT_TRUE(result.failures.isEmpty()) << result.failures.join('\n').toStdString();
    EXPECT_EQ(result.errorNumber, 0);
    EXPECT_TRUE(result.stopped);
    EXPECT_EQ(observer.events, (QStringList{"listed 4", "start a.bin"}));
    EXPECT_TRUE(QDir(tempPath("dst")).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(FolderCopyTest, AFullDiskKeepsTheOlderCopyWholeAndLeavesNoHalfFile)
{
    writeFile(tempPath("src/a.txt"), "small");
    writeFile(tempPath("src/big.bin"), QByteArray(256 * 1024, 'n'));
    writeFile(tempPath("src/new.bin"), QByteArray(256 * 1024, 'n'));
    writeFile(tempPath("dst/big.bin"), "older copy");
    FolderCopyResult result;
    {
        // The size limit holds only inside this block, so the checks below read files without it.
        const test::FileSizeLimit full(64 * 1024);
        result = CopyFolderFiles(tempPath("src/"), tempPath("dst/"), "*.*", observer);
    }
    EXPECT_EQ(result.errorNumber, vb::DiskFull);
    // a.txt fits under the limit. big.bin and new.bin each fail, and big.bin's older copy is kept.
    // The exact listing shows that no part-written file is left.
    ASSERT_EQ(result.failures.size(), 2) << result.failures.join('\n').toStdString();
    EXPECT_TRUE(result.failures[0].startsWith("big.bin: could not be copied")) << result.failures[0].toStdString();
    EXPECT_EQ(read(tempPath("dst/a.txt")), "small");
    EXPECT_EQ(read(tempPath("dst/big.bin")), "older copy");
    EXPECT_EQ(QDir(tempPath("dst")).entryList(QDir::Files | QDir::Hidden), (QStringList{"a.txt", "big.bin"}));
}

// A folder copy whose first file, of 3 MB, replaces an older copy of 200 KB,
// stopped half way through it or meeting a disk with room for 1 MB more: on
// every disk the older copy stays whole until the new one is, and a stop is
// told as one. On a fusefat stick, where a copy is written in place, the
// file under way ends whole before the stop, and a disk that tells too
// little room refuses it before the older copy goes.
TEST_F(FolderCopyTest, AFolderCopyOverOlderCopiesKeepsEachUntilItsNewOneIsWholeOnEveryDisk)
{
    // Each of the three disk kinds is tried both stopped after two chunks and with only 1 MiB of
    // room. When the disk is full, a.bin fails but the small b.txt after it is still copied. When
    // stopped, b.txt never appears, and a.bin keeps its 200 KiB older content except on fusefat,
    // where it ends as the full new copy.
    const QByteArray older(200 * 1024, 'o');
    const QByteArray newer(3 * 1024 * 1024, 'n');
    writeFile(tempPath("src/a.bin"), newer);
    writeFile(tempPath("src/b.txt"), "after");
    QStringList skipped;
    for (const test::CopyDisk kind : {test::CopyDisk::Plain, test::CopyDisk::Bindfs, test::CopyDisk::Fusefat}) {
        for (const bool full : {false, true}) {
            SCOPED_TRACE(std::string(test::copyDiskName(kind)) + (full ? ", full" : ", stopped half way"));
            const test::DiskOfTest disk(kind);
            // A disk kind this machine cannot provide is recorded and skipped rather than failing
            // the test.
            if (!disk.unavailable().isEmpty()) {
                skipped << QString::fromLatin1(test::copyDiskName(kind)) + ": " + disk.unavailable();
                continue;
            }
            ASSERT_EQ(disk.failure(), "");
            const QString target = disk.folder() + "/Backup/";
            ASSERT_TRUE(QDir().mkpath(target));
            ASSERT_FALSE(disk.put("Backup/a.bin", older).isEmpty());
            // The observer is a fixture member, so it is reset to clear the previous run's events
            // and chunk count.
            observer = RecordingCopyObserver();
            observer.stopAfterChunks = full ? -1 : 2;
            FolderCopyResult result;
            {
                // The fill lasts as long as filled does, which ends with this block. When the case
                // is not the full one there is nothing to hold.
                const auto filled = full ? disk.fillButFor(1024 * 1024) : nullptr;
                result = CopyFolderFiles(tempPath("src/"), target, "*.*", observer);
            }

            const bool endsWhole = !full && kind == test::CopyDisk::Fusefat;
            EXPECT_EQ(result.stopped, !full);
            EXPECT_EQ(result.errorNumber, full ? vb::DiskFull : 0);
            EXPECT_EQ(result.failures.join('\n').toStdString(), full ? "a.bin: could not be copied (Disk full)" : "");
            EXPECT_TRUE(read(target + "a.bin") == (endsWhole ? newer : older));
            EXPECT_EQ(read(target + "b.txt").toStdString(), full ? "after" : "<missing>");
            EXPECT_EQ(
                test::entriesOnceFuseLetsGo(target, QDir::Files | QDir::Hidden | QDir::System).join(' ').toStdString(),
                full ? "a.bin b.txt" : "a.bin");
        }
    }
    // An unavailable kind is recorded once for each of its two runs, so duplicates are dropped
    // before printing.
    skipped.removeDuplicates();
    if (!skipped.isEmpty())
        std::cout << "Not tried here: " << skipped.join(QStringLiteral("; ")).toStdString() << '\n';
}

// A stick that tells no room (fusefat with 512-byte clusters) is given the
// copy, and where it fills, the older copy, gone before the copy began, is
// named as lost beside the full disk.
TEST_F(FolderCopyTest, AnOlderCopyLostOnAStickThatTellsNoRoomIsNamedAsLost)
{
    if (!test::PrivateFatDisk::unavailable().isEmpty())
        GTEST_SKIP() << "No fusefat disk here: " << test::PrivateFatDisk::unavailable().toStdString();
    // A 4 MiB stick with 512-byte clusters.
    const test::PrivateFatDisk stick(512, 4 * 1024 * 1024);
    ASSERT_EQ(stick.failure(), "");
    writeFile(tempPath("src/a.bin"), QByteArray(3 * 1024 * 1024, 'n'));
    const QString target = stick.folder() + "/";
    writeFile(target + "a.bin", QByteArray(200 * 1024, 'o'));
    {
        // The filler is written 1 MiB at a time until a write returns 0 or -1, which leaves the
        // stick with no room. Unbuffered makes each write reach the disk at once, so a full disk
        // shows up in the return value.
        QFile filler(target + "Filler");
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        while (filler.write(QByteArray(1024 * 1024, 'f')) > 0) {
        }
    }

    const FolderCopyResult result = CopyFolderFiles(tempPath("src/"), target, "*.*", observer);

    // The failure names the older a.bin as lost, and Filler is the only entry left on the stick.
    EXPECT_EQ(result.errorNumber, vb::DiskFull);
    EXPECT_EQ(result.failures.join('\n').toStdString(),
              "a.bin: could not be copied (Disk full: the earlier copy of this file was lost)");
    EXPECT_EQ(test::entriesOnceFuseLetsGo(target, QDir::Files | QDir::Hidden | QDir::System).join(' ').toStdString(),
              "Filler");
}

// fusefat botches a rename whose folder entries cross one of the folder's
// clusters: it writes into another file and leaves the old name behind. A
// folder of this many files on 4 KiB clusters has such a crossing.
TEST_F(FolderCopyTest, ManyFilesOntoAFuseStickAreEachWholeUnderTheirOwnNamesAlone)
{
    // Sixty files with zero-padded names, so creation order is also name order. Each has a
    // distinct size (5000 + i bytes) and a fill letter cycling through a–z, so content written
    // under the wrong name is caught. The listing must hold exactly these names, with nothing left
    // over.
    const test::PrivateFatDisk stick(4096, 4 * 1024 * 1024);
    if (!test::PrivateFatDisk::unavailable().isEmpty())
        GTEST_SKIP() << "No fusefat disk here: " << test::PrivateFatDisk::unavailable().toStdString();
    ASSERT_EQ(stick.failure(), "");
    QStringList names;
    for (int i = 0; i < 60; ++i) {
        names << QStringLiteral("CasB_D%1.ovp").arg(i, 4, 10, QLatin1Char('0'));
        writeFile(tempPath("src/" + names.last()), QByteArray(5000 + i, char('a' + i % 26)));
    }
    const QString target = stick.folder() + "/CaseProjects/";
    ASSERT_TRUE(test::copiedWhole(CopyFolderFiles(tempPath("src/"), target, "*.*", observer)));
    for (const QString &name : names)
        EXPECT_TRUE(read(target + name) == read(tempPath("src/" + name))) << name.toStdString();
    EXPECT_EQ(test::entriesOnceFuseLetsGo(target, QDir::Files | QDir::Hidden | QDir::System).join(' ').toStdString(),
              names.join(' ').toStdString());
}

// A copy read back later is compared with what was copied: the size and
// digest of every byte written, a file of many chunks too, for the copies
// made; a copy that failed names the file it made and removed.
TEST_F(FolderCopyTest, ADigestingObserverGetsTheSizeAndDigestOfEachCopy)
{
    // Different first and last bytes let the digest catch a lost or shifted byte at either end of
    // a file that spans many chunks. The empty b.bin is digested too. The link d.bin is not
    // copied, so only three copies are listed.
    QByteArray big(3 * 1024 * 1024 + 7, 'x');
    big[0] = 'a';
    big[big.size() - 1] = 'z';
    writeFile(tempPath("src/a.bin"), big);
    writeFile(tempPath("src/b.bin"), "");
    writeFile(tempPath("src/c.bin"), "small");
    QFile::link(tempPath("src/c.bin"), tempPath("src/d.bin"));
    observer.digests = true;
    const FolderCopyResult result = CopyFolderFiles(tempPath("src/"), tempPath("dst/"), "*.*", observer);
    ASSERT_EQ(result.copied, (QStringList{"a.bin", "b.bin", "c.bin"}));
    ASSERT_EQ(result.copiedBytes.size(), size_t(3));
    const QByteArray contents[] = {big, "", "small"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(result.copiedBytes[i].size, contents[i].size()) << i;
        EXPECT_EQ(result.copiedBytes[i].sha256, QCryptographicHash::hash(contents[i], QCryptographicHash::Sha256)) << i;
    }
    EXPECT_EQ(read(tempPath("dst/a.bin")), big);

    // Nothing was removed, since every copy that was made succeeded.
    EXPECT_TRUE(result.removedCopies.empty());

    observer.digests = false;
    // Without digestsCopies, no sizes or digests are gathered.
    EXPECT_TRUE(CopyFolderFiles(tempPath("src/"), tempPath("dst2/"), "*.*", observer).copiedBytes.empty());

    // A copy the disk could not take is removed, and the file it was is named.
    observer.digests = true;
    FolderCopyResult full;
    {
        // Under a 64 KiB limit only a.bin, at 3 MiB, fails. Its part-written copy is removed and
        // reported with a non-zero inode, while b.bin and c.bin are still listed as copied.
        const test::FileSizeLimit limit(64 * 1024);
        full = CopyFolderFiles(tempPath("src/"), tempPath("dst3/"), "*.*", observer);
    }
    EXPECT_EQ(full.copied, (QStringList{"b.bin", "c.bin"}));
    ASSERT_EQ(full.removedCopies.size(), size_t(1));
    EXPECT_NE(full.removedCopies[0].inode, 0u);
    EXPECT_FALSE(QFile::exists(tempPath("dst3/a.bin")));
}

} // namespace
} // namespace orv
