/*
 * Checks how design files (.QLN projects and .OVT templates) are read and written, along with the
 * helpers around them: where pictures are stored and found, how the next numbered name is picked,
 * and how stale temporary files are cleaned up. writeDesignFile writes the design's profile keys
 * and its three pictures, and returns a FileWriteFailure. readDesignFile returns a DesignReading
 * holding an error number, the parsed record and the list of keys that would not convert. Tests
 * build files with writeFile or raw POSIX calls, run the code, and compare bytes, folder listings
 * and record fields, mostly in tables traced with SCOPED_TRACE.
 */
#include "projects/DesignFile.h"
#include "platform/ProfileFile.h"
#include "platform/Settings.h"
#include "projects/DesignPicturePaths.h"
#include "projects/NextNumberedName.h"
#include "support/ByteNamedFiles.h"
#include "support/CodePageText.h"
#include "support/LimitedChild.h"
#include "support/OutsideFiles.h"
#include "support/PlatformFixture.h"
#include "support/RemoveTree.h"
#include "support/TestData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace orv::test {
namespace {

class DesignFileTest : public PlatformFixture {
  protected:
    // Both standard folders exist before each test, because new picture paths point into them and
    // saves write pictures there.
    DesignFileTest()
    {
        QDir().mkpath(programPath(QStringLiteral("CaseProjects")));
        QDir().mkpath(programPath(QStringLiteral("Templates")));
    }

    // Three pictures of distinct sizes and colours let a check tell which one landed in a file:
    // 270×270 red, 263×301 green and 263×22 blue.
    static std::array<QImage, 3> pictures()
    {
        std::array<QImage, 3> images{QImage(270, 270, QImage::Format_RGB32), QImage(263, 301, QImage::Format_RGB32),
                                     QImage(263, 22, QImage::Format_RGB32)};
        images[0].fill(Qt::red);
        images[1].fill(Qt::green);
        images[2].fill(Qt::blue);
        return images;
    }

    // A record with most fields off the start design: a padded title with an equals sign and
    // quotes to exercise quoting, flags set that default to clear, and template picture paths
    // derived from folder/Rock.OVT.
    static DesignRecord sampleRecord(const QString &folder)
    {
        DesignRecord r;
        r.title = QStringLiteral("  Rock = \"Live\"  ");
        r.fontName = QStringLiteral("Times New Roman");
        r.alignment = {false, false, false, true};
        r.transparent = false;
        r.opaque = true;
        r.sizes = {true, false, false, false, false, false};
        r.bold = 1;
        r.italic = 1;
        r.stripColor = 0x123456;
        r.textColor = -2147483633;
        r.gradient = GradientSettings{false, true, 3, 10, 20, 30, 1, 1, 0};
        for (int i = 0; i < 3; ++i)
            r.picturePaths[size_t(i)] = newPicturePath(DesignKind::Template, DesignPicture(i), folder + "/Rock.OVT");
        return r;
    }

