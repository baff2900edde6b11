#include "backup/BackupDamageRecord.h"
#include "support/PlatformFixture.h"

#include <QDir>
#include <QFile>

namespace orv {
namespace {

class BackupDamageRecordTest : public test::PlatformFixture {
  protected:
    QString backup() const { return tempPath("OrvantaBackUp"); }
    QString record() const { return backup() + "/OrvantaDamage.ovrbd"; }
};

// A record names what it was given, names with spaces, quotes and the
// separator of its lines among them, and goes once there is nothing to name.
TEST_F(BackupDamageRecordTest, ItNamesWhatItWasGivenAndGoesWhenNothingIsLeft)
{
    QDir().mkpath(backup());
    EXPECT_TRUE(readBackupDamage(backup()).isEmpty()) << "no record, no damage";
    const BackupDamage damage{{"CaseProjects/c1.ovp", "Pictures/a \"b\" |c.bmp"}, {"~85", "CaseProjects/stray|x"}};
    ASSERT_EQ(writeBackupDamage(backup(), damage), std::nullopt);
    const BackupDamage read = readBackupDamage(backup() + u'/');
    EXPECT_EQ(read.differing, damage.differing);
    EXPECT_EQ(read.strays, damage.strays);
    EXPECT_FALSE(read.unreadable);

    ASSERT_EQ(writeBackupDamage(backup(), {}), std::nullopt);
    EXPECT_FALSE(QFile::exists(record()));
}

// A record that cannot be read still tells that the backup was found
// damaged: a record of another form, a folder or a link to a device in its
// place, one too large to be a record.
TEST_F(BackupDamageRecordTest, ARecordThatCannotBeReadStillTellsOfDamage)
{
    const std::vector<std::pair<const char *, std::function<void()>>> records = {
        {"a line of no known kind", [this] { writeFile(record(), "\"differs|a\"\r\n\"what|b\"\r\n"); }},
        {"not quoted values", [this] { writeFile(record(), "differs|a\r\n"); }},
        {"a folder", [this] { QDir().mkpath(record()); }},
        {"a link to a device", [this] { QFile::link("/dev/zero", record()); }},
        {"too large", [this] { writeFile(record(), QByteArray(2 * 1024 * 1024, '"')); }},
    };
    for (const auto &[what, plant] : records) {
        SCOPED_TRACE(what);
        QDir(backup()).removeRecursively();
        QDir().mkpath(backup());
        plant();
        const BackupDamage read = readBackupDamage(backup());
        EXPECT_TRUE(read.unreadable);
        EXPECT_FALSE(read.isEmpty());
    }
    // Carried on by an appended backup, so it is never lost.
    QDir(backup()).removeRecursively();
    QDir().mkpath(backup());
    ASSERT_EQ(writeBackupDamage(backup(), damageAfterBackup({.unreadable = true}, false, {}, {{}, {"~1"}})),
              std::nullopt);
    const BackupDamage carried = readBackupDamage(backup());
    EXPECT_TRUE(carried.unreadable);
    EXPECT_EQ(carried.strays, QStringList{"~1"});
}

// What a backup folder's record names once a backup is through.
TEST_F(BackupDamageRecordTest, ABackupLeavesNamedWhatItDidNotWriteAnewAndWhatItFound)
{
    const BackupDamage earlier{{"CaseProjects/a.ovp", "CaseProjects/b.ovp"}, {"~85", "CaseProjects/c.ovp"}};
    struct Case {
        const char *what;
        bool earlierReplaced;
        QStringList rewritten;
        BackupDamage found;
        QStringList differing;
        QStringList strays;
    };
    const std::vector<Case> cases = {
        {"appended, nothing rewritten, nothing found", false, {}, {}, earlier.differing, earlier.strays},
        {"appended, a damaged copy rewritten whole",
         false,
         {"CaseProjects/a.ovp", "CaseProjects/z.ovp"},
         {},
         {"CaseProjects/b.ovp"},
         earlier.strays},
        {"appended, a stray's name written as a copy", false, {"CaseProjects/c.ovp"}, {}, earlier.differing, {"~85"}},
        {"appended, a rewritten copy found damaged again",
         false,
         {"CaseProjects/a.ovp"},
         {{"CaseProjects/a.ovp", "CaseProjects/z.ovp"}, {"~86"}},
         {"CaseProjects/a.ovp", "CaseProjects/b.ovp", "CaseProjects/z.ovp"},
         {"~85", "CaseProjects/c.ovp", "~86"}},
        {"appended, the same stray found again", false, {}, {{}, {"~85"}}, earlier.differing, earlier.strays},
        {"the earlier backup replaced, nothing found", true, {}, {}, {}, {}},
        {"the earlier backup replaced, damage found", true, {}, {{"x.ovp"}, {"~1"}}, {"x.ovp"}, {"~1"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const BackupDamage after = damageAfterBackup(earlier, c.earlierReplaced, c.rewritten, c.found);
        EXPECT_EQ(after.differing, c.differing);
        EXPECT_EQ(after.strays, c.strays);
        EXPECT_FALSE(after.unreadable);
    }
}

} // namespace
} // namespace orv
