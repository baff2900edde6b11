#include "platform/FileCopy.h"
#include "platform/FileErrorNumbers.h"
#include "platform/VbRuntime.h"
#include "support/FuseMount.h"
#include "support/PrivateFatDisk.h"
#include "support/TemporaryFolder.h"
#include "support/TestData.h"

#include <QDir>
#include <gtest/gtest.h>

#include <cerrno>

namespace orv {
namespace {

const QString kNoSuchCharacters = QStringLiteral("the disk's file system allows none of \" * : < > ? \\ | in a name");

// A disk refuses a name with EINVAL for its characters, but also for other
// reasons; only a name that holds one of them is told so. EPERM tells it
// only on a FUSE mount (fusefat's answer): on a plain disk it is a folder
// that takes no new file at all.
TEST(RefusedNameCharacters, ANameRefusedForItsCharactersSaysWhichTheDiskAllowsNot)
{
    const test::TemporaryFolder plainDisk;
    const struct {
        const char *name;
        int systemError;
        bool told;
        bool held = false; // a file of that name is on the disk
    } cases[] = {
        {"Bob\"s.ovp", EINVAL, true},
        {"a*b.ovp", EINVAL, true},
        {"a:b.ovp", EINVAL, true},
        {"a<b.ovp", EINVAL, true},
        {"a>b.ovp", EINVAL, true},
        {"why?.ovp", EINVAL, true},
        {"a\\b.ovp", EINVAL, true},
        {"a|b.ovp", EINVAL, true},
        {"Bob's.ovp", EINVAL, false},
        {"Bob\"s.ovp", ENOSPC, false},
        {"Bob\"s.ovp", EACCES, false},
        {"Bob\"s.ovp", EPERM, false},
        {"Held\"s.ovp", EINVAL, false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.systemError));
        const QString path = plainDisk.filePath(QString::fromUtf8(c.name));
        if (c.held) {
            ASSERT_TRUE(test::placeFile(path, "held"));
        }
        const FileWriteFailure failure = fileFailure(path, c.systemError);
        EXPECT_EQ(failure.cause, c.told ? kNoSuchCharacters : QString());
        EXPECT_EQ(failure.number, c.told ? int(vb::BadFileNameOrNumber)
                                         : vb::fileErrorNumber(path, c.systemError, vb::FileAccess::Write));
        EXPECT_EQ(failureInWords(failure),
                  c.told ? failure.description + QLatin1String(": ") + kNoSuchCharacters : failure.description);
        EXPECT_EQ(fileFailure(path, c.systemError, vb::FileAccess::Read).cause, QString()) << "a read names no file";
    }
}

// fusefat keeps vfat's rules for names and refuses a file named against
// them with EPERM.
TEST(RefusedNameCharacters, ACopyOntoAFuseStickUnderAForbiddenNameSaysWhy)
{
    const test::PrivateFatDisk stick;
    if (!test::PrivateFatDisk::unavailable().isEmpty())
        GTEST_SKIP() << "No fusefat disk here: " << test::PrivateFatDisk::unavailable().toStdString();
    ASSERT_EQ(stick.failure(), "");
    const test::TemporaryFolder dir;
    const QString source = dir.filePath(QStringLiteral("Bob\"s.ovp"));
    ASSERT_TRUE(test::placeFile(source, "design"));

    const std::optional<FileWriteFailure> refused =
        copyFileOfMany(source, stick.folder() + QStringLiteral("/Bob\"s.ovp"));
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->number, vb::BadFileNameOrNumber);
    EXPECT_EQ(refused->cause, kNoSuchCharacters);

    EXPECT_FALSE(copyFileOfMany(source, stick.folder() + QStringLiteral("/Bob's.ovp")).has_value());
    EXPECT_EQ(test::entriesOnceFuseLetsGo(stick.folder(), QDir::Files | QDir::Hidden).join(u' ').toStdString(),
              "Bob's.ovp");
}

} // namespace
} // namespace orv