    // The sample as a project saved at design, with its new pictures' paths.
    DesignRecord projectRecord(const QString &design) const
    {
        DesignRecord r = sampleRecord(programPath(QStringLiteral("Templates")));
        // Only the picture paths differ from sampleRecord; every other field keeps the sample
        // values.
        for (int i = 0; i < 3; ++i)
            r.picturePaths[size_t(i)] = newPicturePath(DesignKind::Project, DesignPicture(i), design);
        return r;
    }
};

TEST_F(DesignFileTest, WhatIsWrittenReadsBackAndWritesTheSameBytesAgain)
{
    const QString path = programPath(QStringLiteral("Templates/Rock.OVT"));
    const DesignRecord written = sampleRecord(programPath(QStringLiteral("Templates")));
    ASSERT_EQ(writeDesignFile(path, DesignKind::Template, written, pictures()).number, 0);
    const QByteArray first = *ProfileFile::readFileBytes(path);

    // Reading back must report no error and no unconvertible keys before the fields are compared.
    const DesignReading reading = readDesignFile(path, DesignKind::Template);
    ASSERT_EQ(reading.errorNumber, 0);
    EXPECT_TRUE(reading.keys.failures.isEmpty());
    const DesignRecord &r = reading.keys.record;
    EXPECT_EQ(r.title, written.title);
    EXPECT_EQ(r.fontName, written.fontName);
    EXPECT_EQ(r.alignment, written.alignment);
    EXPECT_EQ(r.opaque, true);
    EXPECT_EQ(r.sizes, written.sizes);
    EXPECT_EQ(r.bold, 1);
    EXPECT_EQ(r.italic, 1);
    EXPECT_EQ(r.stripColor, 0x123456);
    EXPECT_EQ(r.textColor, -2147483633);
    EXPECT_TRUE(r.gradient.EndLabelGradient);
    EXPECT_EQ(r.gradient.GradientPattern, 3);
    EXPECT_EQ(r.gradient.GradientBlue, 30);
    EXPECT_EQ(r.gradient.GradientHDirection, 1);
    EXPECT_EQ(r.picturePaths, written.picturePaths);

    // Writing the record just read must reproduce the first file byte for byte, so no field drifts
    // over a read-write cycle.
    ASSERT_EQ(writeDesignFile(path, DesignKind::Template, r, pictures()).number, 0);
    EXPECT_EQ(*ProfileFile::readFileBytes(path), first);
    // The title keeps its leading and trailing spaces by being wrapped in outer quotes, with its
    // inner quotes and equals sign written as they are.
    EXPECT_TRUE(
        first.startsWith("[ORVANTA_TEMPLATE_FILE]\r\ncrums0=If you modify or edit this file your Computer could "
                         "Crash, These are settings for Orvanta Template Files. Warning - DO NOT MODIFY!\r\n"
                         "crums1=\"  Rock = \"Live\"  \"\r\n"));
    // The top picture was saved as an image at its path: 270×270 and red, the first picture handed
    // in.
    const QImage top(written.picturePaths[0]);
    EXPECT_EQ(top.size(), QSize(270, 270));
    EXPECT_EQ(top.pixel(5, 5), QColor(Qt::red).rgb());
}

// The older program reads these files in its code page; a file it wrote
// (with its other sections) stays in that code page when saved over here.
TEST_F(DesignFileTest, TextIsWrittenInTheCodePageAndReadsBack)
{
    // Both kinds are checked, each on a file that already holds an [Other] section in code-page
    // bytes.
    for (const DesignKind kind : {DesignKind::Project, DesignKind::Template}) {
        const QString path = tempPath(kind == DesignKind::Project ? "Noel.QLN" : "Noel.OVT");
        writeFile(path, "[Other]\r\nnote=D\xe9j\xe0 vu\r\n");
        DesignRecord written = sampleRecord(programPath(QStringLiteral("Templates")));
        written.title = kCodePageText;
        written.fontName = QStringLiteral(u"Noël Sans");
        ASSERT_EQ(writeDesignFile(path, kind, written, pictures()).number, 0);

        const QByteArray bytes = fileContents(path);
        // The other section's bytes must come through untouched at the front of the file.
        EXPECT_TRUE(bytes.startsWith("[Other]\r\nnote=D\xe9j\xe0 vu\r\n")) << bytes.toStdString();
        // The title and font name appear as code-page bytes, as consecutive keys right after the
        // warning.
        EXPECT_TRUE(bytes.contains("\r\ncrums1=\"" + kCodePageBytes + "\"\r\ncrums2=No\xebl Sans\r\n"));
        const DesignRecord read = readDesignFile(path, kind).keys.record;
        EXPECT_EQ(read.title, written.title);
        EXPECT_EQ(read.fontName, written.fontName);
    }
}

TEST_F(DesignFileTest, AFileWithoutItsSectionReadsAsTheStartDesign)
{
    // Only the template section is present, but the file is read as a project, so none of its keys
    // apply.
    const QString path = writeFile(tempPath(QStringLiteral("t.OVT")), "[ORVANTA_TEMPLATE_FILE]\r\ncrums1=\"x\"\r\n");
    const DesignReading reading = readDesignFile(path, DesignKind::Project);
    ASSERT_EQ(reading.errorNumber, 0);
    const DesignRecord &r = reading.keys.record;
    EXPECT_EQ(r.title, QString());
    EXPECT_EQ(r.fontName, QStringLiteral("Arial"));
    EXPECT_EQ(r.alignment, (std::array<bool, 4>{false, true, false, false}));
    EXPECT_TRUE(r.transparent);
    EXPECT_FALSE(r.opaque);
    EXPECT_EQ(r.sizes, (std::array<bool, 6>{false, false, false, false, false, true}));
    EXPECT_EQ(r.bold, 0);
    EXPECT_EQ(r.stripColor, 16777215);
    EXPECT_EQ(r.textColor, 0);
    EXPECT_FALSE(r.gradient.EndLabelGradient);
    EXPECT_EQ(r.gradient.GradientPattern, 7);
    EXPECT_EQ(r.gradient.GradientRed, 255);
    EXPECT_EQ(r.gradient.GradientGreen, 255);
    EXPECT_EQ(r.gradient.GradientBlue, 255);
    EXPECT_EQ(r.gradient.GradientMode, 0);
    EXPECT_EQ(r.picturePaths, (std::array<QString, 3>{}));
    // Absent keys are not failures; only keys that are present with values that will not convert
    // get listed.
    EXPECT_TRUE(reading.keys.failures.isEmpty());
}

TEST_F(DesignFileTest, ValuesThatDoNotConvertAreListedAndTheRestIsRead)
{
    // Every key holds a value of the wrong form except crums15, whose leading number is followed
    // by text, and crums17c, which is valid.
    const QString path = writeFile(tempPath(QStringLiteral("bad.QLN")), "[QLN_FILE]\r\n"
                                                                        "crums3=maybe\r\n"
                                                                        "crums14=2\r\n"
                                                                        "crums15=1 and more\r\n"
                                                                        "crums16=white\r\n"
                                                                        "crums17a=yes\r\n"
                                                                        "crums17b=99999\r\n"
                                                                        "crums17c=12\r\n");
    const DesignKeys keys = readDesignFile(path, DesignKind::Project).keys;
    QStringList failed;
    for (const DesignKeyFailure &f : keys.failures)
        failed << QStringLiteral("%1:%2").arg(f.key).arg(f.errorNumber);
    // crums15 is not in the list: "1 and more" is accepted, and italic comes out as 1.
    EXPECT_EQ(failed, QStringList({"crums3:13", "crums14:380", "crums16:13", "crums17a:13", "crums17b:6"}));
    EXPECT_EQ(keys.record.italic, 1);
    // The valid crums17c still sets GradientRed to 12 despite the failures around it.
    EXPECT_EQ(keys.record.gradient.GradientRed, 12);
}

TEST_F(DesignFileTest, MissingUnwritableAndUnreadableFilesAreReported)
{
    // A missing file and a path naming a folder give the same number, 53.
    EXPECT_EQ(readDesignFile(tempPath(QStringLiteral("none.QLN")), DesignKind::Project).errorNumber, 53);
    EXPECT_EQ(readDesignFile(tempPath(), DesignKind::Project).errorNumber, 53);

    DesignRecord record = sampleRecord(programPath(QStringLiteral("Templates")));
    EXPECT_EQ(
        writeDesignFile(tempPath(QStringLiteral("no/folder/x.OVT")), DesignKind::Template, record, pictures()).number,
        76);
    // This time the design's folder exists but the third picture's folder does not, so the save as
    // a whole fails.
    record.picturePaths[2] = tempPath(QStringLiteral("gone/TplE_x.ovptmp"));
    const QString path = tempPath(QStringLiteral("x.OVT"));
    EXPECT_EQ(writeDesignFile(path, DesignKind::Template, record, pictures()).number, 76);
    EXPECT_FALSE(QFile::exists(path)); // nothing of a design that could not be written whole
}

// A picture name in the project folder may be a link to a file anywhere:
// saving replaces the link itself and never writes the file it names.
TEST_F(DesignFileTest, APictureThatIsALinkIsReplacedNotTheFileItNames)
{
    const QString design = programPath(QStringLiteral("CaseProjects/Disc.QLN"));
    DesignRecord record = sampleRecord(programPath(QStringLiteral("Templates")));
    for (int i = 0; i < 3; ++i)
        record.picturePaths[size_t(i)] = newPicturePath(DesignKind::Project, DesignPicture(i), design);
    const QString outside = writeFile(tempPath(QStringLiteral("elsewhere/notes.txt")), "keep me");
    // The second picture's project name is made into a link to a text file outside the project.
    ASSERT_TRUE(QFile::link(outside, record.picturePaths[1]));

    ASSERT_EQ(writeDesignFile(design, DesignKind::Project, record, pictures()).number, 0);

    // The outside file keeps its text, and the name now holds the real 263×301 picture rather than
    // a link.
    EXPECT_TRUE(fileContents(outside) == "keep me");
    EXPECT_FALSE(QFileInfo(record.picturePaths[1]).isSymLink());
    EXPECT_EQ(QImage(record.picturePaths[1]).size(), QSize(263, 301));
}

// A save that fails part way (here the third of its four files, the bottom
// picture, the only one larger than the limit that stands in for a full
// disk) leaves the whole old design and no temporary file behind, and says
// why: 61, "Disk full".
TEST_F(DesignFileTest, ASaveThatFailsPartWayLeavesTheWholeOldDesign)
{
    const QString folder = programPath(QStringLiteral("CaseProjects"));
    const QString design = folder + QStringLiteral("/Disc.QLN");
    DesignRecord record = projectRecord(design);
    // The old design is saved with black pictures and the title Old, so every one of its files
    // differs from what the new save would write.
    std::array<QImage, 3> old = pictures();
    for (QImage &image : old)
        image.fill(Qt::black);
    record.title = QStringLiteral("Old");
    ASSERT_EQ(writeDesignFile(design, DesignKind::Project, record, old).number, 0);
    // The folder's listing, hidden files included, and each file's bytes are recorded for
    // comparison after the failing save.
    const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    QList<QByteArray> before;
    for (const QString &file : files)
        before << fileContents(folder + QLatin1Char('/') + file);

    record.title = QStringLiteral("New");
    // The new save runs under a 230000-byte file-size limit; the lambda's result tells whether it
    // reported 61.
    const auto failed = runWithFileSizeLimit(
        230000, [&] { return writeDesignFile(design, DesignKind::Project, record, pictures()).number == 61; });

    EXPECT_EQ(failed, true);
    // An identical listing, hidden entries included, means no temporary file was left behind and
    // none of the old files vanished.
    ASSERT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), files);
    for (qsizetype i = 0; i < files.size(); ++i)
        EXPECT_TRUE(fileContents(folder + QLatin1Char('/') + files[i]) == before[i]) << files[i].toStdString();
}

