#include "projects/ZipFiles.h"
#include "platform/AtomicFileFaults.h"
#include "projects/ArchiveEntries.h"
#include "support/EnvGuard.h"
#include "support/FuseMount.h"
#include "support/LimitedChild.h"
#include "support/PlatformFixture.h"
#include "support/PrivateFatDisk.h"
#include "support/TestData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <optional>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace orv::test {
namespace {

class ZipFilesTest : public PlatformFixture {
  protected:
    // Bytes that do not compress, so that an entry is as large as they are.
    static QByteArray noise(qsizetype size, quint32 seed)
    {
        QByteArray bytes(size, '\0');
        QRandomGenerator(seed).fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
        return bytes;
    }

    // The archive's temporary folder is the test's own, where what is left
    // shows.
    QString ownTemporaryFolder()
    {
        const QString folder = tempPath("tmp");
        QDir().mkpath(folder);
        qputenv("TMPDIR", QFile::encodeName(folder));
        return folder;
    }

  private:
    const EnvGuard temporaryFolderGuard_{"TMPDIR"};
};

// The sizes of the files this process holds open in folder, by the links
// of /proc/self/fd (a file without a name shows there too).
QList<qint64> sizesOfOpenFilesIn(const QString &folder)
{
    QList<qint64> sizes;
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    const QString fds = QStringLiteral("/proc/self/fd");
    for (const QString &fd : QDir(fds).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        const QByteArray link = QFile::encodeName(fds + "/" + fd);
        char target[4096];
        const ssize_t n = ::readlink(link.constData(), target, sizeof target);
        struct stat file {};
        if (n > 0 && QString::fromLocal8Bit(target, n).startsWith(canonical + "/") &&
            ::stat(link.constData(), &file) == 0)
            sizes.append(file.st_size);
    }
    return sizes;
}

QString systemReason(int systemError)
{
    return QString::fromLocal8Bit(std::strerror(systemError));
}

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

// What a pattern finds that cannot be read as the archive is made (a link
// to nothing, a pipe, a file gone once it was looked at) is named with why,
// and the archive is written whole with the rest; where nothing is left, no
// archive is written and an earlier one stays.
TEST_F(ZipFilesTest, FilesAPatternFindsThatCannotBeReadAreNamedAndTheRestIsArchived)
{
    const QString archive = tempPath("out/All.CTZ");
    const struct {
        const char *name;
        QString entry; // the one that cannot be read
        std::function<void(const QString &)> make;
        QString list; // the patterns, in the case's folder
        QStringList archived;
        QString told;
        bool removedOnceLookedAt = false;
    } cases[] = {
        {"a link to nothing",
         "viaNew.QLN",
         [](const QString &entry) { ASSERT_TRUE(QFile::link("newdir/", entry)); },
         "*.QLN!*.ovp",
         {"A.QLN", "CasT_A.ovp"},
         "53(101)\nFile not found\nThe file %1 could not be read: " + systemReason(ENOENT) +
             ".\nThe archive was written without it."},
        {"a pipe",
         "Pipe.QLN",
         [](const QString &entry) { ASSERT_EQ(::mkfifo(QFile::encodeName(entry).constData(), 0644), 0); },
         "*.QLN!*.ovp",
         {"A.QLN", "CasT_A.ovp"},
         "75(101)\nPath/File access error\nThe file %1 could not be read: not a regular file.\n"
         "The archive was written without it."},
        {"a file gone once looked at",
         "Goes.QLN",
         [this](const QString &entry) { writeFile(entry, "g"); },
         "*.QLN!*.ovp",
         {"A.QLN", "CasT_A.ovp"},
         "53(101)\nFile not found\nThe file %1 could not be read: " + systemReason(ENOENT) +
             ".\nThe archive was written without it.",
         true},
        {"nothing left",
         "viaNew.QLN",
         [](const QString &entry) { ASSERT_TRUE(QFile::link("newdir/", entry)); },
         "via*.QLN",
         {},
         "53(101)\nFile not found\nThe file %1 could not be read: " + systemReason(ENOENT) +
             ".\nNo archive was written."},
    };
    int made = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(archive, "earlier");
        const QString folder = tempPath(QStringLiteral("Case Projects %1").arg(++made));
        writeFile(folder + "/A.QLN", "a");
        writeFile(folder + "/CasT_A.ovp", "t");
        const QString entry = folder + "/" + c.entry;
        c.make(entry);
        QStringList list;
        for (const QString &pattern : c.list.split('!'))
            list << folder + "/" + pattern;
        const std::function<void(int)> progress = [&](int) {
            if (c.removedOnceLookedAt)
                QFile::remove(entry);
        };

        const QString message = ZipFiles(folder, archive, list.join('!'), progress);

        EXPECT_EQ(message.toStdString(), ("Encountered ZIPPING file\nERROR: " + c.told.arg(entry)).toStdString());
        if (c.archived.isEmpty()) {
            EXPECT_EQ(fileContents(archive), "earlier");
        } else {
            EXPECT_EQ(archiveEntries(archive).keys().join(", ").toStdString(), c.archived.join(", ").toStdString());
        }
    }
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

// A new archive on a plain disk is made where it goes, as one over an
// earlier archive is: the temporary folder is never needed, so one that is
// missing fails nothing, also where the archive's path is a link that leads
// to no file yet. The disk looked at is that of the folder the archive goes
// into, which stands, not that of the archive, which does not yet.
TEST_F(ZipFilesTest, ANewArchiveOnAPlainDiskNeedsNoTemporaryFolder)
{
    qputenv("TMPDIR", QFile::encodeName(tempPath("No Such Folder")));
    const QString folder = tempPath("Export");
    const QString design = writeFile(folder + "/Pack.QLN", "design");
    const QString dangling = tempPath("Links/Pack.CTZ");
    QDir().mkpath(tempPath("Links"));
    ASSERT_TRUE(QFile::link(folder + "/Linked.CTZ", dangling));
    const struct {
        QString archive;
        QString written;
    } cases[] = {
        {folder + "/New.CTZ", folder + "/New.CTZ"},
        {dangling, folder + "/Linked.CTZ"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.archive.toStdString());
        EXPECT_EQ(ZipFiles(folder, c.archive, design).toStdString(), "");
        EXPECT_EQ(archiveEntries(c.written).value("Pack.QLN"), "design");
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
    for (int i = 0; i < 4; ++i)
        designs.append(writeFile(folder + QStringLiteral("/CasT_%1.ovp").arg(i), noise(256 * 1024, i)));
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

// A disk that refuses to write back into a file, as fusefat does to fill in
// an entry's header, gets the archive all the same: made in a file of the
// program's own in the temporary folder, on the disk as it is made (half-way
// it holds the entries written so far), then copied whole. The archive is
// the one libzip writes itself, and nothing is left of it in either folder.
TEST_F(ZipFilesTest, ADiskThatRefusesToWriteBackGetsTheArchiveMadeInTheTemporaryFolder)
{
    const QString temporary = ownTemporaryFolder();
    const QString folder = tempPath("Designs");
    QStringList designs;
    for (int i = 0; i < 4; ++i)
        designs.append(writeFile(folder + QStringLiteral("/CasT_%1.ovp").arg(i), noise(256 * 1024, i)));
    const QString archive = writeFile(tempPath("Export/Pack.CTZ"), "earlier");
    const PlantedAtomicFileFaults faults({.noUnnamedFiles = true, .writeBackError = EPERM});
    QList<int> seen;
    QList<qint64> halfWay;
    const auto progress = [&](int percent) {
        // The first try gives up after the first entry, a quarter.
        if (percent >= 30 && percent < 50 && halfWay.isEmpty())
            halfWay = sizesOfOpenFilesIn(temporary);
        seen.append(percent);
    };

    EXPECT_EQ(ZipFiles(folder, archive, designs.join('!'), progress), "");

    ASSERT_EQ(halfWay.size(), 1);
    EXPECT_GE(halfWay.front(), 2 * 256 * 1024);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(seen.last(), 100);
    const QString reference = tempPath("Reference.CTZ");
    ASSERT_TRUE(writeArchiveWithLibzip(reference, designs));
    QFile ours(archive), theirs(reference);
    ASSERT_TRUE(ours.open(QIODevice::ReadOnly) && theirs.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ours.readAll() == theirs.readAll());
    EXPECT_EQ(archiveEntries(archive).value("CasT_3.ovp"), noise(256 * 1024, 3));
    EXPECT_TRUE(sizesOfOpenFilesIn(temporary).isEmpty());
    EXPECT_TRUE(QDir(temporary).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    EXPECT_EQ(QDir(tempPath("Export")).entryList(QDir::Files | QDir::Hidden), QStringList{"Pack.CTZ"});
}

// A vfat stick mounted through fusefat takes a header written back into an
// entry and then refuses the write at the entry's end (EPERM); the planted
// disk refuses the same writes where the machine mounts no such stick.
// Either way the archive comes out whole, as libzip writes it itself, new or
// in place of an earlier one, and nothing is left of it beside it or in the
// temporary folder.
TEST_F(ZipFilesTest, ADiskThatRefusesTheWriteAfterAWriteBackGetsTheWholeArchive)
{
    // The stick's own folder lies outside the archive's temporary folder.
    std::optional<PrivateFatDisk> stick;
    if (PrivateFatDisk::unavailable().isEmpty()) {
        stick.emplace();
        ASSERT_EQ(stick->failure(), "");
    }
    const QString temporary = ownTemporaryFolder();
    const QString folder = tempPath("Designs");
    QStringList designs;
    for (int i = 0; i < 6; ++i)
        designs.append(writeFile(folder + QStringLiteral("/Case%1.QLN").arg(i), QByteArray(300 + i, 'q')));
    for (int i = 0; i < 6; ++i)
        designs.append(writeFile(folder + QStringLiteral("/CasT_Case%1.ovp").arg(i), noise(20000 + 100 * i, i)));
    const QString reference = tempPath("Reference.CTZ");
    ASSERT_TRUE(writeArchiveWithLibzip(reference, designs));
    QFile theirs(reference);
    ASSERT_TRUE(theirs.open(QIODevice::ReadOnly));
    const QByteArray whole = theirs.readAll();

    QDir().mkpath(tempPath("Stick"));
    const struct {
        const char *disk;
        QString folder;
        AtomicFileFaults faults;
    } disks[] = {
        {"planted", tempPath("Stick"), {.noUnnamedFiles = true, .writeAfterWriteBackError = EPERM}},
        {"fusefat", stick ? stick->folder() : QString(), {}},
    };
    for (const auto &disk : disks) {
        if (disk.folder.isEmpty()) {
            std::cout << "No fusefat disk here (" << PrivateFatDisk::unavailable().toStdString()
                      << "): the planted disk stands for it.\n";
            continue;
        }
        for (const bool overAnEarlierOne : {false, true}) {
            SCOPED_TRACE(std::string(disk.disk) + (overAnEarlierOne ? ", over an earlier archive" : ", new"));
            const QString archive = disk.folder + "/Pack.CTZ";
            QFile::remove(archive);
            if (overAnEarlierOne)
                writeFile(archive, "earlier");
            {
                const PlantedAtomicFileFaults faults(disk.faults);
                EXPECT_EQ(ZipFiles(folder, archive, designs.join('!')).toStdString(), "");
            }
            QFile ours(archive);
            EXPECT_TRUE(ours.open(QIODevice::ReadOnly) && ours.readAll() == whole);
            EXPECT_EQ(entriesOnceFuseLetsGo(disk.folder, QDir::Files | QDir::Hidden), QStringList{"Pack.CTZ"});
            EXPECT_TRUE(QDir(temporary).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
        }
    }
}

// Where the first entry's end falls on the end of a cluster, fusefat takes
// the header written back and puts the next entry's bytes elsewhere without
// a word (clusters of 512 bytes), or refuses them (4096). On a FUSE disk the
// archive is never written back into: it is made in the temporary folder
// and copied whole, also where the archive's path is a link on another disk
// to the stick, dangling as one made before the archive, or to an earlier
// archive there; the link stays a link.
TEST_F(ZipFilesTest, OnAFuseDiskAnEntryEndingAClusterStillGivesTheWholeArchive)
{
    if (!PrivateFatDisk::unavailable().isEmpty())
        GTEST_SKIP() << "No fusefat disk here: " << PrivateFatDisk::unavailable().toStdString();
    // The sticks' own folders lie outside the archive's temporary folder.
    const PrivateFatDisk sticks[] = {PrivateFatDisk(512), PrivateFatDisk(2048), PrivateFatDisk(4096)};
    const QString temporary = ownTemporaryFolder();
    const QString folder = tempPath("Designs");
    const QString second = writeFile(folder + "/B.QLN", QByteArray(300, 'q'));
    const QString reference = tempPath("Reference.CTZ");
    // Where the second entry's header begins in libzip's own archive.
    const auto firstEntryEnd = [&](const QStringList &designs) {
        if (!writeArchiveWithLibzip(reference, designs))
            return qsizetype(-1);
        QFile file(reference);
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        for (qsizetype at = bytes.indexOf("PK\x03\x04", 1); at >= 0; at = bytes.indexOf("PK\x03\x04", at + 1)) {
            if (bytes.mid(at + 30, 5) == "B.QLN")
                return at;
        }
        return qsizetype(-1);
    };
    // The end of a cluster of every size tried: the first entry ends there.
    constexpr qsizetype kEnd = 4096;
    const QString first = folder + "/A.ovp";
    writeFile(first, noise(3900, 1));
    const qsizetype size = 3900 + kEnd - firstEntryEnd({first, second});
    writeFile(first, noise(size, 1));
    ASSERT_EQ(firstEntryEnd({first, second}), kEnd);
    QFile theirs(reference);
    ASSERT_TRUE(theirs.open(QIODevice::ReadOnly));
    const QByteArray whole = theirs.readAll();

    enum class Path { OnTheStick, DanglingLink, LinkToAnEarlierArchive };
    const QString link = tempPath("Links/Pack.CTZ");
    QDir().mkpath(tempPath("Links"));
    for (const PrivateFatDisk &stick : sticks) {
        ASSERT_EQ(stick.failure(), "");
        const QString onStick = stick.folder() + "/Pack.CTZ";
        for (const Path path : {Path::OnTheStick, Path::DanglingLink, Path::LinkToAnEarlierArchive}) {
            SCOPED_TRACE(QStringLiteral("clusters of %1 bytes, %2")
                             .arg(stick.clusterBytes())
                             .arg(path == Path::OnTheStick     ? "on the stick"
                                  : path == Path::DanglingLink ? "a dangling link"
                                                               : "a link to an earlier archive")
                             .toStdString());
            QFile::remove(onStick);
            QFile::remove(link);
            if (path == Path::LinkToAnEarlierArchive)
                writeFile(onStick, "earlier");
            if (path != Path::OnTheStick) {
                ASSERT_TRUE(QFile::link(onStick, link));
            }
            const QString archive = path == Path::OnTheStick ? onStick : link;

            EXPECT_EQ(ZipFiles(folder, archive, first + "!" + second).toStdString(), "");

            QFile ours(onStick);
            EXPECT_TRUE(ours.open(QIODevice::ReadOnly) && ours.readAll() == whole);
            EXPECT_EQ(QFileInfo(archive).isSymLink(), path != Path::OnTheStick);
            EXPECT_EQ(entriesOnceFuseLetsGo(stick.folder(), QDir::Files | QDir::Hidden), QStringList{"Pack.CTZ"});
            EXPECT_TRUE(QDir(temporary).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
        }
    }
}

// Fills the disk that file lies on with it, but for less than a megabyte.
void fillDisk(const QString &file)
{
    QFile filler(file);
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray chunk(1024 * 1024, 'f');
    while (filler.write(chunk) == chunk.size()) {
    }
}

// A full vfat stick through fusefat refuses a write with EPERM and tells no
// room: the archive that does not fit is told as one on any full disk is,
// and the earlier archive stays whole with nothing beside it.
TEST_F(ZipFilesTest, AFullFuseDiskIsToldFullAndKeepsTheEarlierArchive)
{
    if (!PrivateFatDisk::unavailable().isEmpty())
        GTEST_SKIP() << "No fusefat disk here: " << PrivateFatDisk::unavailable().toStdString();
    const PrivateFatDisk stick;
    ASSERT_EQ(stick.failure(), "");
    const QString temporary = ownTemporaryFolder();
    const QString folder = tempPath("Designs");
    // Larger than the room a write of a megabyte that did not fit leaves.
    const QString design = writeFile(folder + "/Pack.ovp", noise(2 * 1024 * 1024, 5));
    const QString archive = writeFile(stick.folder() + "/Pack.CTZ", "earlier");
    fillDisk(stick.folder() + "/Filler");

    EXPECT_EQ(ZipFiles(folder, archive, design).toStdString(),
              ("Encountered ZIPPING file\nERROR: 61(101)\nDisk full\nThe file " + archive +
               " could not be written: " + systemReason(ENOSPC) + ".")
                  .toStdString());

    QFile earlier(archive);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), "earlier");
    EXPECT_EQ(entriesOnceFuseLetsGo(stick.folder(), QDir::Files | QDir::Hidden, QDir::Name),
              QStringList({"Filler", "Pack.CTZ"}));
    EXPECT_TRUE(QDir(temporary).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
}

// The archive goes to the file its path leads to as the system finds it: a
// ".." after a link to a folder goes up from where the link leads, and a
// relative link reached through a link to a folder leads on from the folder
// it really lies in. The file the path's text seems to name keeps its
// bytes, and a link to a folder's name ("newdir/") is refused, saying why.
TEST_F(ZipFilesTest, TheArchiveGoesToTheFileItsPathLeadsToAsTheSystemFindsIt)
{
    const QString folder = tempPath("Export");
    const QString design = writeFile(folder + "/Pack.QLN", "design");
    const QString typed = tempPath("Typed");
    const QStringList seemingTargets{writeFile(typed + "/y.CTZ", "earlier"),
                                     writeFile(tempPath("a/target/f.txt"), "earlier")};
    writeFile(tempPath("target/f.txt"), "earlier");
    ASSERT_TRUE(QDir().mkpath(tempPath("Elsewhere/Target")) && QDir().mkpath(tempPath("real/dir")) &&
                QDir().mkpath(tempPath("a/b")));
    // Links as written, relative ones kept relative.
    const auto link = [](const char *target, const QString &at) {
        return ::symlink(target, QFile::encodeName(at).constData()) == 0;
    };
    ASSERT_TRUE(link("../Elsewhere/Target", typed + "/LD") && link("newdir/", typed + "/L.CTZ"));
    ASSERT_TRUE(link("../../real/dir", tempPath("a/b/via")));
    ASSERT_TRUE(link("../../target/f.txt", tempPath("real/dir/file.txt")));
    const struct {
        QString archive;
        QString written; // where the archive lands; empty when refused
        QString message;
    } cases[] = {
        {typed + "/LD/../y.CTZ", tempPath("Elsewhere/y.CTZ"), ""},
        {tempPath("a/b/via/file.txt"), tempPath("target/f.txt"), ""},
        {typed + "/L.CTZ", "",
         "Encountered ZIPPING file\nERROR: 52(101)\nBad file name or number\nThe file " + typed +
             "/L.CTZ could not be written: it is a link to newdir/, which names a folder, not a file."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.archive.toStdString());
        EXPECT_EQ(ZipFiles(folder, c.archive, design).toStdString(), c.message.toStdString());
        if (!c.written.isEmpty()) {
            EXPECT_EQ(archiveEntries(c.written).value("Pack.QLN").toStdString(), "design");
        }
        for (const QString &kept : seemingTargets)
            EXPECT_EQ(fileContents(kept).toStdString(), "earlier") << kept.toStdString();
    }
    EXPECT_EQ(QFileInfo(typed + "/L.CTZ").symLinkTarget(), typed + "/newdir");
    EXPECT_FALSE(QFileInfo::exists(typed + "/newdir"));
}

// An archive's path that is no regular file is not written, and the user is
// told why in plain words under the program's number for it: a pipe is not
// written into, and nothing is written through a link but into a regular
// file (a link to /dev/full would seem to take the archive and lose it).
TEST_F(ZipFilesTest, AnArchivePathThatIsNoRegularFileIsRefusedSayingWhy)
{
    const QString folder = tempPath("Export");
    const QString design = writeFile(folder + "/Pack.QLN", "design");
    const QString pipe = tempPath("Pipe.CTZ");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString toFull = tempPath("Full.CTZ");
    ASSERT_TRUE(QFile::link("/dev/full", toFull));
    const QString kept = writeFile(tempPath("Archives/Kept.CTZ"), "earlier");
    const QString toKept = tempPath("Kept.CTZ");
    ASSERT_TRUE(QFile::link(kept, toKept));
    const QString refused = "Encountered ZIPPING file\nERROR: 75(101)\nPath/File access error\nThe file ";
    const struct {
        QString archive;
        QString message;
    } cases[] = {
        {pipe, refused + pipe + " could not be written: it is a pipe, no regular file, so nothing is written into it."},
        {toFull, refused + toFull +
                     " could not be written: it is a link to /dev/full, which is a device, no regular file, and "
                     "nothing is written through a link but into a regular file."},
        {toKept, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.archive.toStdString());
        const QFileInfo before(c.archive);
        EXPECT_EQ(ZipFiles(folder, c.archive, design).toStdString(), c.message.toStdString());
        const QFileInfo after(c.archive);
        EXPECT_EQ(after.isSymLink(), before.isSymLink());
        EXPECT_EQ(after.symLinkTarget(), before.symLinkTarget());
    }
    struct stat stillAPipe {};
    ASSERT_EQ(::lstat(QFile::encodeName(pipe).constData(), &stillAPipe), 0);
    EXPECT_TRUE(S_ISFIFO(stillAPipe.st_mode));
    EXPECT_EQ(archiveEntries(kept).value("Pack.QLN"), "design");
}

// A full disk, or one that loses what it was given, keeps the earlier
// archive whole and leaves nothing of the new one beside it; the message
// names what could not be written and the system's reason.
TEST_F(ZipFilesTest, DiskFailuresKeepTheEarlierArchiveWhole)
{
    const QString temporary = ownTemporaryFolder();
    const QString folder = tempPath("Export");
    // The archive outgrows the limit, but not its first entry.
    const QString designs = writeFile(folder + "/Pack.bmp", noise(64 * 1024, 7)) + "!" +
                            writeFile(folder + "/Pack.QLN", noise(64 * 1024, 8));
    const QString archive = writeFile(folder + "/Pack.CTZ", "earlier");
    const QString archiveFailed = "The file " + archive + " could not be written: ";
    const QString missingTemporary = tempPath("No Such Folder");
    const auto limited = [](qint64 bytes, const AtomicFileFaults &planted) {
        return [bytes, planted](const std::function<bool()> &zip) {
            const PlantedAtomicFileFaults faults(planted);
            return bytes ? runWithFileSizeLimit(bytes, zip) : std::optional(zip());
        };
    };
    const struct {
        const char *disk;
        std::function<std::optional<bool>(const std::function<bool()> &)> run;
        QString message;
    } cases[] = {
        {"full", limited(16 * 1024, {}),
         "Encountered ZIPPING file\nERROR: 61(101)\nDisk full\n" + archiveFailed + systemReason(EFBIG) + "."},
        {"losing bytes", limited(0, {.syncError = EIO}),
         "Encountered ZIPPING file\nERROR: 57(101)\nDevice I/O error\n" + archiveFailed + systemReason(EIO) + "."},
        {"refusing to write back, with a full temporary folder", limited(96 * 1024, {.writeBackError = EPERM}),
         "Encountered ZIPPING file\nERROR: 61(101)\nDisk full\nA temporary file in " + temporary +
             " could not be written: " + systemReason(EFBIG) + "."},
        // No way of writing it finds the room: the archive's own disk is told.
        {"full once an entry was written back", limited(96 * 1024, {.writeAfterWriteBackError = 0}),
         "Encountered ZIPPING file\nERROR: 61(101)\nDisk full\n" + archiveFailed + systemReason(EFBIG) + "."},
        {"refusing the write after a write back, with no temporary folder",
         [&](const std::function<bool()> &zip) {
             const PlantedAtomicFileFaults faults({.writeAfterWriteBackError = EPERM});
             qputenv("TMPDIR", QFile::encodeName(missingTemporary));
             const bool told = zip();
             qputenv("TMPDIR", QFile::encodeName(temporary));
             return std::optional(told);
         },
         "Encountered ZIPPING file\nERROR: 76(101)\nPath not found\nA temporary file in " + missingTemporary +
             " could not be written: the folder it goes into is not there."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.disk);
        const auto told = c.run([&] { return ZipFiles(folder, archive, designs) == c.message; });
        EXPECT_EQ(told, std::optional(true));
        QFile earlier(archive);
        ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
        EXPECT_EQ(earlier.readAll(), "earlier");
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name).join(", ").toStdString(),
                  "Pack.CTZ, Pack.QLN, Pack.bmp");
        EXPECT_TRUE(QDir(temporary).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    }
}

} // namespace
} // namespace orv::test
