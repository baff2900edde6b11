#include "platform/FileCopy.h"
#include "platform/FileErrorNumbers.h"
#include "platform/VbRuntime.h"
#include "support/FuseMount.h"
#include "support/PrivateBindDisk.h"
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
        // What fusefat alone refuses is no reason where a disk says EINVAL.
        {"Caf\xc3\xa9.ovp", EINVAL, false},
        {"Bell\x07.ovp", EINVAL, false},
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

// fusefat refuses with EPERM a name against vfat's rules and one of a letter
// outside ASCII or a control character (DEL too), each of those through a
// real copy onto the stick told in words, as error 52, so that no refused
// name reads as a stick that refuses to be written. A name past the 255
// bytes the stick tells as its limit is refused before the stick is asked,
// as on every disk. EPERM of a name the stick takes, or on another FUSE
// disk, tells nothing of the name.
TEST(RefusedNameCharacters, ACopyOntoAFuseStickUnderAForbiddenNameSaysWhy)
{
    const test::PrivateFatDisk stick;
    if (!test::PrivateFatDisk::unavailable().isEmpty())
        GTEST_SKIP() << "No fusefat disk here: " << test::PrivateFatDisk::unavailable().toStdString();
    ASSERT_EQ(stick.failure(), "");
    const test::TemporaryFolder dir;
    const QString source = dir.filePath(QStringLiteral("source"));
    ASSERT_TRUE(test::placeFile(source, "design"));
    const QString outsideAscii = QStringLiteral("the disk's file system allows no characters outside ASCII in a name");
    const QString controls = QStringLiteral("the disk's file system allows no control characters in a name");
    const struct {
        const char *what;
        QString name;
        int number; // 0: copied
        QString cause;
    } cases[] = {
        {"a quote", QStringLiteral("Bob\"s.ovp"), vb::BadFileNameOrNumber, kNoSuchCharacters},
        {"an accented letter", QStringLiteral("Caf\u00e9.ovp"), vb::BadFileNameOrNumber, outsideAscii},
        {"an emoji", QStringLiteral("\U0001F600.ovp"), vb::BadFileNameOrNumber, outsideAscii},
        {"a no-break space", QStringLiteral("a\u00a0b.ovp"), vb::BadFileNameOrNumber, outsideAscii},
        {"a tab", QStringLiteral("a\tb.ovp"), vb::BadFileNameOrNumber, controls},
        {"DEL",
         QStringLiteral("a\x7f"
                        "b.ovp"),
         vb::BadFileNameOrNumber, controls},
        {"all three kinds", QStringLiteral("Caf\u00e9?\x01.ovp"), vb::BadFileNameOrNumber,
         QStringLiteral("the disk's file system allows none of \" * : < > ? \\ |, no control characters and no "
                        "characters outside ASCII in a name")},
        {"300 letters", QString(300, QLatin1Char('n')), vb::PathNotFound,
         QStringLiteral("the name is too long for the disk")},
        {"250 accented letters", QString(250, QChar(0xE9)), vb::PathNotFound,
         QStringLiteral("the name is too long for the disk")},
        {"an apostrophe", QStringLiteral("Bob's.ovp"), 0, {}},
        {"255 letters", QString(255, QLatin1Char('n')), 0, {}},
    };
    QStringList copied;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<FileWriteFailure> refused = copyFileOfMany(source, stick.folder() + '/' + c.name);
        EXPECT_EQ(refused ? refused->number : 0, c.number);
        EXPECT_EQ(refused ? refused->cause.toStdString() : std::string(), c.cause.toStdString());
        if (!refused)
            copied << c.name;
    }
    EXPECT_EQ(
        test::entriesOnceFuseLetsGo(stick.folder(), QDir::Files | QDir::Hidden, QDir::Name).join(u' ').toStdString(),
        copied.join(u' ').toStdString());
    EXPECT_EQ(fileFailure(stick.folder() + QStringLiteral("/Plain.ovp"), EPERM).cause, QString())
        << "a name the stick takes";
    if (!test::PrivateBindDisk::unavailable().isEmpty())
        return;
    const test::PrivateBindDisk other;
    ASSERT_EQ(other.failure(), "");
    EXPECT_EQ(fileFailure(other.folder() + QStringLiteral("/Caf\u00e9\x01?.ovp"), EPERM).cause, QString())
        << "another FUSE disk";
}

} // namespace
} // namespace orv