// A save killed part way leaves its full-size temporary files: the first
// save in a run removes those of the design and its pictures, an opening
// those of the design, that have not changed for ten minutes. A fresh one
// may be another save's at work, a second name of a file still in place
// takes no room, and a file of the same form made for another name is
// another program's.
TEST_F(DesignFileTest, ASaveOrAnOpeningRemovesOnlyTheStaleTemporariesOfItsOwnFiles)
{
    // File and Fresh are regular 4096-byte files, SecondName is a hard link to the design, Folder
    // is a directory, and Link is a symbolic link to a file elsewhere.
    enum Kind { File, Fresh, SecondName, Folder, Link };
    // Only names made of a dot, the design's own file name, a dot, eight lower-case hex digits and
    // .tmp are removed. Upper-case hex, seven digits, no digits, no leading dot or an extra suffix
    // are kept. The save also removes the temporary of the top picture's CasT_Disc.ovp; the
    // opening removes only the design's.
    const struct {
        const char *name;
        Kind kind;
        bool removedBySave;
        bool removedByOpening;
    } cases[] = {
        {".Disc.QLN.0a1b2c3d.tmp", File, true, true},
        {".CasT_Disc.ovp.9f8e7d6c.tmp", File, true, false},
        {".notes.txt.0123abcd.tmp", File, false, false},
        {".Other.QLN.0a1b2c3d.tmp", File, false, false},
        {".Disc.QLN.12345678.tmp", Fresh, false, false},
        {".Disc.QLN.abcdef01.tmp", SecondName, false, false},
        {".Disc.QLN.0A1B2C3D.tmp", File, false, false},
        {".Disc.QLN.0a1b2c3.tmp", File, false, false},
        {".Disc.QLN.tmp", File, false, false},
        {"Disc.QLN.0a1b2c3d.tmp", File, false, false},
        {".Disc.QLN.0a1b2c3d.tmp.old", File, false, false},
        {".Disc.QLN.0b1b2c3d.tmp", Folder, false, false},
        {".Disc.QLN.0c1b2c3d.tmp", Link, false, false},
    };
    // Each visit runs in its own folder: the save in CaseProjects, where the project's pictures
    // belong, and the opening in a separate folder.
    const struct {
        const char *name;
        QString folder;
        std::function<void(const QString &design)> run;
    } visits[] = {
        {"save", programPath(QStringLiteral("CaseProjects")),
         [&](const QString &design) {
             ASSERT_EQ(writeDesignFile(design, DesignKind::Project, projectRecord(design), pictures()).number, 0);
         }},
        {"opening", tempPath(QStringLiteral("Opened")),
         [](const QString &design) { ASSERT_EQ(readDesignFile(design, DesignKind::Project).errorNumber, 0); }},
    };
    for (const auto &visit : visits) {
        // The folder's first visit in the run.
        const QString design = writeFile(visit.folder + QStringLiteral("/Disc.QLN"), "[QLN_FILE]\r\ncrums18=1\r\n");
        for (const auto &c : cases) {
            const QString path = visit.folder + QLatin1Char('/') + QLatin1String(c.name);
            if (c.kind == Folder) {
                ASSERT_TRUE(QDir().mkpath(path));
            } else if (c.kind == Link) {
                ASSERT_TRUE(QFile::link(writeFile(tempPath(QStringLiteral("elsewhere.tmp")), "x"), path));
            } else if (c.kind == SecondName) {
                // A hard link shares the design's inode, so removing this name would free no
                // space.
                ASSERT_EQ(::link(QFile::encodeName(design).constData(), QFile::encodeName(path).constData()), 0);
            } else {
                writeFile(path, QByteArray(4096, 'x'));
            }
            if (c.kind != Fresh) {
                // Every entry except Fresh is backdated an hour, well past the ten-minute
                // threshold; Fresh keeps its new time and must survive.
                ASSERT_TRUE(ageEntry(path, 3600));
            }
        }

        visit.run(design);

        for (const auto &c : cases) {
            const QFileInfo left(visit.folder + QLatin1Char('/') + QLatin1String(c.name));
            // An entry counts as removed only if it neither exists nor is a dangling link.
            // exists() follows links, so isSymLink catches a link whose target has gone.
            EXPECT_EQ(!left.exists() && !left.isSymLink(),
                      visit.name == std::string("save") ? c.removedBySave : c.removedByOpening)
                << visit.name << ": " << c.name;
        }
    }
}

