/*
 * Tests the backup's smaller rules: the size text, how backup choices load from and store to the
 * CColors settings, which categories a medium allows, and how the project checker is started. The
 * fixture's settings, shell and dialogs record what the code saves, launches and asks. Each test
 * sets a few keys, makes one call and inspects those records.
 */
#include "backup/BackupChoices.h"
#include "backup/BackupSettingsKeys.h"
#include "backup/FormatFileSize.h"
#include "backup/ProjectChecker.h"
#include "platform/Settings.h"
#include "support/PlatformFixture.h"

#include <QFile>

namespace orv::test {
namespace {

// Sizes up to 1023 stay in bytes with a thousands separator. Above that, the value keeps three
// significant digits in the largest unit it reaches: 1536 is 1.50 KB, 20480 is 20.0 KB and 512000
// is 500 KB.
TEST(BackupFileSize, SizesKeepThreeDigitsInTheirUnit)
{
    const struct {
        qint64 bytes;
        const char *text;
    } cases[] = {
        {0, "0 bytes"},     {1000, "1,000 bytes"}, {1023, "1,023 bytes"}, {1536, "1.50 KB"},       {20480, "20.0 KB"},
        {512000, "500 KB"}, {2097152, "2.00 MB"},  {52428800, "50.0 MB"}, {5368709120, "5.00 GB"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FormatFileSize(c.bytes), QLatin1String(c.text)) << c.bytes;
}

class BackupChoicesTest : public PlatformFixture {
  protected:
    void keep(const char *value) { settings().save("CColors", "buOSS", QLatin1String(value)); }
};

// buOSS decides whether kept choices apply. Unset, buOPD 3 and buFL 0 are ignored, giving the
// floppy disk with 1 to 3 ticked and 9 not. With buOSS 1, medium 3 is the hard disk, buFL 0
// unticks 1 and buPic 1 ticks 9. An out-of-range or non-numeric medium falls back to the floppy
// disk.
TEST_F(BackupChoicesTest, KeptChoicesComeBackOnlyWhenTheOptionIsOn)
{
    settings().save("CColors", "buOPD", "3");
    settings().save("CColors", "buFL", "0");
    settings().save("CColors", "buPic", "1");
    const BackupChoices first = loadBackupChoices();
    EXPECT_EQ(first.medium, kFloppyDisk);
    EXPECT_TRUE(first.ticked[1] && first.ticked[2] && first.ticked[3]);
    EXPECT_FALSE(first.ticked[9]);

    keep("1");
    const BackupChoices kept = loadBackupChoices();
    EXPECT_EQ(kept.medium, kHardDisk);
    EXPECT_FALSE(kept.ticked[1]);
    EXPECT_TRUE(kept.ticked[9]);
    for (const char *medium : {"4", "x", "-1"}) {
        settings().save("CColors", "buOPD", QLatin1String(medium));
        EXPECT_EQ(loadBackupChoices().medium, kFloppyDisk) << medium;
    }
}

// With buOSS 1 the choices are stored as given: kZipDisk as 2, ticked[8] as buAIF 1, and the
// unticked category 1 as buFL 0. With buOSS 0 the same call writes the defaults back.
TEST_F(BackupChoicesTest, StoringKeepsTheChoicesOrResetsThem)
{
    BackupChoices choices;
    choices.medium = kZipDisk;
    choices.ticked[8] = true;
    keep("1");
    storeBackupChoices(choices);
    EXPECT_EQ(settings().get("CColors", "buOPD"), QLatin1String("2"));
    EXPECT_EQ(settings().get("CColors", "buAIF"), QLatin1String("1"));
    EXPECT_EQ(settings().get("CColors", "buFL"), QLatin1String("0"));

    keep("0");
    storeBackupChoices(choices);
    EXPECT_EQ(settings().get("CColors", "buOPD"), QLatin1String("0"));
    EXPECT_EQ(settings().get("CColors", "buAIF"), QLatin1String("0"));
    EXPECT_EQ(settings().get("CColors", "buFL"), QLatin1String("1"));
}

// On the default medium only categories 1 to 3 are chosen, even with every box ticked; on
// kLs120Disk every ticked category is chosen.
TEST(BackupChoicesRule, TheFloppyDiskTakesOnlyTheListFiles)
{
    BackupChoices choices;
    choices.ticked.fill(true);
    for (int i = 1; i <= kBackupCategoryCount; ++i)
        EXPECT_EQ(choices.chosen(i), i <= 3) << i;
    choices.medium = kLs120Disk;
    for (int i = 1; i <= kBackupCategoryCount; ++i)
        EXPECT_TRUE(choices.chosen(i)) << i;
}

class ProjectCheckerTest : public PlatformFixture {
  protected:
    void set(const char *key, const char *value) { settings().save("CColors", key, QLatin1String(value)); }
    // Places a do-nothing script under the checker's name in the program folder and makes it
    // executable by its owner, so the checker is found.
    QString installChecker()
    {
        const QString path = writeFile(programPath(QStringLiteral("VuvedaVI")), "#!/bin/true\n");
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
        return path;
    }
};

// dorp 0, 1 and 2 each give their own text; any other value gives the text for 2.
TEST_F(ProjectCheckerTest, TheOrphanOptionIsNamed)
{
    const struct {
        const char *dorp;
        const char *text;
    } cases[] = {
        {"0", "--Restore dorphin files if any are found.--"},
        {"1", "--Delete dorphin files if any are found.--"},
        {"2", "--Show the dorphin file dialog if any are found.--"},
        {"x", "--Show the dorphin file dialog if any are found.--"},
    };
    for (const auto &c : cases) {
        set("dorp", c.dorp);
        EXPECT_EQ(OrphanFileOptionText(), QLatin1String(c.text)) << c.dorp;
    }
}

// With dorpro unset nothing starts. With dorpro 1 the checker starts from the program folder with
// the single argument /pta and no prompt.
TEST_F(ProjectCheckerTest, TheCheckerStartsFromTheProgramFolderWithItsOneArgument)
{
    RunProjectChecker();
    EXPECT_TRUE(shell().calls().isEmpty());

    set("dorpro", "1");
    const QString checker = installChecker();
    RunProjectChecker();
    ASSERT_EQ(shell().calls().size(), 1);
    EXPECT_EQ(shell().calls()[0].target, checker);
    EXPECT_EQ(shell().calls()[0].arguments, QStringList{QStringLiteral("/pta")});
    EXPECT_TRUE(dialogs().prompts().isEmpty());
}

// With dorprA 1 the user is asked first. The queued No keeps the checker from starting, and the
// next call, answered Yes, starts it once. The question includes the orphan option text.
TEST_F(ProjectCheckerTest, AskingFirstRunsItOnlyOnYes)
{
    set("dorpro", "1");
    set("dorprA", "1");
    installChecker();
    dialogs().queue({Answer::button(vbNo), Answer::button(vbYes)});
    RunProjectChecker();
    EXPECT_TRUE(shell().calls().isEmpty());
    EXPECT_EQ(dialogs().last().title, QLatin1String("?"));
    EXPECT_TRUE(dialogs().last().text.contains(QLatin1String("--Show the dorphin file dialog")));
    RunProjectChecker();
    EXPECT_EQ(shell().calls().size(), 1);
}

// With dorpro on but no checker file, nothing starts and exactly one critical message is shown.
TEST_F(ProjectCheckerTest, AMissingCheckerIsReported)
{
    set("dorpro", "1");
    dialogs().queue(Answer::button(vbOK));
    RunProjectChecker();
    EXPECT_TRUE(shell().calls().isEmpty());
    ASSERT_EQ(dialogs().prompts().size(), 1);
    EXPECT_EQ(dialogs().last().icon(), vbCritical);
    EXPECT_TRUE(dialogs().last().text.startsWith(QLatin1String("The Project Importer tool was not found")));
}

} // namespace
} // namespace orv::test
