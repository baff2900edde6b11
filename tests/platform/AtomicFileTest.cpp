#include "platform/AtomicFile.h"
#include "platform/AppendFile.h"
#include "platform/AtomicFileFaults.h"
#include "platform/FileCopy.h"
#include "platform/FileErrorNumbers.h"
#include "platform/HiddenTemporaryName.h"
#include "platform/PdfPrintBackEnd.h"
#include "platform/Settings.h"
#include "platform/VbRuntime.h"
#include "support/ByteNamedFiles.h"
#include "support/FuseMount.h"
#include "support/LimitedChild.h"
#include "support/OutsideFiles.h"
#include "support/PrivateFatDisk.h"
#include "support/RemoveTree.h"
#include "support/TemporaryFolder.h"
#include "support/TestData.h"
#include "support/WorkingFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace orv {
namespace {

// A way the program replaces one file; false with failure set when it failed.
struct Writer {
    const char *name;
    std::function<bool(const QString &path, const QByteArray &bytes, FileWriteFailure *failure)> write;
};

const Writer kWriters[] = {
    {"writeFileAtomically",
     [](const QString &path, const QByteArray &bytes, FileWriteFailure *failure) {
         return writeFileAtomically(path, bytes, MissingFolder::Fail, failure);
     }},
    {"AtomicFileWriter",
     [](const QString &path, const QByteArray &bytes, FileWriteFailure *failure) {
         AtomicFileWriter file(path);
         if (!file.open(failure))
             return false;
         file.device().write(bytes);
         return file.commit(failure);
     }},
    {"replaceFilesTogether",
     [](const QString &path, const QByteArray &bytes, FileWriteFailure *failure) {
         return !replaceFilesTogether({{path, bytes}}, failure);
     }},
};
// The writers of one file, which follow a link and check that the user may write it.
const std::span<const Writer> kSingleFileWriters(kWriters, 2);

// Hidden ones too: a temporary file left behind shows.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// Names as long as a folder takes (255 bytes): one of 244 bytes, past which
// the temporary's whole name would be too long, one of 255, and one of 255
// whose temporary's name, cut at 232 bytes, would split a two-byte letter.
// The leftover is a temporary a writer of the file makes: a cut name is
// followed by the first hex digits of the whole name's SHA-256, which runs
// after this one must still recognise.
struct NamedFile {
    const char *name;
    QString fileName;
    QString leftover;
};
const NamedFile kLongNames[] = {
    {"244 bytes", QString(240, QLatin1Char('n')) + QStringLiteral(".pdf"),
     QLatin1Char('.') + QString(232, QLatin1Char('n')) + QStringLiteral(".5bcd5232.0a1b2c3d.tmp")},
    {"255 bytes", QString(251, QLatin1Char('n')) + QStringLiteral(".pdf"),
     QLatin1Char('.') + QString(232, QLatin1Char('n')) + QStringLiteral(".34325fc7.0a1b2c3d.tmp")},
    {"255 bytes of two-byte letters", QLatin1Char('s') + QString(127, QChar(0xE9)),
     QStringLiteral(".s") + QString(115, QChar(0xE9)) + QStringLiteral(".f3a0a943.0a1b2c3d.tmp")},
};

// The name of a temporary a writer of the file named fileName makes.
QString temporaryNameOf(const QString &fileName)
{
    return QFileInfo(QFile::decodeName(hiddenNameBeside(QFile::encodeName(QDir::temp().filePath(fileName)))))
        .fileName();
}

// Under a file-size limit standing in for a full disk, the new bytes either
// all arrive or the old file stays byte for byte, with no leftovers beside it.
TEST(AtomicFile, ReplacesTheFileWholeOrNotAtAll)
{
    const struct {
        const char *name;
        qint64 limit;
        qsizetype newSize;
        bool written;
    } cases[] = {
        {"fits", 64 * 1024, 20000, true},
        {"cut by the limit", 8192, 20000, false},
        {"cut in the last buffered bytes", 8192, 9000, false},
    };
    for (const auto &c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("list.txt"));
        const QByteArray old(6000, 'o');
        ASSERT_TRUE(writeFileAtomically(path, old)) << c.name;
        const QByteArray fresh(c.newSize, 'n');

        const auto ok = test::runWithFileSizeLimit(c.limit, [&] { return writeFileAtomically(path, fresh); });

        EXPECT_EQ(ok, c.written) << c.name;
        EXPECT_EQ(test::fileContents(path), c.written ? fresh : old) << c.name;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("list.txt")}) << c.name;
    }
}