// A design file holds a few kilobytes; one of megabytes is no design file,
// and taking it apart would keep the window frozen for seconds.
TEST_F(DesignFileTest, AFileFarLargerThanADesignIsNotRead)
{
    // The design names top.ovp as its top picture through crums18.
    const QString path = writeFile(tempPath(QStringLiteral("big.QLN")), "[QLN_FILE]\r\ncrums18=top.ovp\r\n");
    const struct {
        qint64 size; // padded with zero bytes
        int errorNumber;
        const char *topPicture;
    } cases[] = {
        {64 << 10, 0, "top.ovp"},
        {24 << 20, 75, ""},
    };
    for (const auto &c : cases) {
        // Resizing extends the same file with zero bytes after its keys, so only the size changes
        // between cases.
        ASSERT_TRUE(QFile::resize(path, c.size));
        EXPECT_EQ(readDesignFile(path, DesignKind::Project).errorNumber, c.errorNumber) << c.size;
        EXPECT_EQ(storedPicturePaths(path, DesignKind::Project)[0], QLatin1String(c.topPicture)) << c.size;
    }
}

TEST_F(DesignFileTest, NextNumberedNameCountsTheFolderAndKeepsTheCounter)
{
    struct Case {
        QStringList files;
        QString expected;
    };
    // The next number is one past the highest trailing number of any file matching the pattern,
    // whatever its prefix: CasProj3 and Disc12 give 13. Notes.txt12 does not match *.QLN, while
    // Old99.qln, matched despite its lower-case extension, gives 100.
    const Case cases[] = {
        {{}, QStringLiteral("CasProj1")},
        {{"Disc.QLN", "Notes.txt12"}, QStringLiteral("CasProj1")},
        {{"CasProj1.QLN", "CasProj7.QLN"}, QStringLiteral("CasProj8")},
        {{"CasProj3.QLN", "Disc12.QLN"}, QStringLiteral("CasProj13")},
        {{"CasProj0.QLN"}, QStringLiteral("CasProj1")},
        {{"Old99.qln", ".Hidden50.QLN", "Sub40.QLN/"}, QStringLiteral("CasProj100")},
    };
    for (const Case &c : cases) {
        // Each case gets its own folder, named by its index, so files from earlier cases never
        // count.
        const QString folder = tempPath(QStringLiteral("case%1").arg(&c - cases));
        QDir().mkpath(folder);
        for (const QString &name : c.files) {
            if (name.endsWith(QLatin1Char('/')))
                QDir().mkpath(folder + "/" + name);
            else
                writeFile(folder + "/" + name, "x");
        }
        EXPECT_EQ(NextNumberedName(QStringLiteral("CasProj"), folder + "/*.QLN"), c.expected)
            << c.files.join(",").toStdString();
        // The number handed out is stored under oRLock; mid(7) skips the seven characters of
        // CasProj, so CasProj13 stores 13. The stored counter does not raise the next case: after
        // 13, the CasProj0 case still gives 1.
        EXPECT_EQ(settings().get(QStringLiteral("CColors"), QStringLiteral("oRLock")), c.expected.mid(7));
    }
    // case2's folder holds only .QLN files, so the *.OVT pattern matches nothing and the template
    // counter oRLockT becomes 1.
    EXPECT_EQ(NextNumberedName(QStringLiteral("Template"), tempPath(QStringLiteral("case2/*.OVT"))),
              QStringLiteral("Template1"));
    EXPECT_EQ(settings().get(QStringLiteral("CColors"), QStringLiteral("oRLockT")), QStringLiteral("1"));
}

