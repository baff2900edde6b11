#include "projects/ZipFiles.h"
#include "projects/ArchiveEntries.h"
#include "support/PlatformFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace orv::test {
namespace {

class ZipFilesTest : public PlatformFixture {};

TEST_F(ZipFilesTest, PatternsMatchAnyCaseEachFileOnceStoredFlatWithProgress)
{
    const QString folder = tempPath("Case Projects");
    for (const char *name : {"A.QLN", "b.qln", "CasT_A.ovp", "CasB_A.OVP", "notes.txt"})
        writeFile(folder + "/" + name, name);
    writeFile(folder + "/sub/C.QLN", "nested");
    const QString archive = tempPath("out/All.CTZ");
    QDir().mkpath(tempPath("out"));
    QList<int> seen;

    const QString message = ZipFiles(folder, archive, folder + "/*.QLN!" + folder + "/*.qln!" + folder + "/*.ovp",
                                     [&seen](int percent) { seen.append(percent); });

    EXPECT_EQ(message, "");
    EXPECT_EQ(archiveEntries(archive).keys(), QStringList({"A.QLN", "CasB_A.OVP", "CasT_A.ovp", "b.qln"}));
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_EQ(seen.last(), 100);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
}

TEST_F(ZipFilesTest, FailuresGiveTheMessageAndLeaveAnEarlierArchiveAlone)
{
    const QString folder = tempPath("Export");
    const QString present = writeFile(folder + "/Pack.QLN", "q");
    const QString archive = writeFile(folder + "/Pack.CTZ", "earlier");
    const struct {
        QString folder;
        QString archive;
        QString list;
        QString message;
    } cases[] = {
        {tempPath("Gone"), archive, present, tempPath("Gone") + "\nDirectory does not exist."},
        {folder, archive, present + "!" + folder + "/CasT_Pack.ovp",
         "Encountered ZIPPING file\nERROR: 53(101)\nFile not found"},
        {folder, tempPath("NoSuchFolder/Pack.CTZ"), present,
         "Encountered ZIPPING file\nERROR: 76(101)\nPath not found"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.list.toStdString());
        EXPECT_EQ(ZipFiles(c.folder, c.archive, c.list), c.message);
        QFile earlier(archive);
        ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
        EXPECT_EQ(earlier.readAll(), "earlier");
    }
    EXPECT_FALSE(QFileInfo::exists(tempPath("NoSuchFolder")));
}

} // namespace
} // namespace orv::test
