#include "backup/WrittenFilesCheck.h"
#include "support/PlatformFixture.h"

#include <QDir>
#include <QFile>

namespace orv {
namespace {

class WrittenFilesCheckTest : public test::PlatformFixture {
  protected:
    // A source and its copy under the backup folder, alike.
    void copied(const QString &name, const QByteArray &bytes)
    {
        const QString source = writeFile(tempPath("src/" + name), bytes);
        writeFile(backup() + name, bytes);
        written.copies.push_back({source, name});
    }
    QString backup() const { return tempPath("backup/"); }
    WrittenFilesVerdict check(const std::function<bool()> &goOn = [] { return true; })
    {
        checked.clear();
        return checkWrittenFiles(
            written, [this](const QString &name) { checked << name; }, goOn);
    }

    WrittenFiles written{tempPath("backup/"), {}, {}};
    QStringList checked;
};

// What fusefat does to a folder whose entries cross a cluster, planted by
// hand: a copy that takes another file's bytes and keeps its size, and the
// old names of removed or replaced files left behind.
TEST_F(WrittenFilesCheckTest, TellsEveryCopyThatDiffersAndEveryNameItDidNotWrite)
{
    struct Damage {
        const char *what;
        std::function<void(const QString &backup)> plant;
        QStringList differing;
        QStringList strays;
    };
    const std::vector<Damage> table = {
        {"nothing wrong", [](const QString &) {}, {}, {}},
        {"a copy with wrong bytes of the same size",
         [this](const QString &b) { writeFile(b + "CaseProjects/CasB_D0042.ovp", QByteArray(5042, 'x')); },
         {"CaseProjects/CasB_D0042.ovp"},
         {}},
        {"a copy that is gone",
         [](const QString &b) { QFile::remove(b + "CaseProjects/CasE_D0034.ovp"); },
         {"CaseProjects/CasE_D0034.ovp"},
         {}},
        {"a stray file",
         [this](const QString &b) { writeFile(b + "CaseProjects/~85", "stray"); },
         {},
         {"CaseProjects/~85"}},
        {"a stray long-name file",
         [this](const QString &b) { writeFile(b + "CaseProjects/CasT_D0027 with a long name.ov", "stray"); },
         {},
         {"CaseProjects/CasT_D0027 with a long name.ov"}},
        {"a stray beside the manifest", [this](const QString &b) { writeFile(b + "~12", "stray"); }, {}, {"~12"}},
    };
    for (const Damage &damage : table) {
        SCOPED_TRACE(damage.what);
        QDir(backup()).removeRecursively();
        QDir(tempPath("src")).removeRecursively();
        written.copies.clear();
        copied("OrvantaBup.ovrbf", "manifest");
        copied("CaseProjects/CasB_D0042.ovp", QByteArray(5042, 'b'));
        copied("CaseProjects/CasE_D0034.ovp", QByteArray(5034, 'e'));
        // Left from a backup appended to, which this run kept.
        writeFile(backup() + "CaseProjects/Old.ovp", "older design");
        written.keptNames = {"CaseProjects", "CaseProjects/Old.ovp"};
        damage.plant(backup());

        const WrittenFilesVerdict verdict = check();
        EXPECT_FALSE(verdict.stopped);
        EXPECT_EQ(verdict.differing, damage.differing);
        EXPECT_EQ(verdict.strays, damage.strays);
        EXPECT_EQ(verdict.trusted(), damage.differing.isEmpty() && damage.strays.isEmpty());
        EXPECT_EQ(checked,
                  (QStringList{"OrvantaBup.ovrbf", "CaseProjects/CasB_D0042.ovp", "CaseProjects/CasE_D0034.ovp"}));
    }
}

// A backup can be larger than memory: a copy is read in chunks, a difference
// in its last byte is found, and a stop asked between chunks is heard there.
TEST_F(WrittenFilesCheckTest, ALargeCopyIsReadInChunksAndTheCheckStopsWhenAsked)
{
    QByteArray bytes(3 * 1024 * 1024 + 5, 'a');
    copied("Pictures/big.bmp", bytes);
    copied("Pictures/after.bmp", "after");
    bytes.back() = 'z';
    writeFile(backup() + "Pictures/big.bmp", bytes);
    int asked = 0;
    const WrittenFilesVerdict whole = check([&asked] { return ++asked > 0; });
    EXPECT_EQ(whole.differing, QStringList{"Pictures/big.bmp"});
    EXPECT_GT(asked, 3 + 2) << "asked before each copy and after each chunk";

    asked = 0;
    writeFile(backup() + "Pictures/stray", "stray");
    const WrittenFilesVerdict stopped = check([&asked] { return ++asked < 3; });
    EXPECT_TRUE(stopped.stopped);
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(checked, QStringList{"Pictures/big.bmp"});
    EXPECT_TRUE(stopped.strays.isEmpty());
}

} // namespace
} // namespace orv