TEST_F(DesignFileTest, StoredPicturePathsAreWrittenOnlyInsideTheDesignsFolders)
{
    const QString design = tempPath(QStringLiteral("mine/Disc.QLN"));
    const QString pictures = programPath(QStringLiteral("CaseProjects"));
    const QString fresh = pictures + "/CasT_Disc.ovp";
    struct Case {
        QString stored;
        QString expected;
    };
    // A stored path is kept only when it lies in the design's own folder or the picture folder and
    // names this picture of this design, ignoring case. Anything else gets the fresh CaseProjects
    // path: empty, escaping with .., another picture's name, an extra extension, outside, relative
    // or a Windows path.
    const Case cases[] = {
        {pictures + "/CasT_Other.ovp", pictures + "/CasT_Other.ovp"},
        {tempPath(QStringLiteral("mine/cast_disc.OVP")), tempPath(QStringLiteral("mine/cast_disc.OVP"))},
        {QString(), fresh},
        {pictures + "/../../../etc/CasT_x.ovp", fresh},
        {pictures + "/CasB_Disc.ovp", fresh}, // another picture's name
        {pictures + "/CasT_Disc.ovp.sh", fresh},
        {QStringLiteral("/home/me/.bashrc"), fresh},
        {QStringLiteral("CasT_Disc.ovp"), fresh}, // relative: where would it go?
        {QStringLiteral("C:\\Orvanta\\CaseProjects\\CasT_Disc.ovp"), fresh},
    };
    for (const Case &c : cases)
        EXPECT_EQ(picturePathToWrite(DesignKind::Project, TopPicture, c.stored, design), c.expected)
            << c.stored.toStdString();
}