// A link is followed to the file it leads to, which is replaced in its own
// folder, the links staying links; what is no regular file, or leads to none,
// is never replaced by a file.
TEST(AtomicFile, ReplacesOnlyRegularFilesAndFollowsLinksToThem)
{
    const auto link = [](const char *target, const QString &at) {
        return ::symlink(target, QFile::encodeName(at).constData()) == 0;
    };
    const struct {
        const char *name;
        std::function<bool(const QString &dir)> place; // at dir/"file"; false: the case cannot be made here
        const char *writtenFile;                       // the file that receives the bytes; null when refused
    } cases[] = {
        {"a pipe", [](const QString &d) { return ::mkfifo(QFile::encodeName(d + "/file").constData(), 0600) == 0; },
         nullptr},
        {"a link to a link to a pipe",
         [&](const QString &d) {
             return ::mkfifo(QFile::encodeName(d + "/pipe").constData(), 0600) == 0 && link("pipe", d + "/middle") &&
                    link("middle", d + "/file");
         },
         nullptr},
        // Only root can make a device node; it lies in the test's own folder.
        {"a device",
         [](const QString &d) {
             return ::mknod(QFile::encodeName(d + "/file").constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
         },
         nullptr},
        {"a link to a folder", [&](const QString &d) { return QDir(d).mkdir("folder") && link("folder", d + "/file"); },
         nullptr},
        {"a link to itself", [&](const QString &d) { return link("file", d + "/file"); }, nullptr},
        {"a link to a link to a file",
         [&](const QString &d) {
             return QDir(d).mkdir("kept") && writeFileAtomically(d + "/kept/real", "old") &&
                    link("kept/real", d + "/middle") && link("middle", d + "/file");
         },
         "kept/real"},
        {"a link to a missing file", [&](const QString &d) { return link("new", d + "/file"); }, "new"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        if (!c.place(dir.path())) {
            ASSERT_EQ(std::string(c.name), "a device") << "only a device node may be out of reach";
            continue;
        }
        const QString path = dir.filePath(QStringLiteral("file"));
        const test::PathSnapshot before = test::snapshotOf(path);
        const QStringList entries = QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden);

        const bool written = writeFileAtomically(path, "new bytes");

        EXPECT_EQ(written, c.writtenFile != nullptr);
        if (c.writtenFile) {
            EXPECT_TRUE(QFileInfo(path).isSymLink());
            EXPECT_EQ(test::fileContents(dir.filePath(QLatin1String(c.writtenFile))), "new bytes");
        } else {
            EXPECT_EQ(test::snapshotOf(path), before);
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden), entries);
        }
    }
}

// The regular files under folder, its links not followed, with their bytes.
std::map<std::string, std::string> regularFilesUnder(const QString &folder)
{
    std::map<std::string, std::string> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo file = it.nextFileInfo();
        if (!file.isSymLink())
            files[QDir(folder).relativeFilePath(file.filePath()).toStdString()] =
                test::fileContents(file.filePath()).toStdString();
    }
    return files;
}

