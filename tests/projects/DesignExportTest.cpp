/*
 * Checks exportDesign, which writes a design file and its three pictures either as separate files
 * or packed into one CTZ archive, against the files it leaves on disk and the outcome it returns.
 * Each test prepares the fixture's Export folder and calls exportDesign with an empty
 * DesignRecord. It then inspects the folder listing, the archive's entries through archiveEntries,
 * and the design's keys through ProfileFile. Plain exports report failures in failure.number and
 * zipped ones in zipMessage. A failed zip must leave either no file or the earlier archive behind.
 */
#include "projects/DesignExport.h"
#include "platform/ProfileFile.h"
#include "platform/VbRuntime.h"
#include "projects/ArchiveEntries.h"
#include "projects/DesignRecord.h"
#include "support/LimitedChild.h"
#include "support/PlatformFixture.h"
#include "support/TestData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <sys/stat.h>

namespace orv::test {
namespace {

// The warning text that both zipped kinds write as crums0, in the template archive's design as
// well as the project's.
const char *const kProjectWarning = "If you modify or edit this file your Computer could Crash, These are settings for "
                                    "case projects. Warning - DO NOT MODIFY";

class DesignExportTest : public PlatformFixture {
  protected:
    // Export is created up front because zipped cases expect the archive there and plain cases put
    // their pictures there.
    DesignExportTest() { QDir().mkpath(exportFolder()); }
    QString exportFolder() const { return programPath("Export"); }
    // Three small white pictures; these checks look at which files get written, not at what the
    // pictures show.
    static std::array<QImage, 3> pictures()
    {
        std::array<QImage, 3> images;
        for (QImage &image : images) {
            image = QImage(8, 4, QImage::Format_RGB32);
            image.fill(Qt::white);
        }
        return images;
    }
};

TEST_F(DesignExportTest, AZippedExportHoldsTheFourFilesAndLeavesNoneLoose)
{
    // Each row pairs an export kind with the name typed in the dialog, the entries its archive
    // must hold in sorted order, and the section its design file uses.
    const struct {
        ExportType type;
        QString chosen;
        QStringList entries;
        QString section;
    } cases[] = {
        {ExportType::ProjectZipped,
         "Pack",
         {"CasB_Pack.ovp", "CasE_Pack.ovp", "CasT_Pack.ovp", "Pack.QLN"},
         "QLN_FILE"},
        {ExportType::TemplateZipped,
         "Pack.ctz",
         {"Pack.OVT", "TplB_Pack.ovptmp", "TplE_Pack.ovptmp", "TplT_Pack.ovptmp"},
         "ORVANTA_TEMPLATE_FILE"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.section.toStdString());
        // Emptying Export before each kind lets the one-file check below see only this kind's
        // output.
        QDir(exportFolder()).removeRecursively();
        QDir().mkpath(exportFolder());
        const ExportOutcome outcome = exportDesign(c.type, exportFolder() + "/" + c.chosen, DesignRecord{}, pictures());

        EXPECT_EQ(outcome.failure.number, 0);
        EXPECT_EQ(outcome.zipMessage, "");
        // The archive name gets .CTZ added only when the choice lacks a .ctz ending: "Pack" gives
        // Pack.CTZ, while "Pack.ctz" is kept with its lower-case ending.
        const QString archive = exportFolder() + "/" + (c.chosen.endsWith(".ctz") ? c.chosen : c.chosen + ".CTZ");
        // Export must hold exactly one file, so the pictures and the design went into the archive
        // and no staging copy stayed beside it.
        EXPECT_EQ(QDir(exportFolder()).entryList(QDir::Files), QStringList{QFileInfo(archive).fileName()});
        const QMap<QString, QByteArray> entries = archiveEntries(archive);
        ASSERT_EQ(entries.keys(), c.entries);
        // The project archive's design is its one .QLN entry; the template archive has none, so
        // filter yields an empty list and value falls back to Pack.OVT.
        const ProfileFile design(entries.value(c.entries.filter(".QLN").value(0, "Pack.OVT")));
        EXPECT_EQ(design.read(c.section, "crums0", ""), kProjectWarning);
        // crums18 holds the top picture's path, pointing into Export under the name the archive
        // gave it; "T_Pack" matches only CasT_Pack.ovp or TplT_Pack.ovptmp.
        EXPECT_EQ(design.read(c.section, "crums18", ""),
                  QDir(exportFolder()).filePath(c.entries.filter("T_Pack").first()));
    }
}

TEST_F(DesignExportTest, APlainExportElsewhereKeepsItsPicturesInExport)
{
    // The design goes to a folder outside Export, while its pictures are still expected to land in
    // Export.
    const QString chosen = tempPath("elsewhere/Disc.QLN");
    QDir().mkpath(tempPath("elsewhere"));

    EXPECT_EQ(exportDesign(ExportType::Project, chosen, DesignRecord{}, pictures()).failure.number, 0);

    ASSERT_TRUE(QFileInfo::exists(chosen));
    EXPECT_EQ(QDir(tempPath("elsewhere")).entryList(QDir::Files), QStringList{"Disc.QLN"});
    EXPECT_EQ(QDir(exportFolder()).entryList(QDir::Files),
              QStringList({"CasB_Disc.ovp", "CasE_Disc.ovp", "CasT_Disc.ovp"}));
    const ProfileFile design(*ProfileFile::readFileBytes(chosen));
    // crums20 names the CasE picture, so the design saved outside Export refers back to the
    // picture kept in Export.
    EXPECT_EQ(design.read("QLN_FILE", "crums20", ""), exportFolder() + "/CasE_Disc.ovp");
}

TEST_F(DesignExportTest, AnArchiveThatCannotBeWrittenLeavesNothing)
{
    // The folder is never made, so the archive cannot be created there.
    const QString chosen = tempPath("missing folder/Pack.CTZ");

    const ExportOutcome outcome = exportDesign(ExportType::ProjectZipped, chosen, DesignRecord{}, pictures());

    // A zipped export reports through zipMessage; only its first line and error number are
    // checked, not the whole text.
    EXPECT_TRUE(outcome.zipMessage.startsWith("Encountered ZIPPING file\nERROR: 76"));
    EXPECT_FALSE(QFileInfo::exists(chosen));
    // No picture or design from the failed zip may stay in Export.
    EXPECT_TRUE(QDir(exportFolder()).entryList(QDir::Files).isEmpty());
}

// A choice that names a folder ("dir/.") names no file: no extension makes
// it one, and each kind of export refuses it and writes nothing anywhere.
TEST_F(DesignExportTest, AChoiceThatNamesAFolderIsRefusedAndWritesNothing)
{
    const QString folder = tempPath("chosen");
    QDir().mkpath(folder);
    // A plain Project export signals the refusal through failure.number and leaves zipMessage
    // empty. A zipped one leaves failure at 0 and puts the whole reason, naming the refused path,
    // into zipMessage.
    const struct {
        ExportType type;
        int error;
        QString zipMessage;
    } cases[] = {
        {ExportType::Project, vb::BadFileNameOrNumber, ""},
        {ExportType::ProjectZipped, 0,
         "Encountered ZIPPING file\nERROR: 52(101)\nBad file name or number\nThe name " + folder +
             "/. ends in \".\", so it names a folder, not a file.\nNo archive was written."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.type));
        const ExportOutcome outcome = exportDesign(c.type, folder + "/.", DesignRecord{}, pictures());

        EXPECT_EQ(outcome.failure.number, c.error);
        EXPECT_EQ(outcome.zipMessage.toStdString(), c.zipMessage.toStdString());
        // Hidden entries are listed too, so a leftover dot-named temporary file in the chosen
        // folder or in Export would fail the check.
        for (const QString &where : {folder, exportFolder()})
            EXPECT_EQ(QDir(where).entryList(QDir::Files | QDir::Hidden).join(", ").toStdString(), "");
    }
}

// Under a file-size limit that each of the four files fits and the archive
// does not (the pictures are noise, which does not shrink), the zip fails:
// an archive an earlier export left under that name stays as it was.
TEST_F(DesignExportTest, AFailedZipKeepsTheEarlierArchiveAndSaysNothingNewWasWritten)
{
    std::array<QImage, 3> noise;
    // A fixed seed makes the noise, and so the archive's size, the same on every run. Each picture
    // is 40 by 40 pixels, which is 6400 bytes of RGB32 before any encoding.
    QRandomGenerator random(7);
    for (QImage &image : noise) {
        image = QImage(40, 40, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, random.generate());
    }
    // One row puts earlier bytes at the archive's name first and the other leaves the name free;
    // the message's last line must tell which case applied.
    const struct {
        QByteArray earlier;
        QString ending;
    } cases[] = {
        {"an earlier export", "\nNo new archive was written; the earlier one is kept."},
        {QByteArray(), "\nNo archive was written."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ending.toStdString());
        const QString archive = exportFolder() + "/Pack.CTZ";
        QFile::remove(archive);
        if (!c.earlier.isEmpty())
            writeFile(archive, c.earlier);

        // The export runs under an 8192-byte file-size limit. Only the boolean the lambda returns
        // is compared, so the message is judged inside the call.
        const auto reported = runWithFileSizeLimit(8192, [&] {
            const QString message = exportDesign(ExportType::ProjectZipped, archive, DesignRecord{}, noise).zipMessage;
            return message.startsWith("Encountered ZIPPING file\nERROR: 61(101)\nDisk full\n") &&
                   message.endsWith(c.ending);
        });

        EXPECT_EQ(reported, true);
        // Existence and content checked together show that the earlier archive was neither
        // replaced nor truncated, and that no archive appeared where none was before.
        EXPECT_EQ(QFileInfo::exists(archive), !c.earlier.isEmpty());
        EXPECT_TRUE(fileContents(archive) == c.earlier);
        // Hidden entries are counted too, so a leftover partial archive under a dot name would
        // push the count above 0 or 1.
        EXPECT_EQ(QDir(exportFolder()).entryList(QDir::Files | QDir::Hidden).size(), c.earlier.isEmpty() ? 0 : 1);
    }
}

// An archive's name that is a pipe, or a link to a device, is no earlier
// archive: the export says why it wrote none and leaves it as it was.
TEST_F(DesignExportTest, AZipOntoAPipeOrALinkToADeviceSaysNoArchiveWasWritten)
{
    const QString pipe = exportFolder() + "/Pipe.CTZ";
    ASSERT_TRUE(QDir().mkpath(exportFolder()));
    // A named pipe sits at the archive's name, made with owner-only permissions.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString toFull = exportFolder() + "/Full.CTZ";
    // A symbolic link whose target is a device rather than a regular file.
    ASSERT_TRUE(QFile::link("/dev/full", toFull));
    for (const QString &archive : {pipe, toFull}) {
        SCOPED_TRACE(archive.toStdString());
        const QString message = exportDesign(ExportType::ProjectZipped, archive, DesignRecord{}, pictures()).zipMessage;
        EXPECT_TRUE(message.startsWith("Encountered ZIPPING file\nERROR: 75(101)\n")) << message.toStdString();
        // The wording before the last line may take either of two forms, but both must end by
        // saying that no archive was written.
        EXPECT_TRUE(message.endsWith("no regular file, so nothing is written into it.\nNo archive was written.") ||
                    message.endsWith("but into a regular file.\nNo archive was written."))
            << message.toStdString();
    }
    // The export must not replace the link itself: it still names /dev/full.
    EXPECT_EQ(QFileInfo(toFull).symLinkTarget(), "/dev/full");
}

} // namespace
} // namespace orv::test
