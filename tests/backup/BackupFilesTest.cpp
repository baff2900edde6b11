/*
 * Checks how the settings backup files are written and read back. Each section writer turns the
 * store into quoted lines in the program folder and adds each line to a running count. The readers
 * take files from a backup folder and build a set of restored settings, which is then written in
 * one go. The catalogue parsed from kCatalogueLines gives the defaults in CColors.ovrbu's line
 * order, and quotedLines builds the exact bytes to compare against. staged reads what a writer
 * left, while putBackupFile plants bytes for the readers to find.
 */
#include "backup/BackupReaders.h"
#include "backup/BackupWriters.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "platform/VbRuntime.h"
#include "support/PlatformFixture.h"
#include "support/TestData.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace orv {
namespace {

// The catalogue of CColors.ovrbu line by line: key=default, "ANIM/" before a
// key of that section, "-" for a reserved line, <folder> for the program folder.
constexpr char kCatalogueLines[] = R"(
    CC1=16777215 CC2=16777215 CC3=16777215 CC4=16777215 -
    - CkNoDLTE=1 FN=Arial FNB=True FNI=False
    FSZ=14 HBT=0 ICS=0 ICSV=0 Lopt1=True
    Lopt2=False NPFA=1 Pres=15 PSECount=10 PTFC0=0
    PTFC1=0 PTFC2=0 PTFSZ=24 PTPSZ=0 Pwcbc=15
    Pwcbrc=6 Pwcfc=4 sec0=True sec1=False sec2=False
    SOP1=0 SOP2=0 SOP3=0 SPm=0 TFMT=10
    VTPSZ=1 Zmpwr=1 pName=CasProj gName=Fav rName=Rings
    iName=Icnlst pLName=Cuspal ANIM/aniWw=1 ANIM/aniWb=1 ANIM/aniLp=1
    sTips=1 ECMmb=0 fbTogs=0 fFC=0 fBC=12632256
    PreclenFP=1 PreclenNiF=1 buOSS=0 buOPD=0 buFL=1
    buGL=1 buRL=1 buILF=0 buISF=0 buCPF=0
    buPLF=0 - evtsnds=1 dfColPal=<folder>/Palettes/Stdpal.ovcp dfCPbor=0
    dfCPdrg=0 RFbut=True IncLmt=32000 sTipsD=1 sNTip=0
    Exprt=0 exName=Ex_Proj PEC0=0 PEC1=1 PEC2=0
    PEC3=0 PEC4=0 PEC5=0 PEC6=0 PEC7=0
    PEC8=0 PEC9=0 PEC10=0 PEC11=0 dfHlpF=<folder>/Help/index.html
    ForceDepRes=0 CasPre=1 tName=Template tmpM=1 zCI=1
    zII=1 Strmr=6 sGrips=4 cGrips=2 BDr=1
    BdrOT=0 BdrDTDP=0 BdrFSCS=0 DNTE=0 HNTP=0
    Udtr1= Udtr2= Udtr3= Udtr4=60 Udtr5=1
    Udtr6=0 buPic=0 buTem=0 ISL1=Arial ISL2=0
    ISL3=0 ISL4=0 ISL5=8 ISL6=0 ISL7=16777215
    ISL8=1 ISL9=1 ISL10=100 ISL11=0 ISL12=0
    ISL13=101 funws=0 funwsrs=0 bBusy=False bBOvRd=False
)";

// One line of the CColors backup: the settings section and key it comes from, and the value an
// empty store writes there. A reserved line has all three fields empty, so it still holds its
// place in the order.
struct CatalogueEntry {
    QString section; // empty on a reserved line
    QString key;
    QString defaultValue;
};

