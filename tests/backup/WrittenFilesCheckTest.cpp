#include "backup/WrittenFilesCheck.h"
#include "support/PlatformFixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <sys/stat.h>

namespace orv {
namespace {

class WrittenFilesCheckTest : public test::PlatformFixture {
  protected:
    // A copy under the backup folder, as the run wrote it.
    void copied(const QString &name, const QByteArray &bytes)
    {
        writeFile(backup() + name, bytes);
        written.copies.push_back({name, {bytes.size(), QCryptographicHash::hash(bytes, QCryptographicHash::Sha256)}});
    }
    QString backup() const { return tempPath("backup/"); }
    WrittenFilesVerdict check(const std::function<bool()> &goOn = [] { return true; })
    {
        checked.clear();
        return checkWrittenFiles(
            written, [this](const QString &name) { checked << name; }, goOn);
    }

    WrittenFiles written{tempPath("backup/")};
    QStringList checked;
};

// What fusefat does to a folder whose entries cross a cluster, planted by
// hand: a copy that takes another file's bytes and keeps its size, and the
// old names of removed or replaced files left behind. A folder the run made
// is its own, though empty.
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
        {"a copy with more bytes after those copied",
         [this](const QString &b) { writeFile(b + "CaseProjects/CasE_D0034.ovp", QByteArray(5034, 'e') + "more"); },
         {"CaseProjects/CasE_D0034.ovp"},
         {}},
        {"a copy cut short",
         [this](const QString &b) { writeFile(b + "OrvantaBup.ovrbf", "manif"); },
         {"OrvantaBup.ovrbf"},
         {}},
        {"a folder the run did not make", [](const QString &b) { QDir().mkpath(b + "Palettes"); }, {}, {"Palettes"}},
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
        // A category with nothing to copy.
        QDir().mkpath(backup() + "Anicon");
        written.folders = {"CaseProjects", "Anicon"};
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

// A disk taken away while it is read back (its mount gone, the folder no
// longer there): every copy after would fail to read, which tells nothing
// of the copies; the check says the disk went away.
TEST_F(WrittenFilesCheckTest, ADiskThatGoesAwayDuringTheCheckIsToldAsGoneNotAsDamage)
{
    copied("OrvantaBup.ovrbf", "manifest");
    copied("CaseProjects/a.ovp", "a");
    copied("CaseProjects/b.ovp", "b");
    const WrittenFilesVerdict verdict = checkWrittenFiles(
        written,
        [this](const QString &name) {
            if (name == "CaseProjects/a.ovp")
                QDir(backup()).removeRecursively();
        },
        [] { return true; });
    EXPECT_TRUE(verdict.diskGone);
    EXPECT_FALSE(verdict.trusted());
    EXPECT_TRUE(verdict.differing.isEmpty());
    EXPECT_TRUE(verdict.strays.isEmpty());
}

// FUSE keeps a file removed or replaced while another program holds it open
// under a hidden name of its own, the same file. Such a name of a file that
// stood in the folder before the run is no stray, whether it goes within a
// moment (the release came late) or stays (still held); a hidden name of a
// file nobody recorded is. The window is served while the check waits.
TEST_F(WrittenFilesCheckTest, FuseHiddenNamesOfEarlierFilesAreNoStrays)
{
    copied("CaseProjects/a.ovp", "a");
    const QString held = writeFile(backup() + "CaseProjects/.fuse_hidden0000000a00000001", "held open");
    const QString going = writeFile(backup() + "CaseProjects/.fuse_hidden0000000b00000002", "released");
    writeFile(backup() + "CaseProjects/.fuse_hidden0000000c00000003", "unknown");
    for (const QString &earlier : {held, going}) {
        struct stat seen {};
        ASSERT_EQ(::lstat(QFile::encodeName(earlier).constData(), &seen), 0);
        written.earlierFiles.insert({quint64(seen.st_dev), quint64(seen.st_ino)});
    }
    written.folders = {"CaseProjects"};
    QTimer release;
    release.setSingleShot(true);
    QObject::connect(&release, &QTimer::timeout, [&going] { QFile::remove(going); });
    release.start(100);
    int served = 0;
    QElapsedTimer took;
    took.start();
    const WrittenFilesVerdict verdict = check([&served] {
        ++served;
        QCoreApplication::processEvents();
        return true;
    });
    EXPECT_FALSE(QFile::exists(going));
    EXPECT_EQ(verdict.strays, QStringList{"CaseProjects/.fuse_hidden0000000c00000003"});
    EXPECT_TRUE(verdict.differing.isEmpty());
    EXPECT_GT(served, 10) << "the window is served while the check waits";
    EXPECT_LT(took.elapsed(), 10000) << "the wait is bounded";

    // A stop asked while it waits is heard.
    int asked = 0;
    EXPECT_TRUE(check([&asked] { return ++asked < 5; }).stopped);
}

} // namespace
} // namespace orv
