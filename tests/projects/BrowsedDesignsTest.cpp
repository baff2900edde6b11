/*
 * Tests three project-browser helpers. ProjectPicturePath finds a stored picture path's file by
 * name in the project's folder. designTitle reads the title from a project file, and
 * deleteListedDesign removes a design together with its pictures. Pictures are looked for only
 * beside the listed file, so deleting leaves files of the same name elsewhere. Stored paths that
 * name other files in the folder remove nothing but the design itself.
 */
#include "projects/BrowsedDesigns.h"
#include "support/PlatformFixture.h"

#include <QFileInfo>

namespace orv::test {
namespace {

class BrowsedDesignsTest : public PlatformFixture {
  protected:
    // A project file in the folder with the title and the three stored picture paths.
    QString projectFile(const QString &path, const QString &title, const QStringList &pictures)
    {
        // crums1 holds the title and crums18 onward hold the picture paths, one per line, each
        // ended by CR LF.
        QByteArray text = "[QLN_FILE]\r\ncrums1=" + title.toUtf8() + "\r\n";
        for (int i = 0; i < pictures.size(); ++i)
            text += "crums" + QByteArray::number(18 + i) + "=" + pictures[i].toUtf8() + "\r\n";
        return writeFile(path, text);
    }
};

TEST_F(BrowsedDesignsTest, PicturesAreFoundBesideTheListedFileByNameAlone)
{
    const QString folder = tempPath("Case Projects");
    writeFile(folder + "/cast_disc.OVP", "t");
    // Only the name after the last slash or backslash counts, and it ends at a NUL. An existing
    // file whose name differs only in case comes back with the folder's spelling, and a missing
    // one with the stored spelling.
    const struct {
        QString stored;
        QString expected;
    } cases[] = {
        {"C:\\Program Files\\Orvanta\\CaseProjects\\CasT_Disc.ovp", folder + "/cast_disc.OVP"},
        {"/elsewhere/CasB_Disc.ovp", folder + "/CasB_Disc.ovp"},
        {QString("CasE_Disc.ovp") + QChar(0) + "junk", folder + "/CasE_Disc.ovp"},
        {"", ""},
        {"C:\\Old\\", ""},
        {"..\\..", ""},
    };
    // An empty path, a path ending in a separator, or one of only ".." gives an empty result.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        EXPECT_EQ(ProjectPicturePath(folder, c.stored), c.expected);
    }
}

TEST_F(BrowsedDesignsTest, TheTitleIsCutAtANulAndIsEmptyWhenMissing)
{
    // Everything from the NUL on is dropped from the title.
    EXPECT_EQ(designTitle(projectFile(tempPath("a.QLN"), QString("Hello") + QChar(0) + "x", {}), DesignKind::Project),
              "Hello");
    // A file without crums1 gives an empty title.
    EXPECT_EQ(designTitle(writeFile(tempPath("b.QLN"), "[QLN_FILE]\r\n"), DesignKind::Project), "");
}

TEST_F(BrowsedDesignsTest, DeleteRemovesTheFileAndOnlyItsPicturesBesideIt)
{
    const QString folder = tempPath("CaseProjects");
    const QString elsewhere = tempPath("Other");
    const QStringList names{"CasT_Disc.ovp", "CasB_Disc.ovp", "CasE_Disc.ovp"};
    for (const QString &name : names) {
        writeFile(folder + "/" + name, "p");
        writeFile(elsewhere + "/" + name, "p");
    }
    const QString design =
        projectFile(folder + "/Disc.QLN", "Disc",
                    {elsewhere + "/CasT_Disc.ovp", "C:\\x\\casb_disc.OVP", elsewhere + "/CasE_Disc.ovp"});

    EXPECT_TRUE(deleteListedDesign(design, DesignKind::Project));

    EXPECT_FALSE(QFileInfo::exists(design));
    for (const QString &name : names) {
        EXPECT_FALSE(QFileInfo::exists(folder + "/" + name)) << name.toStdString();
        // The copies in the other folder stay.
        EXPECT_TRUE(QFileInfo::exists(elsewhere + "/" + name)) << name.toStdString();
    }
}

TEST_F(BrowsedDesignsTest, ACraftedFileNamingOtherFilesDeletesNothingButItself)
{
    const QString folder = tempPath("CaseProjects");
    const QStringList victims{writeFile(folder + "/Other.QLN", "keep"), writeFile(folder + "/notes.txt", "keep"),
                              writeFile(folder + "/CasT_Other.bmp", "keep")};
    const QString design =
        projectFile(folder + "/Evil.QLN", "Evil", {"C:\\CasT_Other.bmp", "..\\notes.txt", "/home/user/Other.QLN"});

    // Deleting still reports success, though only the design goes.
    EXPECT_TRUE(deleteListedDesign(design, DesignKind::Project));

    EXPECT_FALSE(QFileInfo::exists(design));
    for (const QString &victim : victims)
        EXPECT_TRUE(QFileInfo::exists(victim)) << victim.toStdString();
}

} // namespace
} // namespace orv::test