// A path is taken as the system takes it: a ".." after a link to a folder
// goes up from where the link leads, and a relative link reached through a
// link to a folder leads on from the folder it really lies in. The bytes go
// to that file alone, and the file the path's text seems to name keeps its
// own; a link to a folder's name ("newdir/") names no file and is refused.
TEST(AtomicFile, EachWriterWritesTheFileThePathLeadsToAsTheSystemFindsIt)
{
    const struct {
        const char *name;
        const char *path;
        const char *written;   // the file that receives the bytes; null when refused
        bool throughLinkAtEnd; // only a writer that follows a link at the end takes it
    } cases[] = {
        {"a .. after a link to a folder, to a new file", "typed/LD/../y.CTZ", "elsewhere/y.CTZ", false},
        {"a .. after a link to a folder, to a standing file", "typed/LD/../x.CTZ", "elsewhere/x.CTZ", false},
        {"a relative link reached through a link to a folder", "a/b/via/file.txt", "target/f.txt", true},
        {"the same where the folder its text names is missing", "c/d/via/file.txt", "target/f.txt", true},
        {"a link to a missing folder's name", "typed/L.CTZ", nullptr, true},
    };
    QTemporaryDir outside;
    const QString source = outside.filePath(QStringLiteral("source"));
    ASSERT_TRUE(writeFileAtomically(source, "new bytes"));
    std::vector<Writer> writers(std::begin(kWriters), std::end(kWriters));
    writers.push_back(
        {"copyFileReplacing", [&source](const QString &path, const QByteArray &, FileWriteFailure *failure) {
             return copyFileReplacing(source, path, {}, failure);
         }});
    const auto link = [](const char *target, const QString &at) {
        return QDir().mkpath(QFileInfo(at).path()) && ::symlink(target, QFile::encodeName(at).constData()) == 0;
    };
    for (const auto &c : cases) {
        for (const Writer &writer : c.throughLinkAtEnd ? kSingleFileWriters : std::span<const Writer>(writers)) {
            SCOPED_TRACE(std::string(writer.name) + ", " + c.name);
            QTemporaryDir dir;
            const QString d = dir.path();
            for (const char *standing : {"typed/y.CTZ", "elsewhere/x.CTZ", "target/f.txt", "a/target/f.txt"})
                ASSERT_TRUE(writeFileAtomically(d + "/" + standing, "old", MissingFolder::Make));
            ASSERT_TRUE(QDir().mkpath(d + "/elsewhere/target") && QDir().mkpath(d + "/real/dir"));
            ASSERT_TRUE(link("../elsewhere/target", d + "/typed/LD") && link("newdir/", d + "/typed/L.CTZ"));
            ASSERT_TRUE(link("../../real/dir", d + "/a/b/via") && link("../../real/dir", d + "/c/d/via"));
            ASSERT_TRUE(link("../../target/f.txt", d + "/real/dir/file.txt"));
            std::map<std::string, std::string> expected = regularFilesUnder(d);
            if (c.written)
                expected[c.written] = "new bytes";

            FileWriteFailure failure;
            const bool written = writer.write(d + "/" + c.path, "new bytes", &failure);

            EXPECT_EQ(written, c.written != nullptr) << failure.number;
            EXPECT_EQ(regularFilesUnder(d), expected);
            if (!c.written) {
                EXPECT_EQ(failure.number, vb::BadFileNameOrNumber);
                EXPECT_EQ(failure.cause.toStdString(), "it is a link to newdir/, which names a folder, not a file");
                EXPECT_EQ(QFileInfo(d + "/typed/L.CTZ").symLinkTarget(), d + "/typed/newdir");
                EXPECT_FALSE(QFileInfo::exists(d + "/typed/newdir"));
            }
        }
    }
}

