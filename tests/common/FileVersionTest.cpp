#include "common/FileVersion.h"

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

TEST(FileVersion, ReadsMajorMinorAndRevision)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tool.exe");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(executableBlob(0x00020005, 0x00009C41)); // 2.5.0.40001
    file.close();
    EXPECT_EQ(FileVersionText(path), "2.5.40001");
    // Separators of older stored paths are accepted.
    EXPECT_EQ(FileVersionText(QString(path).replace('/', '\\')), "2.5.40001");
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
