/*
 * Checks Settings, which keeps sections of named string values in an ini file. A Settings built on
 * a path reads that file and answers get, getInt, contains, all and sections from memory. It
 * writes changes back in one write when flushed, when the event loop next runs, or when it goes
 * out of scope. The fixture puts the file in a cfg folder inside a fresh temporary folder, so
 * tests can block that folder or lock it. The tests cover escaping, names that ignore case but
 * keep their first spelling and order, hand-edited files and line ends, failed writes that leave
 * the old file whole and are reported once, and the default path.
 */
#include "platform/Settings.h"
#include "platform/AtomicFile.h"
#include "platform/VbRuntime.h"
#include "support/EnvGuard.h"

#include "support/FileSizeLimit.h"
#include "support/LimitedChild.h"
#include "support/TestData.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace orv {
namespace {

class SettingsTest : public ::testing::Test {
  protected:
    QString path() const { return dir.filePath(QStringLiteral("cfg/settings.ini")); }
    QByteArray fileBytes() const { return test::fileContents(path()); }
    void writeFile(const QByteArray &bytes) const
    {
        // The fixture's path lies one folder below the temporary folder, so that folder must be
        // made before the file is opened.
        QDir().mkpath(QFileInfo(path()).absolutePath());
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir dir;
};

TEST_F(SettingsTest, AwkwardValuesAndNamesSurviveAReload)
{
    // Each value or name holds something an ini line would otherwise read as syntax: an = sign, a
    // leading ;, quotes, blanks at the ends, backslashes, line breaks, control characters
    // including a NUL, non-ASCII text, or brackets.
    const QList<Settings::Entry> entries = {
        {QStringLiteral("equals"), QStringLiteral("a=b=c")},
        {QStringLiteral("semicolon"), QStringLiteral("; not a comment")},
        {QStringLiteral("quotes"), QStringLiteral("\"quoted\" and \"")},
        {QStringLiteral("blanks"), QStringLiteral("  both ends  ")},
        {QStringLiteral("backslash"), QStringLiteral("C:\\Old\\Path\\")},
        {QStringLiteral("escapes"), QStringLiteral("\\n is not a line break")},
        {QStringLiteral("breaks"), QStringLiteral("one\ntwo\r\nthree\tfour")},
        {QStringLiteral("control"), QStringLiteral("bell\x07null") + QChar(0) + QStringLiteral("end")},
        {QStringLiteral("unicode"), QStringLiteral("Grüße ✓ \U0001F4BF")},
        {QStringLiteral("section"), QStringLiteral("[Other]")},
        {QStringLiteral("empty"), QString()},
        {QStringLiteral(" key = odd "), QStringLiteral("name with blanks and =")},
        {QStringLiteral("[key]"), QStringLiteral("bracketed name")},
    };
    // The section name holds a ] and quotes, so the section header must escape them as well.
    const QString section = QStringLiteral("Sec]tion \"x\"");
    {
        Settings s(path());
        for (const auto &[key, value] : entries)
            s.save(section, key, value);
        ASSERT_TRUE(s.flush());
    }
    Settings reloaded(path());
    EXPECT_EQ(reloaded.sections(), QStringList{section});
    // Every name and value must come back exactly, and in the order it was saved.
    EXPECT_EQ(reloaded.all(section), entries);
}

TEST_F(SettingsTest, NamesIgnoreCaseAndKeepFirstSpellingAndOrder)
{
    Settings s(path());
    s.save(QStringLiteral("CColors"), QStringLiteral("Zeta"), QStringLiteral("1"));
    s.save(QStringLiteral("CColors"), QStringLiteral("alpha"), QStringLiteral("2"));
    s.save(QStringLiteral("Other"), QStringLiteral("x"), QStringLiteral("3"));
    // ALPHA under CCOLORS replaces alpha's value in place: the entry keeps its spelling and its
    // second position.
    s.save(QStringLiteral("CCOLORS"), QStringLiteral("ALPHA"), QStringLiteral("changed"));
    s.save(QStringLiteral("ccolors"), QStringLiteral("Mid"), QStringLiteral("4"));
    ASSERT_TRUE(s.flush());

    Settings reloaded(path());
    const QList<Settings::Entry> expected = {{QStringLiteral("Zeta"), QStringLiteral("1")},
                                             {QStringLiteral("alpha"), QStringLiteral("changed")},
                                             {QStringLiteral("Mid"), QStringLiteral("4")}};
    EXPECT_EQ(reloaded.all(QStringLiteral("cColors")), expected);
    // Sections come in the order they were first saved, spelt as first written.
    EXPECT_EQ(reloaded.sections(), (QStringList{QStringLiteral("CColors"), QStringLiteral("Other")}));
    EXPECT_EQ(reloaded.get(QStringLiteral("OTHER"), QStringLiteral("X")), QStringLiteral("3"));
    EXPECT_TRUE(reloaded.contains(QStringLiteral("other"), QStringLiteral("x")));
    EXPECT_EQ(reloaded.get(QStringLiteral("Other"), QStringLiteral("missing"), QStringLiteral("dflt")),
              QStringLiteral("dflt"));
    EXPECT_EQ(reloaded.get(QStringLiteral("Missing"), QStringLiteral("x"), QStringLiteral("dflt")),
              QStringLiteral("dflt"));
}

// The index that finds names fast must follow removals of keys and sections.
TEST_F(SettingsTest, NamesAreFoundAfterRemovalsBeforeThem)
{
    Settings s(path());
    for (const char *section : {"First", "Second", "Third"})
        for (const char *key : {"a", "b", "c"})
            s.save(QLatin1String(section), QLatin1String(key), QLatin1String(section) + QLatin1String(key));
    // Dropping Third's first key and the whole First section moves what follows them. The checks
    // below show the name index still finds Second's and Third's keys.
    s.remove(QStringLiteral("THIRD"), QStringLiteral("A"));
    s.removeSection(QStringLiteral("first"));
    s.save(QStringLiteral("third"), QStringLiteral("C"), QStringLiteral("changed"));

    EXPECT_EQ(s.sections(), (QStringList{QStringLiteral("Second"), QStringLiteral("Third")}));
    EXPECT_EQ(s.get(QStringLiteral("Second"), QStringLiteral("B")), QStringLiteral("Secondb"));
    const QList<Settings::Entry> third = {{QStringLiteral("b"), QStringLiteral("Thirdb")},
                                          {QStringLiteral("c"), QStringLiteral("changed")}};
    EXPECT_EQ(s.all(QStringLiteral("Third")), third);
    ASSERT_TRUE(s.flush());
    EXPECT_EQ(Settings(path()).all(QStringLiteral("third")), third);
}

TEST_F(SettingsTest, GetIntTakesOnlyWholeNumbers)
{
    struct Case {
        const char *text;
        int expected;
    };
    // Blanks around the number and a leading sign are accepted. Trailing text, decimals, &H
    // notation, inner blanks, a value beyond int such as 99999999999, or words all give the
    // default -1. The lowest int is spelt -2147483647 - 1 because the literal 2147483648 does not
    // fit in an int.
    const Case cases[] = {{"42", 42},    {"  -7 ", -7},       {"+3", 3},    {"0", 0},
                          {"12abc", -1}, {"1.5", -1},         {"", -1},     {"&H10", -1},
                          {"1 2", -1},   {"99999999999", -1}, {"True", -1}, {"-2147483648", -2147483647 - 1}};
    Settings s(path());
    for (const Case &c : cases) {
        s.save(QStringLiteral("N"), QStringLiteral("k"), QString::fromUtf8(c.text));
        EXPECT_EQ(s.getInt(QStringLiteral("N"), QStringLiteral("k"), -1), c.expected) << c.text;
    }
    EXPECT_EQ(s.getInt(QStringLiteral("N"), QStringLiteral("absent"), 9), 9);
}

TEST_F(SettingsTest, RemovingKeysAndSectionsIsPersisted)
{
    {
        // There is no flush in this block, so the removals reach the file only when s is
        // destroyed.
        Settings s(path());
        s.save(QStringLiteral("A"), QStringLiteral("k1"), QStringLiteral("1"));
        s.save(QStringLiteral("A"), QStringLiteral("k2"), QStringLiteral("2"));
        s.save(QStringLiteral("B"), QStringLiteral("k"), QStringLiteral("3"));
        s.save(QStringLiteral("C"), QStringLiteral("k"), QStringLiteral("4"));
        s.remove(QStringLiteral("a"), QStringLiteral("K1"));
        s.remove(QStringLiteral("B"), QStringLiteral("k"));
        s.removeSection(QStringLiteral("c"));
    }
    Settings reloaded(path());
    EXPECT_EQ(reloaded.sections(), QStringList{QStringLiteral("A")});
    EXPECT_EQ(reloaded.all(QStringLiteral("A")), (QList<Settings::Entry>{{QStringLiteral("k2"), QStringLiteral("2")}}));
    // B lost its only key, so it is no longer a section either.
    EXPECT_TRUE(reloaded.all(QStringLiteral("B")).isEmpty());
}

TEST_F(SettingsTest, ReadsAHandEditedFile)
{
    // The file opens with a UTF-8 byte order mark and ends its lines with CR LF. It holds a
    // comment, a key before any section, a padded key and value, a quoted value with its blanks,
    // an unclosed quote, a line without =, a section with no keys, and a second [main] spelt in
    // lower case.
    writeFile("\xEF\xBB\xBF; written by hand\r\n"
              "stray=before any section\r\n"
              "[Main]\r\n"
              "  plain = bare value  \r\n"
              "quoted=\"  kept  \"\r\n"
              "broken=\"never closed\r\n"
              "no equals sign\r\n"
              "[Other]\r\n"
              "x=1\r\n"
              "[Empty]\r\n"
              "[main]\r\n"
              "PLAIN=later wins\r\n");
    Settings s(path());
    // Empty has no keys, so it is no section, and the lowercase [main] joins Main.
    EXPECT_EQ(s.sections(), (QStringList{QStringLiteral("Main"), QStringLiteral("Other")}));
    // The stray key, the unclosed quote and the line without = are dropped. plain takes its later
    // value but keeps its first spelling and position.
    const QList<Settings::Entry> expected = {{QStringLiteral("plain"), QStringLiteral("later wins")},
                                             {QStringLiteral("quoted"), QStringLiteral("  kept  ")}};
    EXPECT_EQ(s.all(QStringLiteral("Main")), expected);
}

// A file edited on another system ends its lines its own way: each way ends
// a line, and every key and section is kept through a write.
TEST_F(SettingsTest, EveryLineEndEndsALine)
{
    const char *lines[] = {"[CColors]", "sTips=\"0\"", "Pres=\"7\"", "", "[Keepsake]", "Kept=\"yes\""};
    struct Case {
        const char *name;
        std::function<QByteArray(qsizetype line)> end;
    };
    const Case cases[] = {
        {"LF", [](qsizetype) { return QByteArray("\n"); }},
        {"CR LF", [](qsizetype) { return QByteArray("\r\n"); }},
        {"CR", [](qsizetype) { return QByteArray("\r"); }},
        {"mixed",
         [](qsizetype line) {
             // Lines end CR, LF, CR LF in turn. Pres="7" ends with CR LF and the empty line after
             // it with a lone CR, so CR LF CR must count as exactly two line ends.
             return QList<QByteArray>{"\r", "\n", "\r\n"}[line % 3];
         }},
    };
    // The saved key goes after the two keys read from the file.
    const QList<Settings::Entry> colors = {{QStringLiteral("sTips"), QStringLiteral("0")},
                                           {QStringLiteral("Pres"), QStringLiteral("7")},
                                           {QStringLiteral("added"), QStringLiteral("1")}};
    const QList<Settings::Entry> keepsake = {{QStringLiteral("Kept"), QStringLiteral("yes")}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray file;
        for (qsizetype i = 0; i < qsizetype(std::size(lines)); ++i)
            file += lines[i] + c.end(i);
        writeFile(file);
        {
            Settings s(path());
            EXPECT_EQ(s.sections(), (QStringList{QStringLiteral("CColors"), QStringLiteral("Keepsake")}));
            s.save(QStringLiteral("CColors"), QStringLiteral("added"), QStringLiteral("1"));
            EXPECT_EQ(s.all(QStringLiteral("CColors")), colors);
            ASSERT_TRUE(s.flush());
        }
        Settings reloaded(path());
        EXPECT_EQ(reloaded.all(QStringLiteral("CColors")), colors);
        EXPECT_EQ(reloaded.all(QStringLiteral("Keepsake")), keepsake);
    }
}

// A section's keys are read when it is first asked for: a section spread over
// the file, one without keys and one behind a non-ASCII blank read the same
// whichever is asked for first, and one without keys is no section.
TEST_F(SettingsTest, SectionsReadTheSameWhicheverIsAskedForFirst)
{
    const QString a = QStringLiteral("A"), empty = QStringLiteral("Empty");
    struct Case {
        const char *name;
        std::function<void(Settings &)> act;
        QByteArray written; // empty when nothing is written
    };
    // The bytes a write gives for B and C: values in quotes, and a blank line after each section.
    const QByteArray rest = "[B]\nk=\"2\"\n\n[C]\nk=\"4\"\n\n";
    const Case cases[] = {
        {"key into a spread section",
         [&](Settings &s) { s.save(QStringLiteral("a"), QStringLiteral("n"), QStringLiteral("5")); },
         "[A]\nk=\"1\"\nj=\"3\"\nn=\"5\"\n\n" + rest},
        {"key into the section without keys goes last",
         [&](Settings &s) {
             EXPECT_EQ(s.get(QStringLiteral("c"), QStringLiteral("K")), QStringLiteral("4"));
             EXPECT_FALSE(s.contains(empty, QStringLiteral("x")));
             s.save(empty, QStringLiteral("x"), QStringLiteral("1"));
         },
         "[A]\nk=\"1\"\nj=\"3\"\n\n" + rest + "[Empty]\nx=\"1\"\n\n"},
        {"removing the section without keys changes nothing", [&](Settings &s) { s.removeSection(empty); }, {}},
        {"sections",
         [&](Settings &s) {
             EXPECT_EQ(s.all(a).size(), 2);
             EXPECT_EQ(s.sections(), (QStringList{a, QStringLiteral("B"), QStringLiteral("C")}));
         },
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A is spread over [A] and [a], Empty has no keys, and [C] follows a no-break space, which
        // is C2 A0 in UTF-8.
        const QByteArray file = "[A]\nk=1\n[Empty]\n[B]\nk=2\n[a]\nj=3\n\xC2\xA0[C]\nk=4\n";
        writeFile(file);
        {
            Settings s(path());
            c.act(s);
            EXPECT_TRUE(s.flush());
            // Reads alone, or removing a section with no keys, leave nothing to write. fileWrites
            // stays 0 and the file keeps its bytes, unquoted values included.
            EXPECT_EQ(s.fileWrites(), c.written.isEmpty() ? 0 : 1);
        }
        EXPECT_EQ(fileBytes(), c.written.isEmpty() ? file : c.written);
    }
}

// The program writes keys in runs (sixty at exit): a run writes the file
// once, when control returns to the event loop.
TEST_F(SettingsTest, ARunOfWritesWritesTheFileOnce)
{
    Settings s(path());
    for (int i = 0; i < 60; ++i)
        s.save(QStringLiteral("CColors"), QStringLiteral("k%1").arg(i), QString::number(i));
    s.remove(QStringLiteral("CColors"), QStringLiteral("k0"));
    EXPECT_EQ(s.fileWrites(), 0);

    // qWaitFor runs the event loop until the single write happens. The processEvents after it
    // shows that no second write follows.
    EXPECT_TRUE(QTest::qWaitFor([&] { return s.fileWrites() == 1; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(s.fileWrites(), 1);
    EXPECT_EQ(Settings(path()).all(QStringLiteral("CColors")), s.all(QStringLiteral("CColors")));
    // 60 keys were saved and k0 was removed, which leaves 59.
    EXPECT_EQ(s.all(QStringLiteral("CColors")).size(), 59);
}

// The program may end before control returns to the event loop.
TEST_F(SettingsTest, NothingIsLostWhenTheProgramEndsRightAfterAWrite)
{
    struct Case {
        const char *what;
        std::function<void(Settings &)> change;
        QList<Settings::Entry> expected;
    };
    const Settings::Entry kept{QStringLiteral("kept"), QStringLiteral("1")};
    const Case cases[] = {
        {"save",
         [](Settings &s) { s.save(QStringLiteral("A"), QStringLiteral("new"), QStringLiteral("2")); },
         {kept, {QStringLiteral("gone"), QStringLiteral("x")}, {QStringLiteral("new"), QStringLiteral("2")}}},
        {"remove", [](Settings &s) { s.remove(QStringLiteral("A"), QStringLiteral("gone")); }, {kept}},
        {"remove section", [](Settings &s) { s.removeSection(QStringLiteral("A")); }, {}},
    };
    for (const Case &c : cases) {
        writeFile("[A]\nkept=1\ngone=x\n");
        {
            Settings s(path());
            // s is destroyed right after the change, with no flush and no pass of the event loop.
            c.change(s);
        }
        EXPECT_EQ(Settings(path()).all(QStringLiteral("A")), c.expected) << c.what;
    }
}

TEST_F(SettingsTest, FailedWriteIsReportedAndKeepsTheValueInMemory)
{
    // A file where the folder should be: the folder cannot be made, as root too.
    QFile blocker(dir.filePath(QStringLiteral("cfg")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Settings s(path());
    s.save(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("v"));
    // The failed flush is also recorded, so lastWriteSucceeded gives false as well.
    EXPECT_FALSE(s.flush());
    EXPECT_FALSE(s.lastWriteSucceeded());
    EXPECT_EQ(s.get(QStringLiteral("A"), QStringLiteral("k")), QStringLiteral("v"));

    // Saving the same value again retries the write once the folder can be made.
    ASSERT_TRUE(blocker.remove());
    s.save(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("v"));
    EXPECT_TRUE(s.flush());
    EXPECT_TRUE(s.lastWriteSucceeded());
    EXPECT_EQ(Settings(path()).get(QStringLiteral("A"), QStringLiteral("k")), QStringLiteral("v"));
}

// A folder that takes no new file must not cost the old file. The plain
// user the store runs as may write the file but not its folder (root may
// write any).
TEST_F(SettingsTest, NoNewFileBesideTheOldOneLeavesItWholeAndIsReported)
{
    {
        Settings s(path());
        s.save(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("old"));
        ASSERT_TRUE(s.flush());
    }
    const QByteArray before = fileBytes();
    const QByteArray folder = QFile::encodeName(QFileInfo(path()).absolutePath());
    // A read-only folder can take no new file beside settings.ini, so the write must fail while
    // the old bytes stay.
    ASSERT_EQ(::chmod(folder.constData(), 0555), 0);
    if (::geteuid() == 0) {
        // Under root the child runs as the plain user. It must be able to pass into the temporary
        // folder and own the file, so that only the folder is out of its reach.
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
        ASSERT_EQ(::chown(QFile::encodeName(path()).constData(), test::kPlainUser, test::kPlainUser), 0);
    }
    const auto ok = test::runInLimitedChild({.plainUser = true}, [&] {
        Settings s(path());
        s.save(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("new"));
        return s.flush();
    });
    ::chmod(folder.constData(), 0755);
    EXPECT_EQ(ok, false);
    EXPECT_EQ(fileBytes(), before);
}

// A name as long as the folder allows is no obstacle: the temporary file's
// name beside it is cut to fit.
TEST_F(SettingsTest, AFileOfTheLongestNameIsReplaced)
{
    // The file's name is exactly the longest the file system takes, so any temporary name longer
    // than it would be refused.
    const long nameMax = pathconf(QFile::encodeName(dir.path()).constData(), _PC_NAME_MAX);
    ASSERT_GT(nameMax, 0);
    const QString longPath = dir.filePath(QString(int(nameMax), QLatin1Char('s')));
    // The second pass must replace the file that the first pass made.
    for (const char *value : {"old", "new"}) {
        Settings s(longPath);
        s.save(QStringLiteral("A"), QStringLiteral("k"), QLatin1String(value));
        ASSERT_TRUE(s.flush()) << value;
    }
    EXPECT_EQ(Settings(longPath).get(QStringLiteral("A"), QStringLiteral("k")), QStringLiteral("new"));
}

// On a nearly full disk a cut-off file must not replace the good one, and the
// caller hears of it.
TEST_F(SettingsTest, FullDiskLeavesTheOldFileWholeAndIsReported)
{
    {
        Settings s(path());
        s.save(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("old"));
    }
    const QByteArray before = fileBytes();
    // Under the 8192-byte limit, the 30000-character value cannot be written whole.
    const auto ok = test::runWithFileSizeLimit(8192, [&] {
        Settings s(path());
        s.save(QStringLiteral("B"), QStringLiteral("big"), QString(30000, QLatin1Char('x')));
        return s.flush();
    });
    EXPECT_EQ(ok, false);
    EXPECT_EQ(fileBytes(), before);
}

// Every change after a failed write tries the write again: the report hears
// of the first failure of such a row, with the file and the reason, and of
// a failure again only after a write succeeded in between.
TEST_F(SettingsTest, AFailedWriteIsReportedOnceForARowOfFailures)
{
    QList<std::pair<QString, int>> reports;
    // The lambda captures the local list, so the report is reset to none before the test returns.
    setStoreWriteFailureReport([&](const QString &file, const FileWriteFailure &why) {
        reports.append({file, why.number});
    });
    Settings s(path());
    const auto writeOnAFullDisk = [&](const QString &value) {
        // The limit holds only while fullDisk lives, so a flush outside this lambda is not
        // limited.
        const test::FileSizeLimit fullDisk(8192);
        s.save(QStringLiteral("A"), QStringLiteral("big"), value + QString(30000, QLatin1Char('x')));
        return s.flush();
    };
    EXPECT_FALSE(writeOnAFullDisk(QStringLiteral("1")));
    EXPECT_FALSE(writeOnAFullDisk(QStringLiteral("2")));
    // The second failure in a row added no report: the list holds one entry, this path with
    // DiskFull.
    EXPECT_EQ(reports, (QList<std::pair<QString, int>>{{path(), vb::DiskFull}}));
    // Outside the limit this flush succeeds and ends the row, so the next failure is reported
    // again.
    EXPECT_TRUE(s.flush());
    EXPECT_FALSE(writeOnAFullDisk(QStringLiteral("3")));
    EXPECT_EQ(reports.size(), 2);
    setStoreWriteFailureReport({});
    EXPECT_TRUE(s.flush());
}

TEST(SettingsPath, DefaultFollowsTheEnvironment)
{
    test::EnvGuard own("ORVANTA_SETTINGS");
    test::EnvGuard xdg("XDG_CONFIG_HOME");
    qputenv("ORVANTA_SETTINGS", "/tmp/x/own.ini");
    qputenv("XDG_CONFIG_HOME", "/xdg/config");
    // ORVANTA_SETTINGS wins. Without it, the file is Orvanta/settings.ini under XDG_CONFIG_HOME,
    // and without that, under ~/.config.
    EXPECT_EQ(Settings::defaultFilePath(), QStringLiteral("/tmp/x/own.ini"));
    qunsetenv("ORVANTA_SETTINGS");
    EXPECT_EQ(Settings::defaultFilePath(), QStringLiteral("/xdg/config/Orvanta/settings.ini"));
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(Settings::defaultFilePath(), QDir::homePath() + QStringLiteral("/.config/Orvanta/settings.ini"));
}

} // namespace
} // namespace orv