// A file whose name, or whose folder's, is no UTF-8 is written through the
// link that leads to it, by each writer that follows one: the file itself
// gets the bytes, the link stays, nothing is left beside it and no file of a
// name with a replaced character is made.
TEST(AtomicFile, AFileOfANameInNoUtf8IsWrittenThroughTheLinkThatLeadsToIt)
{
    std::vector<Writer> writers(kSingleFileWriters.begin(), kSingleFileWriters.end());
    writers.push_back(
        {"replaceFilesTogether", [](const QString &path, const QByteArray &bytes, FileWriteFailure *failure) {
             return !replaceFilesTogether({{path, bytes, LinkAtEnd::Follow}}, failure);
         }});
    const struct {
        const char *link;
        const char *target;
        const char *path;
        const char *written;
    } cases[] = {
        {"LL.CTZ", "\xe9t\xe9.CTZ", "LL.CTZ", "\xe9t\xe9.CTZ"},
        {"DL", "\xff", "DL/Old.CTZ", "\xff/Old.CTZ"},
    };
    for (const auto &c : cases) {
        for (const Writer &writer : writers) {
            SCOPED_TRACE(std::string(writer.name) + ", " + c.path);
            QTemporaryDir dir;
            const struct RemovedFirst {
                QString tree;
                ~RemovedFirst() { test::removeTree(tree); }
            } removed{dir.path()};
            const QByteArray d = QFile::encodeName(dir.path());
            ASSERT_EQ(::mkdir(QByteArray(d + "/\xff").constData(), 0755), 0);
            ASSERT_TRUE(test::putBytes(d + "/\xe9t\xe9.CTZ", "old") && test::putBytes(d + "/\xff/Old.CTZ", "old"));
            ASSERT_EQ(::symlink(c.target, QByteArray(d + '/' + c.link).constData()), 0);
            const QByteArrayList before = test::entryNames(d);
            const QByteArrayList beforeInside = test::entryNames(d + "/\xff");

            FileWriteFailure failure;
            EXPECT_TRUE(writer.write(QFile::decodeName(d + '/' + c.path), "new bytes", &failure)) << failure.number;

            EXPECT_EQ(test::bytesAt(d + '/' + c.written), "new bytes");
            EXPECT_EQ(test::linkTarget(d + '/' + c.link).toStdString(), c.target);
            EXPECT_EQ(test::entryNames(d), before);
            EXPECT_EQ(test::entryNames(d + "/\xff"), beforeInside);
        }
    }
}

TEST(AtomicFile, MakesAMissingFolderOnlyWhenAsked)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a/b/file"));
    EXPECT_FALSE(writeFileAtomically(path, "bytes"));
    ASSERT_TRUE(writeFileAtomically(path, "bytes", MissingFolder::Make));
    EXPECT_EQ(test::fileContents(path), QByteArray("bytes"));
}

// A path without a file name, empty or a folder's with its slash, is no file
// to write: as it stands it would name the working folder, and with an
// extension added a hidden file there. Every writer refuses it and says why,
// and nothing is written where it leads.
TEST(AtomicFile, EveryWriterRefusesAPathThatNamesNoFile)
{
    QTemporaryDir dir;
    const QString working = dir.filePath(QStringLiteral("working"));
    const QString folder = dir.filePath(QStringLiteral("folder"));
    const QString source = dir.filePath(QStringLiteral("source"));
    const test::WorkingFolder inWorking(working);
    ASSERT_TRUE(QDir().mkpath(folder) && writeFileAtomically(source, "bytes"));
    std::vector<Writer> writers(std::begin(kWriters), std::end(kWriters));
    writers.push_back({"appendToFile", [](const QString &path, const QByteArray &bytes, FileWriteFailure *failure) {
                           return appendToFile(path, bytes, failure);
                       }});
    writers.push_back(
        {"copyFileReplacing", [&source](const QString &path, const QByteArray &, FileWriteFailure *failure) {
             return copyFileReplacing(source, path, {}, failure);
         }});
    for (const Writer &writer : writers) {
        for (const QString &path :
             {QString(), folder + QLatin1Char('/'), folder + QStringLiteral("/."), folder + QStringLiteral("/..")}) {
            SCOPED_TRACE(std::string(writer.name) + " of \"" + path.toStdString() + '"');
            FileWriteFailure failure;
            EXPECT_FALSE(writer.write(path, "bytes", &failure));
            EXPECT_EQ(failure.number, vb::BadFileNameOrNumber);
            EXPECT_EQ(failure.cause.toStdString(), "no file name was given");
            EXPECT_EQ(filesIn(working).join(", ").toStdString(), "");
            EXPECT_EQ(filesIn(folder).join(", ").toStdString(), "");
        }
    }
}