// Splits the catalogue on any run of whitespace, so its line breaks only ease reading; each word
// becomes one entry in file order. For example, ANIM/aniWw=1 gives section ANIM, key aniWw and
// default 1, while dfHlpF=<folder>/Help/index.html gives section CColors with folder put in place
// of <folder>.
QList<CatalogueEntry> catalogue(const QString &folder)
{
    QList<CatalogueEntry> entries;
    for (const QString &word :
         QString::fromLatin1(kCatalogueLines).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        // A reserved line is kept as an empty entry, so each later entry's index still matches its
        // line in the backup file, counted from zero.
        if (word == QLatin1String("-")) {
            entries.append(CatalogueEntry{});
            continue;
        }
        // The key is the text before the first '=', so Udtr1= gives key Udtr1 with an empty
        // default; the default is everything after that first '='.
        QString key = word.section(QLatin1Char('='), 0, 0);
        QString section = QStringLiteral("CColors");
        if (key.startsWith(QLatin1String("ANIM/"))) {
            section = QStringLiteral("ANIM");
            // Drops the five characters of "ANIM/", leaving the key as it is stored in its own
            // section.
            key = key.mid(5);
        }
        entries.append({section, key, word.section(QLatin1Char('='), 1).replace(QLatin1String("<folder>"), folder)});
    }
    return entries;
}

// Builds the bytes a backup file holds for these values: each value UTF-8 encoded between double
// quotes and ended by CR LF. An empty list gives empty bytes.
QByteArray quotedLines(const QStringList &values)
{
    QByteArray bytes;
    for (const QString &value : values)
        bytes += '"' + value.toUtf8() + "\"\r\n";
    return bytes;
}

