#include "common/FileVersion.h"
#include "platform/InputFile.h"
#include "support/LimitedChild.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace orv {
namespace {

void putLe32(QByteArray &bytes, qsizetype at, quint32 value)
{
    qToLittleEndian(value, bytes.data() + at);
}

// An executable-like blob: "MZ" header, some filler, then the fixed version
// part (signature, structure version, file version MS and LS, rest zero).
QByteArray executableBlob(quint32 versionMs, quint32 versionLs, qsizetype fixedAt = 64)
{
    QByteArray bytes(fixedAt + 52 + 16, '\0');
    bytes[0] = 'M';
    bytes[1] = 'Z';
    putLe32(bytes, fixedAt, 0xFEEF04BD);
    putLe32(bytes, fixedAt + 4, 0x00010000);
    putLe32(bytes, fixedAt + 8, versionMs);
    putLe32(bytes, fixedAt + 12, versionLs);
    return bytes;
}

// The file is read a piece at a time: the version is found near its start,
// far into it, and across the end of the first piece.
TEST(FileVersion, ReadsMajorMinorAndRevision)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tool.exe");
    for (const qsizetype fixedAt : {qsizetype(64), qsizetype(3) << 20, (qsizetype(1) << 20) - 20}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(executableBlob(0x00020005, 0x00009C41, fixedAt)); // 2.5.0.40001
        file.close();
        EXPECT_EQ(FileVersionText(path), "2.5.40001") << fixedAt;
    }
    // Separators of older stored paths are accepted.
    EXPECT_EQ(FileVersionText(QString(path).replace('/', '\\')), "2.5.40001");
}

// Another program may cut a file short while it is being read: the read ends
// where the file now ends, and the program goes on.
TEST(FileVersion, AFileCutShortAfterItOpenedIsMissingAndEndsNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("shrinking.exe");
    QFile writer(path);
    ASSERT_TRUE(writer.open(QIODevice::WriteOnly));
    writer.write(executableBlob(0x00020005, 0x00009C41, qsizetype(3) << 20));
    writer.close();

    // In a child: a file mapped past its new end would end the whole process.
    const std::optional<bool> missing = test::runInLimitedChild({.deadlineMs = 30000}, [&] {
        InputFile file(path, qint64(1) << 30);
        return file.isOpen() && QFile::resize(path, 4096) && !fixedFileVersion(file);
    });
    EXPECT_EQ(missing, std::optional(true));
}

TEST(FileVersion, PartsAreUnsigned16Bit)
{
    const auto version = fixedFileVersion(executableBlob(0xFFFF8000, 0x0003FFFF));
    ASSERT_TRUE(version);
    EXPECT_EQ(version->major, 65535);
    EXPECT_EQ(version->minor, 32768);
    EXPECT_EQ(version->build, 3);
    EXPECT_EQ(version->revision, 65535);
}

TEST(FileVersion, SkipsSignatureBytesThatAreNotTheFixedPart)
{
    QByteArray bytes = executableBlob(0x00030001, 0x00000007, 96);
    putLe32(bytes, 20, 0xFEEF04BD); // a stray copy with no structure version after it
    const auto version = fixedFileVersion(bytes);
    ASSERT_TRUE(version);
    EXPECT_EQ(version->major, 3);
    EXPECT_EQ(version->revision, 7);
}

TEST(FileVersion, MissingForEverythingElse)
{
    QByteArray elf = executableBlob(0x00020005, 0x00009C41);
    elf.replace(0, 2,
                "\x7F"
                "E");
    const QByteArray truncated = executableBlob(0x00020005, 0x00009C41).left(64 + 40);
    for (const QByteArray &bytes : {elf, truncated, QByteArray("MZ"), QByteArray()})
        EXPECT_FALSE(fixedFileVersion(bytes)) << bytes.size();

    QTemporaryDir dir;
    EXPECT_EQ(FileVersionText(dir.filePath("missing.exe")), "Ver. Missing");
    EXPECT_EQ(FileVersionText(dir.path()), "Ver. Missing");
    QFile empty(dir.filePath("empty.exe"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    EXPECT_EQ(FileVersionText(empty.fileName()), "Ver. Missing");
}

} // namespace
} // namespace orv