// A missing file or folder is told as the one who meets it finds it: a
// reader did not find the file ("File not found", whether its folder is
// there or not), a writer the folder the file goes into ("Path not found",
// said in words, as the folder's name alone would not tell it).
TEST(AtomicFile, AMissingFileOrFolderIsToldAsItsReaderOrItsWriterMeetsIt)
{
    const test::TemporaryFolder dir;
    const QString source = dir.filePath(QStringLiteral("source"));
    ASSERT_TRUE(writeFileAtomically(source, "bytes"));
    const QString missingFile = dir.filePath(QStringLiteral("gone.ovp"));
    const QString inMissingFolder = dir.filePath(QStringLiteral("gone/x.ovp"));
    const QString read = QStringLiteral("File not found");
    const QString written = QStringLiteral("Path not found: the folder it goes into is not there");
    const struct {
        const char *what;
        std::function<std::optional<FileWriteFailure>()> fail;
        const QString &told;
    } cases[] = {
        {"a copy of a missing file", [&] { return copyFileOfMany(missingFile, dir.filePath("copy")); }, read},
        {"a copy from a missing folder", [&] { return copyFileOfMany(inMissingFolder, dir.filePath("copy")); }, read},
        {"a copy into a missing folder", [&] { return copyFileOfMany(source, inMissingFolder); }, written},
        {"a write into a missing folder",
         [&] {
             FileWriteFailure failure;
             return writeFileAtomically(inMissingFolder, "bytes", MissingFolder::Fail, &failure)
                        ? std::nullopt
                        : std::optional(failure);
         },
         written},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<FileWriteFailure> failure = c.fail();
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failureInWords(*failure).toStdString(), c.told.toStdString());
    }
}

// A vfat stick through fusefat refuses the write at a file's end once a
// write went back into it (EPERM), with room to spare: that is no full disk,
// and the failure tells the refusal, with nothing left beside the file.
TEST(AtomicFile, AWriteRefusedOnADiskWithRoomIsNotToldAsAFullDisk)
{
    if (!test::PrivateFatDisk::unavailable().isEmpty())
        GTEST_SKIP() << "No fusefat disk here: " << test::PrivateFatDisk::unavailable().toStdString();
    const test::PrivateFatDisk stick;
    ASSERT_EQ(stick.failure(), "");
    const QString path = stick.folder() + QStringLiteral("/Pack.CTZ");
    AtomicFileWriter file(path);
    ASSERT_TRUE(file.open());
    // Ends inside a cluster, which the write back then holds.
    QIODevice &device = file.device();
    ASSERT_EQ(device.write(QByteArray(1000, 'a')), 1000);
    ASSERT_TRUE(device.seek(0));
    ASSERT_EQ(device.write("HEAD", 4), 4);
    ASSERT_TRUE(device.seek(1000));
    device.write(QByteArray(100, 'b'));

    FileWriteFailure failure;
    EXPECT_FALSE(file.commit(&failure));
    EXPECT_EQ(failure.systemError, EPERM);
    EXPECT_EQ(failure.number, vb::PathFileAccessError);
    EXPECT_EQ(test::entriesOnceFuseLetsGo(stick.folder(), QDir::Files | QDir::Hidden | QDir::System), QStringList());
}