TEST_F(DesignFileTest, WindowsPicturePathsAreFoundBesideTheDesignThenInThePictureFolder)
{
    const QString design = tempPath(QStringLiteral("mine/Disc.QLN"));
    const QString beside = writeFile(tempPath(QStringLiteral("mine/CASt_disc.ovp")), "x");
    const QString inFolder = writeFile(programPath(QStringLiteral("CaseProjects/CasB_Disc.ovp")), "x");
    struct Case {
        QString stored;
        QString expected;
    };
    // A Windows path is matched by its file name, ignoring case, first beside the design and then
    // in CaseProjects. One found in neither place comes back unchanged, and a local path is
    // returned as stored.
    const Case cases[] = {
        {QStringLiteral("C:\\Program Files\\Orvanta\\CaseProjects\\CasT_Disc.ovp"), beside},
        {QStringLiteral("\\CaseProjects\\casb_disc.OVP"), inFolder},
        {QStringLiteral("D:\\gone\\CasE_Disc.ovp"), QStringLiteral("D:\\gone\\CasE_Disc.ovp")},
        {tempPath(QStringLiteral("elsewhere/CasT_Disc.ovp")), tempPath(QStringLiteral("elsewhere/CasT_Disc.ovp"))},
    };
    for (const Case &c : cases)
        EXPECT_EQ(locateStoredPicture(DesignKind::Project, c.stored, design), c.expected) << c.stored.toStdString();
}

