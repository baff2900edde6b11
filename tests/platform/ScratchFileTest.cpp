#include "platform/ScratchFile.h"
#include "platform/AtomicFileFaults.h"
#include "platform/VbRuntime.h"
#include "support/EnvGuard.h"
#include "support/TemporaryFolder.h"

#include <QDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <optional>

namespace orv {
namespace {

bool emptyFolder(const QString &folder)
{
    return QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// A scratch file is written, written back into and read again, and has no
// name in its folder from its making on, also where the folder takes no
// file without a name and it gets one for a moment.
TEST(ScratchFile, IsWrittenBackAndReadWithoutANameInItsFolder)
{
    const test::EnvGuard temporaryFolder("TMPDIR");
    const test::TemporaryFolder folder;
    qputenv("TMPDIR", QFile::encodeName(folder.path()));
    const QByteArray bytes(100 * 1024, 'a');
    for (const bool unnamedFiles : {true, false}) {
        SCOPED_TRACE(unnamedFiles ? "unnamed files" : "a folder that takes none");
        const PlantedAtomicFileFaults faults({.noUnnamedFiles = !unnamedFiles});
        {
            ScratchFile scratch;
            ASSERT_TRUE(scratch.open());
            EXPECT_TRUE(emptyFolder(folder.path()));
            ASSERT_EQ(scratch.write(bytes), bytes.size());
            ASSERT_TRUE(scratch.seek(10));
            ASSERT_EQ(scratch.write("back"), 4);
            ASSERT_TRUE(scratch.seek(0));
            QByteArray expected = bytes;
            expected.replace(10, 4, "back");
            EXPECT_TRUE(scratch.readAll() == expected);
            EXPECT_FALSE(scratch.failed());
            EXPECT_TRUE(emptyFolder(folder.path()));
        }
        EXPECT_TRUE(emptyFolder(folder.path()));
    }
}

// The folder is $TMPDIR as given, else /tmp, so a failure names the folder
// that was tried, also one that does not exist.
TEST(ScratchFile, NamesTheFolderItTries)
{
    const test::EnvGuard temporaryFolder("TMPDIR");
    const test::TemporaryFolder root;
    const QString missing = root.filePath("No Such Folder");
    const struct {
        std::optional<QByteArray> tmpdir;
        QString folder;
    } cases[] = {
        {std::nullopt, "/tmp"},
        {QByteArray(), "/tmp"},
        {QFile::encodeName(missing + "/"), missing},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        if (c.tmpdir)
            qputenv("TMPDIR", *c.tmpdir);
        else
            qunsetenv("TMPDIR");
        EXPECT_EQ(ScratchFile::folder().toStdString(), c.folder.toStdString());
    }
    ScratchFile scratch;
    FileWriteFailure failure;
    EXPECT_FALSE(scratch.open(&failure));
    EXPECT_EQ(failure.number, vb::PathNotFound);
    EXPECT_EQ(failure.systemError, ENOENT);
}

} // namespace
} // namespace orv
