/*
 * Checks ProfileFile, an in-memory INI-style text with section and key lookup. Writes replace a
 * key's line in place, add new keys after a section's last key, and add new sections at the end;
 * every other line is kept byte for byte. Reads trim blanks, strip balanced quotes, stop at a NUL
 * and cut long values. Section and key names match without regard to case, and only the first
 * section and first key of a name count. Text is read as UTF-8, falling back to Windows-1252.
 * Files are written atomically and read back as raw bytes.
 */
#include "platform/ProfileFile.h"
#include "platform/AtomicFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace orv {
namespace {

// The comment line, the foreign section, the spaced "Extra = kept" line, the blank lines and the
// trailing section must all survive the writes below unchanged.
const QByteArray kForeignFile = "; kept comment\r\n"
                                "[Other]\r\n"
                                "crums1=foreign\r\n"
                                "\r\n"
                                "[QLN_FILE]\r\n"
                                "crums1=\"old\"\r\n"
                                "Extra = kept\r\n"
                                "\r\n"
                                "[Last]\r\n"
                                "x=1\r\n";

// "qln_file" and "CRUMS1" match the existing section and key despite their case, and the replaced
// line takes the key's new spelling. "crums2" goes in after "Extra", ahead of the section's blank
// line. The missing section "New" is added at the end of the file, with CRLF line endings.
TEST(ProfileFileTest, WritesUpdateInPlaceAppendAtTheSectionsEndAndKeepEverythingElse)
{
    ProfileFile file(kForeignFile);
    file.write(QStringLiteral("qln_file"), QStringLiteral("CRUMS1"), QStringLiteral("\"new\""));
    file.write(QStringLiteral("QLN_FILE"), QStringLiteral("crums2"), QStringLiteral("Arial"));
    file.write(QStringLiteral("New"), QStringLiteral("k"), QStringLiteral("v"));

    EXPECT_EQ(file.bytes(), QByteArray("; kept comment\r\n"
                                       "[Other]\r\n"
                                       "crums1=foreign\r\n"
                                       "\r\n"
                                       "[QLN_FILE]\r\n"
                                       "CRUMS1=\"new\"\r\n"
                                       "Extra = kept\r\n"
                                       "crums2=Arial\r\n"
                                       "\r\n"
                                       "[Last]\r\n"
                                       "x=1\r\n"
                                       "[New]\r\n"
                                       "k=v\r\n"));
}

TEST(ProfileFileTest, ReadsAsThePrivateProfileCallsDid)
{
    const QString long300(300, QLatin1Char('x'));
    // Each line is built to trip one reading rule: blanks around the key and value, a quoted
    // value, an unclosed quote, an embedded NUL, an over-long value, a comment line, a repeated
    // key, and a second section whose name differs only in case.
    const QByteArray text = "[S]\n"
                            "  Blanks  =   both ends  \n"
                            "quoted=\"  kept blanks \"\n"
                            "half=\"open\n"
                            "nul=ab" +
                            QByteArray(1, '\0') +
                            "cd\n"
                            "long=" +
                            long300.toUtf8() +
                            "\n"
                            ";hidden=comment\n"
                            "first=1\n"
                            "first=2\n"
                            "[s]\n"
                            "later=section\n";
    const ProfileFile file(text);
    struct Case {
        const char *section, *key, *defaultValue;
        QString expected;
    };
    // A 300-character value reads back as only 254. A key written ";hidden" never matches, because
    // the whole line is a comment. A trailing blank is stripped from a default, so " " gives an
    // empty string, while " keep lead  " keeps its leading blank.
    const Case cases[] = {
        {"S", "blanks", "-", QStringLiteral("both ends")},
        {"S", "quoted", "-", QStringLiteral("  kept blanks ")},
        {"S", "half", "-", QStringLiteral("\"open")},
        {"S", "nul", "-", QStringLiteral("ab")},
        {"S", "long", "-", QString(254, QLatin1Char('x'))},
        {"S", "hidden", "dflt", QStringLiteral("dflt")},
        {"S", ";hidden", "dflt", QStringLiteral("dflt")},
        {"S", "first", "-", QStringLiteral("1")},
        {"S", "later", "none", QStringLiteral("none")}, // only the first section of a name counts
        {"Missing", "k", " ", QString()},               // a default loses its trailing blanks
        {"S", "missing", " keep lead  ", QStringLiteral(" keep lead")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(file.read(QLatin1String(c.section), QLatin1String(c.key), QLatin1String(c.defaultValue)), c.expected)
            << c.key;
}

// Writing cuts a value to 255 characters, one more than a read returns. Each line break in a value
// becomes two blanks, so "b=c" stays inside the value and never turns into a key of its own.
TEST(ProfileFileTest, WritesCutValuesAndKeepLinesWhole)
{
    ProfileFile file;
    file.write(QStringLiteral("S"), QStringLiteral("long"), QString(300, QLatin1Char('y')));
    file.write(QStringLiteral("S"), QStringLiteral("broken"), QStringLiteral("a\r\nb=c"));

    EXPECT_EQ(file.bytes(), "[S]\r\nlong=" + QByteArray(255, 'y') + "\r\nbroken=a  b=c\r\n");
    EXPECT_EQ(ProfileFile(file.bytes()).read(QStringLiteral("S"), QStringLiteral("b"), QStringLiteral("none")),
              QStringLiteral("none"));
}

TEST(ProfileFileTest, TextIsUtf8OrElseWindows1252)
{
    struct Case {
        QByteArray bytes;
        QString expected;
    };
    // The second case is not valid UTF-8, so its bytes are read as Windows-1252. A leading byte
    // order mark is skipped. Every case is also read back through bytes(), so a write keeps the
    // same text.
    const Case cases[] = {
        {"[S]\r\nt=Caf\xc3\xa9 \xe2\x82\xac\r\n", QStringLiteral(u"Café €")},
        {"[S]\r\nt=Caf\xe9 \x80\x96\r\n", QStringLiteral(u"Café €–")},
        {"\xef\xbb\xbf[S]\r\nt=bom\r\n", QStringLiteral("bom")},
    };
    for (const Case &c : cases) {
        const ProfileFile file(c.bytes);
        EXPECT_EQ(file.read(QStringLiteral("S"), QStringLiteral("t"), QString()), c.expected);
        EXPECT_EQ(ProfileFile(file.bytes()).read(QStringLiteral("S"), QStringLiteral("t"), QString()), c.expected);
    }
}

// A second atomic write replaces the first. Writing into a missing folder reports false, and
// reading a missing file gives a value that tests false.
TEST(ProfileFileTest, ReadsTheBytesLastWrittenOrNothingWhenMissing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.QLN"));
    ASSERT_TRUE(writeFileAtomically(path, "one"));
    ASSERT_TRUE(writeFileAtomically(path, "two"));
    EXPECT_EQ(ProfileFile::readFileBytes(path), QByteArray("two"));
    EXPECT_FALSE(writeFileAtomically(dir.filePath(QStringLiteral("no/such/folder/a.QLN")), "x"));
    EXPECT_FALSE(ProfileFile::readFileBytes(dir.filePath(QStringLiteral("missing"))));
}

} // namespace
} // namespace orv
