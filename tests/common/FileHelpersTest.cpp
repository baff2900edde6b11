#include "common/FileHelpers.h"

#include "platform/VbRuntime.h"
#include "support/TestData.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace orv {
namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

TEST(FileExists, TestsTheExactName)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("a*b?.txt"), "x");
    writeFile(dir.filePath("plain.txt"), "x");
    struct Case {
        QString path;
        bool exists;
    };
    const Case cases[] = {
        {dir.filePath("plain.txt"), true},
        {dir.filePath("a*b?.txt"), true},
        {dir.filePath("*.txt"), false}, // not a pattern
        {dir.filePath("p?ain.txt"), false},
        {dir.path(), true}, // folders count
        {QString(dir.filePath("plain.txt")).replace('/', '\\'), true},
        {dir.filePath("missing/plain.txt"), false},
        {QString(), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FileExists(c.path), c.exists) << c.path.toStdString();
}

TEST(ExtractResource, ReplacesTheFileWithExactlyTheResourceBytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tmpBup.wav");
    writeFile(path, QByteArray(5000, 'z')); // longer than the resource: nothing of it may stay
    ASSERT_EQ(ExtractResource(502, "WAVE", path), 0);
    QFile resource(":/WAVE/502");
    ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
    const QByteArray expected = resource.readAll();
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), expected);
    EXPECT_TRUE(expected.startsWith("RIFF"));
}

TEST(ExtractResource, ALinkIsReplacedNotTheFileItNames)
{
    QTemporaryDir dir;
    const QString outside = dir.filePath("outside.txt");
    writeFile(outside, "keep me");
    ASSERT_TRUE(QFile::link(outside, dir.filePath("tmpBup.wav")));
    ASSERT_EQ(ExtractResource(502, "WAVE", dir.filePath("tmpBup.wav")), 0);
    EXPECT_EQ(test::fileContents(outside), "keep me");
    EXPECT_FALSE(QFileInfo(dir.filePath("tmpBup.wav")).isSymLink());
    EXPECT_TRUE(test::fileContents(dir.filePath("tmpBup.wav")).startsWith("RIFF"));
}

TEST(ExtractResource, ReportsFailuresByNumber)
{
    QTemporaryDir dir;
    EXPECT_EQ(ExtractResource(9999, "WAVE", dir.filePath("x.wav")), kResourceNotFound);
    EXPECT_FALSE(QFile::exists(dir.filePath("x.wav")));
    EXPECT_EQ(ExtractResource(503, "wave", dir.filePath("no/such/folder/x.wav")), vb::PathNotFound);
    EXPECT_EQ(ExtractResource(503, "WAVE", dir.path()), vb::PathFileAccessError); // a folder is in the way
}

// Only what the program carries is read: a path on disk, even one to a file
// that is there, gives nothing.
TEST(ProgramResourceBytes, ReadsTheProgramsOwnResourcesAndNoFileOnDisk)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("strings.tsv"), "a user's file");
    EXPECT_TRUE(programResourceBytes(QStringLiteral(":/WAVE/502")).value_or(QByteArray()).startsWith("RIFF"));
    EXPECT_EQ(programResourceBytes(QStringLiteral(":/WAVE/9999")), std::nullopt);
    EXPECT_EQ(programResourceBytes(dir.filePath("strings.tsv")), std::nullopt);
}

TEST(TextList, ReadsQuotedAndPlainItems)
{
    struct Case {
        QByteArray data;
        QStringList items;
    };
    const Case cases[] = {
        {"\"Arial\"\r\n\"Times New Roman\"\r\n", {"Arial", "Times New Roman"}},
        {"\"a, b\",\"c\"\n", {"a, b", "c"}},
        {"  12 , 34\r\n\"x\"", {"12", "34", "x"}},
        {"\"no end", {"no end"}},
        {"\"\"\r\n\"last\"", {"", "last"}},
        {"", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(readTextList(c.data), c.items) << c.data.toStdString();
}

// A list file edited by hand or by both programs may mix the encodings: each
// item is read in the encoding of its line. A byte-order mark is dropped at
// the start of the file only; one starting an item is the item's own.
TEST(TextList, EachItemIsReadInTheEncodingOfItsLine)
{
    const QByteArray mark("\xef\xbb\xbf");
    struct Case {
        QByteArray data;
        QStringList items;
    };
    const Case cases[] = {
        {"\"\xce\xa9mega\"\r\n\"Caf\xe9\"\r\n", {QStringLiteral(u"Ωmega"), QStringLiteral(u"Café")}},
        {"\"\xc3\xa9\",\"\xe9\"\n\"\xc3\xa9\"\n", {QStringLiteral(u"Ã©"), QStringLiteral(u"é"), QStringLiteral(u"é")}},
        {mark + "\"a\"\r\n\"" + mark + "b\"\r\n", {QStringLiteral(u"a"), QStringLiteral(u"\uFEFFb")}},
        {mark + mark + "c\r\n", {QStringLiteral(u"\uFEFFc")}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(readTextList(c.data), c.items) << c.data.toStdString();
        EXPECT_EQ(readTextList(textListBytes(c.items)), c.items) << c.data.toStdString();
    }
}

TEST(CountFileLines, CountsItemsOfAListFile)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("fontlst.ovfts"), "\"Arial\"\r\n\"Courier New\"\r\n\"Verdana\"\r\n");
    EXPECT_EQ(CountFileLines(dir.filePath("fontlst.ovfts")), 3);
    EXPECT_EQ(CountFileLines(dir.filePath("missing.ovfts")), 0);
    // Counted as the list reads: quoted commas and line ends, plain commas, a byte-order mark.
    for (const QByteArray &bytes :
         {"\"a,b\"\r\n\"c\r\nd\"\r\n"_qba, "a,b,c\nd"_qba, "\xEF\xBB\xBF\"a\"\r\n"_qba, "\xEF\xBB\xBF"_qba}) {
        writeFile(dir.filePath("list"), bytes);
        EXPECT_EQ(CountFileLines(dir.filePath("list")), readTextList(bytes).size()) << bytes.toStdString();
    }
}

} // namespace
} // namespace orv