TEST(AtomicFile, FilesReplacedTogetherKeepTheirPermissionsAndNameTheOneThatFailed)
{
    QTemporaryDir dir;
    const QString kept = dir.filePath(QStringLiteral("kept.txt"));
    ASSERT_TRUE(writeFileAtomically(kept, "old"));
    ASSERT_TRUE(QFile::setPermissions(kept, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    const QFileDevice::Permissions mode = QFile::permissions(kept);

    EXPECT_EQ(replaceFilesTogether({{kept, "new"}, {dir.filePath(QStringLiteral("no/folder/x")), "x"}}), 1u);
    EXPECT_EQ(test::fileContents(kept), "old");
    EXPECT_EQ(replaceFilesTogether({{kept, "new"}, {dir.filePath(QStringLiteral("fresh.txt")), "x"}}), std::nullopt);
    EXPECT_EQ(test::fileContents(kept), "new");
    EXPECT_EQ(QFile::permissions(kept), mode);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("fresh.txt"), QStringLiteral("kept.txt")}));
}

// A file whose name is as long as a name may be is replaced as any other:
// its temporary's name is cut to fit, and nothing stays beside it.
TEST(AtomicFile, EachWriterReplacesAFileOfTheLongestName)
{
    for (const Writer &writer : kWriters) {
        for (const auto &name : kLongNames) {
            SCOPED_TRACE(std::string(writer.name) + ", " + name.name);
            test::TemporaryFolder dir;
            const QString path = dir.filePath(name.fileName);
            ASSERT_TRUE(test::placeFile(path, "old"));

            FileWriteFailure failure;
            EXPECT_TRUE(writer.write(path, "new", &failure)) << failure.number;

            EXPECT_EQ(test::fileContents(path), "new");
            EXPECT_EQ(filesIn(dir.path()), QStringList{name.fileName});
        }
    }
}

// A disk that does not take the bytes at the sync (a failing disk, a network
// file system) fails the write: the old file stays, the reason is told and
// the temporary goes, named or not.
TEST(AtomicFile, AFailedSyncKeepsTheOldFileAndTellsWhy)
{
    for (const bool unnamedFiles : {true, false}) {
        for (const Writer &writer : kWriters) {
            SCOPED_TRACE(std::string(writer.name) + (unnamedFiles ? "" : ", no files without a name"));
            const PlantedAtomicFileFaults faults({.syncError = EIO, .noUnnamedFiles = !unnamedFiles});
            test::TemporaryFolder dir;
            const QString path = dir.filePath(QStringLiteral("list.txt"));
            ASSERT_TRUE(test::placeFile(path, "old"));

            FileWriteFailure failure;
            EXPECT_FALSE(writer.write(path, "new", &failure));

            EXPECT_EQ(failure.number, vb::fileErrorNumber(path, EIO, vb::FileAccess::Write));
            EXPECT_NE(failure.number, 0);
            EXPECT_EQ(test::fileContents(path), "old");
            EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("list.txt")});
        }
    }
}

// Where a folder takes no file without a name, the writers use one of a
// hidden name: the settings and a PDF file are still written, new or over
// an old file, and nothing stays beside them.
TEST(AtomicFile, WithoutFilesWithoutANameTheSettingsAndAPdfAreStillWritten)
{
    const PlantedAtomicFileFaults faults({.noUnnamedFiles = true});
    const struct {
        const char *name;
        std::function<void(const QString &path)> write;
        const char *begins;
    } files[] = {
        {"settings",
         [](const QString &path) {
             Settings settings(path);
             settings.save(QStringLiteral("CColors"), QStringLiteral("evtsnds"), QStringLiteral("1"));
             EXPECT_TRUE(settings.flush());
         },
         "[CColors]"},
        {"a PDF",
         [](const QString &path) {
             PrintJob job;
             job.paper = QSizeF(11906, 16838);
             job.pages = {PrintedPage{}};
             writePdfFile(job, path);
         },
         "%PDF"},
    };
    for (const auto &file : files) {
        for (const bool old : {false, true}) {
            SCOPED_TRACE(std::string(file.name) + (old ? ", over an old file" : ", new"));
            test::TemporaryFolder dir;
            const QString path = dir.filePath(QStringLiteral("file"));
            if (old) {
                ASSERT_TRUE(test::placeFile(path, "old"));
            }

            file.write(path);

            EXPECT_TRUE(test::fileContents(path).startsWith(file.begins));
            EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("file")});
        }
    }
}