class BackupFilesTest : public test::PlatformFixture {
  protected:
    // A missing or unopenable file reads as the marker <missing>, so a failed comparison shows
    // that marker rather than matching empty bytes.
    QByteArray staged(const QString &name) const
    {
        QFile file(programPath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Writes a file into the backup folder of the test.
    QString backupFolder() const { return tempPath(QStringLiteral("OrvantaBackUp")); }
    // Writes the bytes under the test's backup folder, where the readers look.
    void putBackupFile(const QString &name, const QByteArray &bytes) const
    {
        writeFile(backupFolder() + QLatin1Char('/') + name, bytes);
    }

    // Runs every section writer in a fixed order, each adding the lines it wrote to count. A false
    // result from a writer means it succeeded.
    void writeAllSections(qint64 &count)
    {
        ASSERT_FALSE(WriteCColorsBackup(count));
        for (const char *section : {"CCF", "CCRM", "CCRMs"})
            ASSERT_FALSE(WriteNumberedSectionBackup(QLatin1String(section), count));
        ASSERT_FALSE(WriteCCurBackup(count));
        ASSERT_FALSE(WriteQLNFtsBackup(count));
        ASSERT_FALSE(WritePboardBackup(count));
    }
};

// With nothing saved, each writer falls back to its defaults. CColors gives the 125 catalogue
// values; CCF, CCRM and CCRMs give one empty line each; CCur gives three lines, QLNFts one and
// Pboard twelve. The count is 125 + 1 + 1 + 1 + 3 + 1 + 12 = 144.
TEST_F(BackupFilesTest, EmptyStoreBacksUpEveryDefault)
{
    qint64 count = 0;
    writeAllSections(count);
    QStringList defaults;
    for (const CatalogueEntry &entry : catalogue(programFolder().root()))
        defaults.append(entry.defaultValue);
    ASSERT_EQ(defaults.size(), 125);
    EXPECT_EQ(staged(QStringLiteral("CColors.ovrbu")), quotedLines(defaults));
    EXPECT_EQ(staged(QStringLiteral("CCF.ovrbu")), QByteArray("\"\"\r\n"));
    EXPECT_EQ(staged(QStringLiteral("CCRM.ovrbu")), QByteArray("\"\"\r\n"));
    EXPECT_EQ(staged(QStringLiteral("CCur.ovrbu")), QByteArray("\"307\"\r\n\"311\"\r\n\"301\"\r\n"));
    EXPECT_EQ(staged(QStringLiteral("QLNFts.ovrbu")), QByteArray("\"0\"\r\n"));
    EXPECT_EQ(staged(QStringLiteral("Pboard.ovrbu")),
              quotedLines(QString::fromLatin1("13 13 10 12 0 13 6 3 3 0 3 0").split(QLatin1Char(' '))));
    EXPECT_EQ(count, 125 + 1 + 1 + 1 + 3 + 1 + 12);
}

// Saving 27 CCF keys makes the sections count 125 + 27 + 1 + 1 + 3 + 1 + 12 = 170. With every
// category chosen, the three list files fontlst, GrdFav and Rings add 3, giving the 173 that also
// closes the manifest.
TEST_F(BackupFilesTest, ManifestNamesEveryChosenCategoryAndCountsTheListFiles)
{
    for (int i = 0; i < 27; ++i)
        settings().save(QStringLiteral("CCF"), QString::number(i), QString::number(i * 1000));
    qint64 count = 0;
    writeAllSections(count);
    BackupCategories all;
    all.fill(true);
    ASSERT_FALSE(WriteBackupManifest(all, count));
    EXPECT_EQ(count, 173);
    EXPECT_EQ(staged(QStringLiteral("OrvantaBup.ovrbf")),
              quotedLines({"CColors.ovrbu", "CCF.ovrbu", "CCRM.ovrbu", "CCRMs.ovrbu", "CCur.ovrbu", "QLNFts.ovrbu",
                           "Pboard.ovrbu", "fontlst.ovfts", "GrdFav.ovgfl", "Rings.ovrfl", "Iconlsts", "Duvuzivudi",
                           "CaseProjects", "Palettes", "Anicon", "Pictures", "Templates", "173"}));

    // some{} starts all false. Indices 1, 4 and 7 pick fontlst.ovfts, Iconlsts and Palettes, as
    // the expected tail shows. Only the first of these is a list file, so the count goes from 10
    // to 11.
    BackupCategories some{};
    some[1] = some[4] = some[7] = true;
    count = 10;
    ASSERT_FALSE(WriteBackupManifest(some, count));
    EXPECT_EQ(count, 11) << "only the list file adds to the count";
    EXPECT_TRUE(staged(QStringLiteral("OrvantaBup.ovrbf"))
                    .endsWith("\"Pboard.ovrbu\"\r\n\"fontlst.ovfts\"\r\n\"Iconlsts\"\r\n\"Palettes\"\r\n\"11\"\r\n"));
}

// Saves a distinct value with quotes and commas under every catalogue key, writes all sections,
// copies the .ovrbu files into the backup folder and empties the store. It then checks that
// reading alone changes nothing and that writing the restored set brings every entry back.
TEST_F(BackupFilesTest, EverySectionComesBackAsWritten)
{
    const QList<CatalogueEntry> entries = catalogue(programFolder().root());
    for (qsizetype i = 0; i < entries.size(); ++i)
        if (!entries[i].key.isEmpty())
            settings().save(entries[i].section, entries[i].key, QStringLiteral("v%1, with \"quotes\", commas").arg(i));
    // The help path names a file that exists, because the restore keeps dfHlpF only when it points
    // at an existing file, as the next test shows.
    settings().save(QStringLiteral("CColors"), QStringLiteral("dfHlpF"), writeFile(tempPath("help.chm"), "x"));
    // The popup values hold a comma and quotes, to show that the line format carries them through
    // unchanged.
    const QStringList popup = {"1Reserved", "a,b", "say \"hi\""};
    for (qsizetype i = 0; i < popup.size(); ++i)
        settings().save(QStringLiteral("CCRMs"), QString::number(i), popup[i]);
    settings().save(QStringLiteral("CCur"), QStringLiteral("SDCur"), QStringLiteral("999"));
    settings().save(QStringLiteral("Pboard"), QStringLiteral("Zpbr12"), QStringLiteral("7"));
    settings().save(QStringLiteral("QLNFts"), QStringLiteral("0"), QStringLiteral("42"));

    qint64 count = 0;
    writeAllSections(count);
    QDir().mkpath(backupFolder());
    for (const QString &name : QDir(programFolder().root()).entryList({"*.ovrbu"}))
        ASSERT_TRUE(QFile::copy(programPath(name), backupFolder() + QLatin1Char('/') + name));
    // A snapshot of every stored entry as section/key=value, taken before the store is emptied so
    // the restore can be compared against it.
    QStringList saved;
    for (const QString &section : settings().sections())
        for (const auto &[key, value] : settings().all(section))
            saved.append(section + QLatin1Char('/') + key + QLatin1Char('=') + value);
    for (const QString &section : settings().sections())
        settings().removeSection(section);

    int lines = 0;
    QStringList files;
    // The first callback records each file in the order the reader opens it; the second is stepped
    // once for each value line.
    const BackupSettingsRead read = readBackupSettings(
        backupFolder(), [&](const QString &file) { files << file; }, [&] { ++lines; });
    ASSERT_TRUE(std::holds_alternative<RestoredSettings>(read));
    EXPECT_EQ(lines, count) << "the restore steps the bar once per value the backup counted";
    EXPECT_EQ(files, (QStringList{"CColors.ovrbu", "CCur.ovrbu", "QLNFts.ovrbu", "Pboard.ovrbu", "CCRMs.ovrbu",
                                  "CCRM.ovrbu", "CCF.ovrbu"}));
    EXPECT_TRUE(settings().sections().isEmpty()) << "reading changes no setting";
    // fileWrites counts writes of the settings file; applying the whole restore must add exactly
    // one.
    const qsizetype writes = settings().fileWrites();
    ASSERT_TRUE(writeRestoredSettings(std::get<RestoredSettings>(read)));
    EXPECT_EQ(settings().fileWrites(), writes + 1) << "one write of the settings file for the whole restore";

    // Rebuilds each snapshot entry from the restored store. Splitting at the first '/' and then at
    // the first '=' leaves any '/' or '=' inside a value intact.
    for (const QString &entry : saved) {
        const QString section = entry.section(QLatin1Char('/'), 0, 0);
        const QString key = entry.section(QLatin1Char('/'), 1).section(QLatin1Char('='), 0, 0);
        EXPECT_EQ(section + QLatin1Char('/') + key + QLatin1Char('=') + settings().get(section, key), entry);
    }
    // The empty popup groups come back as one empty key "0".
    EXPECT_TRUE(settings().contains(QStringLiteral("CCRM"), QStringLiteral("0")));
}

// Plants 126 lines. Indices 8 and 9 are FNB and FNI in catalogue order, index 84 is dfHlpF, and
// index 44 is aniLp under ANIM. Blanks around True and False are trimmed. A help path that does
// not exist falls back to the program folder's Help/index.html. The extra 126th line is still
// stepped by the callback.
TEST_F(BackupFilesTest, RestoreTrimsTheLabelStylesAndTakesOnlyAHelpFileThatExists)
{
    QStringList values(125, QStringLiteral("x"));
    values[8] = QStringLiteral(" True ");
    values[9] = QStringLiteral("\tFalse  ");
    values[84] = tempPath(QStringLiteral("gone.chm"));
    values.append(QStringLiteral("beyond the table"));
    putBackupFile(QStringLiteral("CColors.ovrbu"), quotedLines(values));
    int lines = 0;
    const auto restoreCColors = [this](const BackupLineRead &lineRead = {}) {
        const BackupSettingsRead read = readCColorsBackup(backupFolder(), lineRead);
        ASSERT_TRUE(std::holds_alternative<RestoredSettings>(read));
        ASSERT_TRUE(writeRestoredSettings(std::get<RestoredSettings>(read)));
    };
    restoreCColors([&] { ++lines; });
    EXPECT_EQ(lines, 126);
    EXPECT_EQ(settings().get("CColors", "FNB"), "True");
    EXPECT_EQ(settings().get("CColors", "FNI"), "False");
    EXPECT_EQ(settings().get("CColors", "dfHlpF"), programPath(QStringLiteral("Help/index.html")));
    EXPECT_EQ(settings().get("ANIM", "aniLp"), "x");
    EXPECT_FALSE(settings().contains("CColors", "aniLp"));

    // A folder is no help file either.
    values[84] = tempPath();
    putBackupFile(QStringLiteral("CColors.ovrbu"), quotedLines(values));
    restoreCColors();
    EXPECT_EQ(settings().get("CColors", "dfHlpF"), programPath(QStringLiteral("Help/index.html")));
}

// A CR LF and a lone LF each become one space, so the value stays on one line: "one two three".
TEST_F(BackupFilesTest, ALineBreakInAValueIsWrittenAsABlank)
{
    settings().save(QStringLiteral("CCF"), QStringLiteral("0"), QStringLiteral("one\r\ntwo\nthree"));
    qint64 count = 0;
    ASSERT_FALSE(WriteNumberedSectionBackup(QStringLiteral("CCF"), count));
    EXPECT_EQ(staged(QStringLiteral("CCF.ovrbu")), QByteArray("\"one two three\"\r\n"));
}

// Every malformed file must give a BackupFileError with a description and step the callback zero
// times, so a bad file is refused before any line is reported.
TEST_F(BackupFilesTest, AFileThatIsNoBackupIsReported)
{
    struct Case {
        const char *what;
        QByteArray bytes;
        int number;
    };
    // 1001 well-formed lines, which the reader refuses, so its line limit is below 1001.
    QByteArray tooMany;
    for (int i = 0; i < 1001; ++i)
        tooMany += "\"1\"\r\n";
    const Case cases[] = {
        {"binary",
         QByteArray("\x7f"
                    "ELF\x02\x01\x01\0\0\0",
                    10),
         vb::TypeMismatch},
        {"an unquoted line after good ones", "\"1\"\r\n\"2\"\r\nthree\r\n", vb::TypeMismatch},
        {"an unclosed quote", "\"1\r\n", vb::TypeMismatch},
        {"a control character",
         "\"a\x01"
         "b\"\r\n",
         vb::TypeMismatch},
        {"too many lines", tooMany, vb::TypeMismatch},
        {"too large", QByteArray(2 << 20, 'a'), vb::TypeMismatch},
    };
    for (const Case &c : cases) {
        putBackupFile(QStringLiteral("CCF.ovrbu"), c.bytes);
        int lines = 0;
        const BackupSettingsRead read =
            readNumberedSectionBackup(backupFolder(), QStringLiteral("CCF"), [&] { ++lines; });
        const auto *failure = std::get_if<BackupFileError>(&read);
        ASSERT_TRUE(failure) << c.what;
        EXPECT_EQ(failure->number, c.number) << c.what;
        EXPECT_FALSE(failure->description.isEmpty()) << c.what;
        EXPECT_EQ(lines, 0) << c.what;
    }
    // A backup folder that does not exist gives FileNotFound rather than TypeMismatch.
    const BackupSettingsRead missing = readCCurBackup(tempPath(QStringLiteral("nowhere")));
    ASSERT_TRUE(std::holds_alternative<BackupFileError>(missing));
    EXPECT_EQ(std::get<BackupFileError>(missing).number, vb::FileNotFound);
}

// The fuzzing of the reader starts from these, so each must be a good file.
TEST(BackupFileSamples, EverySampleReads)
{
    // Each seed sample must read as a plain list of values within kMaxBackupFileLines, and the
    // folder must hold at least one.
    const QDir dir(test::testDataPath(QStringLiteral("fuzz/backupfile")));
    const QStringList files = dir.entryList(QDir::Files);
    EXPECT_FALSE(files.isEmpty());
    for (const QString &file : files)
        EXPECT_TRUE(std::holds_alternative<QStringList>(readBackupFile(dir.filePath(file), kMaxBackupFileLines)))
            << file.toStdString();
}

} // namespace
} // namespace orv
