#include "projects/ZipFiles.h"
#include "projects/ArchiveEntries.h"
#include "platform/AtomicFileFaults.h"
#include "support/LimitedChild.h"
#include "support/PlatformFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <sys/stat.h>

namespace orv::test {
namespace {

class ZipFilesTest : public PlatformFixture {};

TEST_F(ZipFilesTest, PatternsMatchAnyCaseEachFileOnceStoredFlatWithProgress)
{
    const QString folder = tempPath("Case Projects");
    for (const char *name : {"A.QLN", "b.qln", "CasT_A.ovp", "CasB_A.OVP", "notes.txt"})
        writeFile(folder + "/" + name, name);
    writeFile(folder + "/sub/C.QLN", "nested");
    const QString archive = tempPath("out/All.CTZ");
    QDir().mkpath(tempPath("out"));
    QList<int> seen;

    const QString message = ZipFiles(folder, archive, folder + "/*.QLN!" + folder + "/*.qln!" + folder + "/*.ovp",
                                     [&seen](int percent) { seen.append(percent); });

    EXPECT_EQ(message, "");
    EXPECT_EQ(archiveEntries(archive).keys(), QStringList({"A.QLN", "CasB_A.OVP", "CasT_A.ovp", "b.qln"}));
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_EQ(seen.last(), 100);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
}

TEST_F(ZipFilesTest, FailuresGiveTheMessageAndLeaveAnEarlierArchiveAlone)
{
    const QString folder = tempPath("Export");
    const QString present = writeFile(folder + "/Pack.QLN", "q");
    const QString goes = writeFile(folder + "/Goes.QLN", "g");
    const QString archive = writeFile(folder + "/Pack.CTZ", "earlier");
    const struct {
        QString folder;
        QString archive;
        QString list;
        QString message;
        std::function<void(int)> progress = {};
    } cases[] = {
        {tempPath("Gone"), archive, present, tempPath("Gone") + "\nDirectory does not exist."},
        {folder, archive, present + "!" + folder + "/CasT_Pack.ovp",
         "Encountered ZIPPING file\nERROR: 53(101)\nFile not found"},
        {folder, tempPath("NoSuchFolder/Pack.CTZ"), present,
         "Encountered ZIPPING file\nERROR: 76(101)\nPath not found"},
        // Gone after the look at it, before its read: the first progress
        // comes as the archive starts to take in the files.
        {folder, archive, goes, "Encountered ZIPPING file\nERROR: 53(101)\nFile not found",
         [&goes](int) { QFile::remove(goes); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.list.toStdString());
        EXPECT_EQ(ZipFiles(c.folder, c.archive, c.list, c.progress).toStdString(), c.message.toStdString());
        QFile earlier(archive);
        ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
        EXPECT_EQ(earlier.readAll(), "earlier");
    }
    EXPECT_FALSE(QFileInfo::exists(tempPath("NoSuchFolder")));
}

TEST_F(ZipFilesTest, AnArchiveKeepsItsModeAndALinkToItStaysALink)
{
    const QString folder = tempPath("Export");
    const QString design = writeFile(folder + "/Pack.QLN", "design");
    for (const bool throughLink : {false, true}) {
        SCOPED_TRACE(throughLink ? "through a link" : "in place");
        const QString kept = writeFile(tempPath("Archives/Pack.CTZ"), "earlier");
        ASSERT_EQ(::chmod(QFile::encodeName(kept).constData(), 0600), 0);
        const QString archive = throughLink ? folder + "/Pack.CTZ" : kept;
        if (throughLink) {
            ASSERT_TRUE(QFile::link(kept, archive));
        }

        EXPECT_EQ(ZipFiles(folder, archive, design), "");

        EXPECT_EQ(QFileInfo(archive).isSymLink(), throughLink);
        EXPECT_EQ(archiveEntries(kept).value("Pack.QLN"), "design");
        struct stat written {};
        ASSERT_EQ(::stat(QFile::encodeName(kept).constData(), &written), 0);
        EXPECT_EQ(written.st_mode & 07777, 0600u);
        QFile::remove(archive);
        QFile::remove(kept);
    }
}

// The archive goes to the disk as libzip makes it, never whole into memory
// first: half-way through, its temporary file beside the target (one with a
// name here, to be seen) holds the entries written so far. Its bytes are
// those libzip writes into a file itself.
TEST_F(ZipFilesTest, TheArchiveGoesToTheDiskAsItIsMadeByteForByteAsLibzipWritesIt)
{
    const QString folder = tempPath("Designs");
    QStringList designs;
    for (int i = 0; i < 4; ++i) {
        // Bytes that do not compress, so that each entry is as large as they are.
        QByteArray picture(256 * 1024, '\0');
        QRandomGenerator(i).fillRange(reinterpret_cast<quint32 *>(picture.data()), picture.size() / 4);
        designs.append(writeFile(folder + QStringLiteral("/CasT_%1.ovp").arg(i), picture));
    }
    const QString archive = writeFile(tempPath("Export/Pack.CTZ"), "earlier");
    const PlantedAtomicFileFaults faults({.noUnnamedFiles = true});
    qint64 halfWay = -1;
    const auto progress = [&](int percent) {
        if (percent < 50 || halfWay != -1)
            return;
        const QFileInfoList beside = QDir(tempPath("Export")).entryInfoList({".*.tmp"}, QDir::Files | QDir::Hidden);
        halfWay = beside.size() == 1 ? beside.front().size() : -2;
    };

    EXPECT_EQ(ZipFiles(folder, archive, designs.join('!'), progress), "");

    EXPECT_GE(halfWay, 2 * 256 * 1024);
    const QString reference = tempPath("Reference.CTZ");
    ASSERT_TRUE(writeArchiveWithLibzip(reference, designs));
    QFile ours(archive), theirs(reference);
    ASSERT_TRUE(ours.open(QIODevice::ReadOnly) && theirs.open(QIODevice::ReadOnly));
    EXPECT_GT(ours.size(), 4 * 256 * 1024);
    EXPECT_TRUE(ours.readAll() == theirs.readAll());
}

// A full disk, or one that loses what it was given, keeps the earlier
// archive whole and leaves nothing of the new one beside it.
TEST_F(ZipFilesTest, DiskFailuresKeepTheEarlierArchiveWhole)
{
    const QString folder = tempPath("Export");
    // Bytes that do not compress, so that the archive outgrows the limit.
    QByteArray picture(64 * 1024, '\0');
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(picture.data()), picture.size() / 4);
    const QString design = writeFile(folder + "/Pack.bmp", picture);
    const QString archive = writeFile(folder + "/Pack.CTZ", "earlier");
    const struct {
        const char *disk;
        std::function<std::optional<bool>(const std::function<bool()> &)> run;
        QString message;
    } cases[] = {
        {"full", [](const std::function<bool()> &zip) { return runWithFileSizeLimit(16 * 1024, zip); },
         "Encountered ZIPPING file\nERROR: 61(101)\nDisk full"},
        {"losing bytes",
         [](const std::function<bool()> &zip) {
             const PlantedAtomicFileFaults faults({.syncError = EIO});
             return std::optional(zip());
         },
         "Encountered ZIPPING file\nERROR: 57(101)\nDevice I/O error"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.disk);
        const auto told = c.run([&] { return ZipFiles(folder, archive, design) == c.message; });
        EXPECT_EQ(told, std::optional(true));
        QFile earlier(archive);
        ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
        EXPECT_EQ(earlier.readAll(), "earlier");
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name).join(", ").toStdString(),
                  "Pack.CTZ, Pack.bmp");
    }
}

} // namespace
} // namespace orv::test