// A writer dropped without a commit (a print that was cancelled) leaves the
// old file as it was and its temporary nowhere, named or not.
TEST(AtomicFile, AWriterDroppedUncommittedLeavesOnlyTheOldFile)
{
    for (const bool unnamedFiles : {true, false}) {
        SCOPED_TRACE(unnamedFiles ? "files without a name" : "no files without a name");
        const PlantedAtomicFileFaults faults({.noUnnamedFiles = !unnamedFiles});
        test::TemporaryFolder dir;
        const QString path = dir.filePath(QStringLiteral("list.txt"));
        ASSERT_TRUE(test::placeFile(path, "old"));
        {
            AtomicFileWriter file(path);
            ASSERT_TRUE(file.open());
            // More than the writer gathers, so that some reach the temporary.
            file.device().write(QByteArray(100 * 1024, 'n'));
        }
        EXPECT_EQ(test::fileContents(path), "old");
        EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("list.txt")});
    }
}

// The file that takes an old one's place has its permissions, whatever the
// permissions new files get.
TEST(AtomicFile, EachWriterKeepsTheOldFilesPermissions)
{
    const mode_t umask = ::umask(0);
    for (const Writer &writer : kWriters) {
        SCOPED_TRACE(writer.name);
        test::TemporaryFolder dir;
        const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("shared.txt")));
        ASSERT_TRUE(test::placeFile(dir.filePath(QStringLiteral("shared.txt")), "old"));
        ASSERT_EQ(::chmod(path.constData(), 0640), 0);

        EXPECT_TRUE(writer.write(QFile::decodeName(path), "new", nullptr));

        struct stat file {};
        ASSERT_EQ(::stat(path.constData(), &file), 0);
        EXPECT_EQ(file.st_mode & 07777, 0640u);
    }
    ::umask(umask);
}

// Root may write any file; a plain user may not replace a file it may not
// write, though its folder would let it rename another over it.
TEST(AtomicFile, AFileTheUserMayNotWriteIsNotReplaced)
{
    for (const Writer &writer : kSingleFileWriters) {
        for (const mode_t mode : {0644, 0444}) {
            SCOPED_TRACE(std::string(writer.name) + (mode == 0444 ? ", read-only" : ", writable"));
            test::TemporaryFolder dir;
            const QString path = dir.filePath(QStringLiteral("list.txt"));
            ASSERT_TRUE(test::placeFile(path, "old"));
            ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
            if (::geteuid() == 0) {
                ASSERT_EQ(::chown(QFile::encodeName(dir.path()).constData(), test::kPlainUser, test::kPlainUser), 0);
                ASSERT_EQ(::chown(QFile::encodeName(path).constData(), test::kPlainUser, test::kPlainUser), 0);
            }

            const std::optional<bool> written =
                test::runInLimitedChild({.plainUser = true}, [&] { return writer.write(path, "new", nullptr); });

            EXPECT_EQ(written, std::optional(mode == 0644));
            EXPECT_EQ(test::fileContents(path), mode == 0644 ? "new" : "old");
            EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("list.txt")});
        }
    }
}