// A design's path is taken by the one rule the save dialog asks by. A link
// at its end that names no file is refused, why told, and stays a link; a
// link to a file, or through a link to a folder, whose name is no UTF-8 has
// that very file written (what else it held kept), as a plain path gets it,
// and no file of a name with a replaced character is made.
TEST_F(DesignFileTest, ADesignPathThroughALinkIsWrittenOrRefusedAsTheSaveDialogTakesIt)
{
    const QByteArray folder = QFile::encodeName(tempPath(QStringLiteral("links")));
    // The destructor removes the whole tree when the test ends, even if an assertion leaves the
    // test early.
    const struct RemovedAfter {
        QByteArray tree;
        ~RemovedAfter() { removeTree(QFile::decodeName(tree)); }
    } removed{folder};
    const QByteArray kept = "[Other]\r\nkeep=1\r\n";
    // Each case makes one symbolic link. path is the name handed to writeDesignFile, number and
    // cause are the expected failure, and written is the file that should receive the design when
    // the save goes through.
    const struct {
        const char *link;
        const char *target;
        const char *path; // from the folder
        int number;
        const char *cause;
        const char *written = nullptr; // the file written, from the folder
    } cases[] = {
        {"nd.QLN", "newdir/", "nd.QLN", 52, "it is a link to newdir/, which names a folder, not a file"},
        {"L.QLN", "Sub", "L.QLN", 52, "it is a link to Sub, which names a folder, not a file"},
        {"up.QLN", "..", "up.QLN", 52, "it is a link to .., which names a folder, not a file"},
        {"Loop.QLN", "Loop.QLN", "Loop.QLN", 76, "its links lead round in a loop to no file"},
        {"LL.QLN", "\xe9t\xe9.QLN", "LL.QLN", 0, "", "\xe9t\xe9.QLN"},
        {"DL", "\xff", "DL/Old.QLN", 0, "", "\xff/Old.QLN"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        // The tree is rebuilt for every case with a folder Sub, plus a folder and a file whose
        // names are not UTF-8; both files hold the kept bytes.
        ASSERT_TRUE(removeTree(QFile::decodeName(folder)));
        ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
        ASSERT_EQ(::mkdir(QByteArray(folder + "/Sub").constData(), 0755), 0);
        ASSERT_EQ(::mkdir(QByteArray(folder + "/\xff").constData(), 0755), 0);
        ASSERT_TRUE(putBytes(folder + "/\xe9t\xe9.QLN", kept) && putBytes(folder + "/\xff/Old.QLN", kept));
        // The link is made from raw bytes, so its target stays exactly as given, non-UTF-8 names
        // included.
        ASSERT_EQ(::symlink(c.target, QByteArray(folder + '/' + c.link).constData()), 0);
        const QString path = QFile::decodeName(folder + '/' + c.path);
        const DesignRecord record = projectRecord(path);
        // What a plain path of the same record and earlier keys gets.
        const QString plain = QFile::decodeName(folder + "/Plain.QLN");
        ASSERT_TRUE(putBytes(QFile::encodeName(plain), kept));
        // The same record saved to a plain path holding the same earlier keys gives the bytes that
        // a write through a link must produce.
        ASSERT_EQ(writeDesignFile(plain, DesignKind::Project, record, pictures()).number, 0);
        const QByteArray expected = bytesAt(QFile::encodeName(plain));
        const QByteArrayList before = entryNames(folder);

        const FileWriteFailure failure = writeDesignFile(path, DesignKind::Project, record, pictures());

        EXPECT_EQ(failure.number, c.number);
        EXPECT_EQ(failure.cause.toStdString(), c.cause);
        // Whether the save is refused or written, the link itself is never replaced.
        EXPECT_EQ(linkTarget(folder + '/' + c.link).toStdString(), c.target);
        if (c.written)
            EXPECT_EQ(bytesAt(folder + '/' + c.written).toStdString(), expected.toStdString());
        else
            EXPECT_EQ(entryNames(folder), before);
        // Both folders are scanned so that a name made with a replaced character is caught
        // wherever it appears.
        for (const QByteArray &inside : {folder, QByteArray(folder + "/\xff")})
            for (const QByteArray &name : entryNames(inside))
                EXPECT_FALSE(name.contains("\xef\xbf\xbd")) << name.toStdString();
    }
}

} // namespace
} // namespace orv::test