// A write that was killed leaves its temporary file beside the file. Each
// writer removes, before its first write of a file in a run, those of that
// file that had not changed for ten minutes when a write first looked into
// the folder and still have not; a fresh one may be another write's at work.
// A file of the same form made for another name, or of a form one digit
// longer, is another program's, and a long name that begins as this file's
// is another file's.
TEST(AtomicFile, EachWriterRemovesOnlyTheStaleLeftoversOfItsOwnFile)
{
    const struct {
        NamedFile file;
        QString lookAlike;
    } names[] = {
        {{"a short name", QStringLiteral("list.txt"), QStringLiteral(".list.txt.0a1b2c3d.tmp")},
         QStringLiteral(".list.txt.0a1b2c3d9.tmp")},
        {kLongNames[0], temporaryNameOf(QString(240, QLatin1Char('n')) + QStringLiteral(".pdg"))},
        {kLongNames[2], temporaryNameOf(QLatin1Char('s') + QString(126, QChar(0xE9)) + QLatin1Char('t'))},
    };
    for (const Writer &writer : kWriters) {
        for (const auto &name : names) {
            SCOPED_TRACE(std::string(writer.name) + ", " + name.file.name);
            test::TemporaryFolder dir;
            const QString path = dir.filePath(name.file.fileName);
            const QString &own = name.file.leftover;
            const struct {
                QString name;
                int age;
                bool touchedSince; // changed after the folder's first look
                bool removed;
            } leftovers[] = {
                {own, 20 * 60, false, true},
                {QString(own).replace(QStringLiteral("0a1b2c3d"), QStringLiteral("89abcdef")), 60, false, false},
                {QString(own).replace(QStringLiteral("0a1b2c3d"), QStringLiteral("76543210")), 20 * 60, true, false},
                {QStringLiteral(".notes.txt.0123abcd.tmp"), 20 * 60, false, false},
                {name.lookAlike, 20 * 60, false, false},
            };
            ASSERT_TRUE(test::placeFile(path, "old"));
            for (const auto &leftover : leftovers)
                ASSERT_TRUE(test::placeFile(dir.filePath(leftover.name), QByteArray(4096, 't')) &&
                            test::ageEntry(dir.filePath(leftover.name), leftover.age));
            ASSERT_TRUE(writeFileAtomically(dir.filePath(QStringLiteral("first.txt")), "first"));
            for (const auto &leftover : leftovers) {
                if (leftover.touchedSince) {
                    ASSERT_TRUE(test::ageEntry(dir.filePath(leftover.name), 0));
                }
            }

            ASSERT_TRUE(writer.write(path, "new", nullptr));

            for (const auto &leftover : leftovers)
                EXPECT_EQ(QFileInfo::exists(dir.filePath(leftover.name)), !leftover.removed)
                    << leftover.name.toStdString();
        }
    }
}

// A save killed while the old file had its second hidden name leaves that
// name; killed twice, the old file has two, and once a later save replaced
// it they are all the names it has. Its megabytes go at the next write like
// any leftover's, but a hidden name of the file in place (a save at work)
// stays.
TEST(AtomicFile, EachWriterRemovesAnOldFileLeftUnderHiddenNamesButNeverTheFileInPlace)
{
    for (const Writer &writer : kWriters) {
        SCOPED_TRACE(writer.name);
        test::TemporaryFolder dir;
        const auto at = [&dir](const char *name) { return dir.filePath(QLatin1String(name)); };
        const auto link = [&](const char *from, const char *to) {
            return ::link(QFile::encodeName(at(from)).constData(), QFile::encodeName(at(to)).constData()) == 0;
        };
        ASSERT_TRUE(test::placeFile(at("Disc.QLN"), "in place"));
        ASSERT_TRUE(test::placeFile(at(".Disc.QLN.0a1b2c3d.tmp"), "replaced"));
        ASSERT_TRUE(link(".Disc.QLN.0a1b2c3d.tmp", ".Disc.QLN.89abcdef.tmp"));
        ASSERT_TRUE(link("Disc.QLN", ".Disc.QLN.00c0ffee.tmp"));
        for (const char *name : {".Disc.QLN.0a1b2c3d.tmp", ".Disc.QLN.00c0ffee.tmp"})
            ASSERT_TRUE(test::ageEntry(at(name), 20 * 60));

        ASSERT_TRUE(writer.write(at("Disc.QLN"), "new", nullptr));

        EXPECT_EQ(filesIn(dir.path()),
                  QStringList({QStringLiteral(".Disc.QLN.00c0ffee.tmp"), QStringLiteral("Disc.QLN")}));
        EXPECT_EQ(test::fileContents(at(".Disc.QLN.00c0ffee.tmp")), "in place");
    }
}

} // namespace
} // namespace orv
