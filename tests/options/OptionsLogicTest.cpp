/*
 * Tests the options logic that works without the options window. The areas covered are turning
 * stored settings into check box states and back, placing the grip sample squares, captioning and
 * storing drive skips, recognising cursor files, checking saving names, restoring default cursor
 * files, copying files into a folder, and drawing the progress sample. Each test calls the free
 * functions directly. It then checks what they return or what they left in the settings and files
 * of PlatformFixture.
 */
#include "common/FileHelpers.h"
#include "options/BusyCursorChoices.h"
#include "options/CursorFileCopy.h"
#include "options/CursorFileKind.h"
#include "options/DriveSkips.h"
#include "options/OtherOptions.h"
#include "options/ProgressSample.h"
#include "options/SavingNames.h"
#include "platform/Canvas.h"
#include "platform/ImageSurface.h"
#include "platform/Settings.h"
#include "support/OutsideFiles.h"
#include "support/PlatformFixture.h"

#include <QDir>
#include <QFile>

namespace orv::test {
namespace {

// An empty subclass: every test of this file runs on the setup PlatformFixture gives, with nothing
// added.
class OptionsLogicTest : public PlatformFixture {};

// Every box of the "Other options" page: what a stored 1, 0 and some other
// value give it, and what a box in each state stores.
TEST_F(OptionsLogicTest, OptionBoxesReadTheirSettingsByTheirOwnRules)
{
    // Each case is a box index, the raw text stored for it and the state it must load as. The
    // boxes differ: boxes 0, 2, 3 and 5 take other numbers such as 5, 7, -1 or 2 as ticked, while
    // boxes 1, 4, 7 and 9 untick on them. Box 0 reads "x" as unticked. Box 6 ticks on "True" but
    // not on "1" or "yes". Box 10 reads -1 as unticked. Box 11 alone gives the grey state 2.
    const struct {
        int box;
        const char *stored;
        int state;
    } cases[] = {
        {0, "1", 1},  {0, "0", 0},   {0, "5", 1},   {0, "x", 0},  {1, "1", 1},  {1, "5", 0},    {2, "7", 1},
        {3, "-1", 1}, {4, "3", 0},   {4, "1", 1},   {5, "2", 1},  {5, "0", 0},  {6, "True", 1}, {6, "false", 0},
        {6, "1", 0},  {6, "yes", 0}, {7, "1", 1},   {7, "9", 0},  {8, "2", 0},  {9, "1", 1},    {9, "4", 0},
        {10, "0", 0}, {10, "1", 1},  {10, "-1", 0}, {11, "0", 0}, {11, "1", 1}, {11, "2", 2},   {11, "3", 1},
    };
    // Streaming the box and stored text into the failure names the one case that broke, since
    // every case shares this line.
    for (const auto &c : cases)
        EXPECT_EQ(optionBoxStateAtLoad(c.box, QLatin1String(c.stored)), c.state)
            << "box " << c.box << " stored " << c.stored;

    // optionBoxText goes the other way. Box 6 stores words, and its grey state 2 gives an empty
    // string. Box 4 has no text for 2 either. Box 11 stores its grey state as "2".
    EXPECT_EQ(optionBoxText(6, 1), QStringLiteral("True"));
    EXPECT_EQ(optionBoxText(6, 0), QStringLiteral("False"));
    EXPECT_EQ(optionBoxText(6, 2), QString());
    EXPECT_EQ(optionBoxText(4, 2), QString());
    EXPECT_EQ(optionBoxText(4, 1), QStringLiteral("1"));
    EXPECT_EQ(optionBoxText(11, 2), QStringLiteral("2"));

    // funRangeOptionAtLoad keeps 0 through 3 as they are; "4", "-1" and a non-number all load as
    // option 0.
    const struct {
        const char *stored;
        int option;
    } ranges[] = {{"0", 0}, {"1", 1}, {"3", 3}, {"4", 0}, {"-1", 0}, {"two", 0}};
    for (const auto &r : ranges)
        EXPECT_EQ(funRangeOptionAtLoad(QLatin1String(r.stored)), r.option) << r.stored;
}

TEST_F(OptionsLogicTest, GripSampleSquaresSurroundTheRectangle)
{
    // A 61 by 41 rectangle at (100, 50) with 5-pixel squares. The outside squares start at
    // 100-5=95 and 100+61=161 across, and at 50-5=45 and 50+41=91 down. The middle ones sit at
    // 50+(41-5)/2=68 and 100+(61-5)/2=128. The order is the four corners clockwise from top left,
    // then the left and right middles, then the top and bottom middles.
    const std::array<QRect, 8> squares = LayoutGripSample(QRect(100, 50, 61, 41), 5);
    const QPoint expected[8] = {{95, 45}, {161, 45}, {161, 91}, {95, 91}, {95, 68}, {161, 68}, {128, 45}, {128, 91}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(squares[size_t(i)].topLeft(), expected[i]) << "square " << i + 1;
        EXPECT_EQ(squares[size_t(i)].size(), QSize(5, 5));
    }
}

TEST_F(OptionsLogicTest, DriveCaptionsListEachKindsMountPoints)
{
    // One drive per mount table line. The test expects the vfat one under /media as removable, the
    // two ext4 ones as fixed and the iso9660 one as cdrom.
    const QList<Drive> drives = drivesFromMountTable("/dev/sdb1 /media/stick vfat rw 0 0\n"
                                                     "/dev/vda / ext4 rw 0 0\n"
                                                     "/dev/vdb /home ext4 rw 0 0\n"
                                                     "/dev/sr0 /media/cdrom0 iso9660 ro 0 0\n",
                                                     {});
    // Captions come in the kind order removable, fixed, remote, cdrom, ramdisk. Each mount point
    // is followed by a comma, so two points read "/,/home," and a kind with none keeps empty
    // parentheses.
    const std::array<QString, kDriveSkipCount> captions = FillDriveSkipCaptions(drives);
    EXPECT_EQ(captions[0], QStringLiteral("Removable drives (/media/stick,)"));
    EXPECT_EQ(captions[1], QStringLiteral("Fixed drives (/,/home,)"));
    EXPECT_EQ(captions[2], QStringLiteral("Remote drives ()"));
    EXPECT_EQ(captions[3], QStringLiteral("Cdrom drives (/media/cdrom0,)"));
    EXPECT_EQ(captions[4], QStringLiteral("Ramdisk drives ()"));
}

TEST_F(OptionsLogicTest, DriveSkipsAreStoredAsOneAndZeroUnderTheirKindNumber)
{
    // Drive skips live in section DRVS, keyed by the kind number as text, with true stored as "1"
    // and false as "0".
    saveDriveSkip(3, true);
    saveDriveSkip(1, false);
    EXPECT_EQ(settings().get(QStringLiteral("DRVS"), QStringLiteral("3")), QStringLiteral("1"));
    EXPECT_EQ(settings().get(QStringLiteral("DRVS"), QStringLiteral("1")), QStringLiteral("0"));
    // driveSkipped reads the stored "1" back for kind 3.
    EXPECT_TRUE(driveSkipped(3));
    EXPECT_FALSE(driveSkipped(0)); // nothing stored: searched
}

TEST_F(OptionsLogicTest, CursorFilesAreKnownByTheirContent)
{
    const QByteArray cursor = QByteArray::fromHex("000002000100");
    const QByteArray icon = QByteArray::fromHex("000001000100");
    // A head counts as a cursor here only in its full form with more bytes after it. A RIFF head
    // counts as animated only with ACON and anih following. A WAVE form, a bare "RIFF" and empty
    // data are all none.
    const struct {
        QByteArray head;
        CursorFileKind kind;
    } cases[] = {
        {cursor + QByteArray(16, '\0'), CursorFileKind::Cursor},
        {icon + QByteArray(16, '\0'), CursorFileKind::None},
        {QByteArray::fromHex("000002000000"), CursorFileKind::None}, // no image
        {QByteArray("RIFF\x10\0\0\0ACONanih", 16), CursorFileKind::AnimatedCursor},
        {QByteArray("RIFF\x10\0\0\0WAVEfmt ", 16), CursorFileKind::None},
        {QByteArray("RIFF"), CursorFileKind::None},
        {QByteArray(), CursorFileKind::None},
    };
    // The head is printed in hex, so a failing case shows its bytes rather than unprintable text.
    for (const auto &c : cases)
        EXPECT_EQ(cursorFileKind(c.head), c.kind) << c.head.toHex().toStdString();
    // The name means nothing: a cursor called .txt is one, a text called .cur is not.
    EXPECT_EQ(cursorFileKindOf(writeFile(tempPath(QStringLiteral("c.txt")), cursor)), CursorFileKind::Cursor);
    EXPECT_EQ(cursorFileKindOf(writeFile(tempPath(QStringLiteral("t.cur")), "hello")), CursorFileKind::None);
}

TEST_F(OptionsLogicTest, SavingNamesRefuseFileNameCharactersAndFallBackToAValidName)
{
    // Each of the nine characters refused in a name makes a string holding it refused, wherever it
    // stands.
    for (const char *bad : {"a/b", "a\\b", "a:b", "*", "x?", "\"q\"", "<", ">", "|"})
        EXPECT_TRUE(holdsForbiddenFileNameCharacter(QLatin1String(bad))) << bad;
    // An empty name passes this check, as do spaces, dots, hyphens and underscores.
    for (const char *good : {"", "Icnlst", "my list.1", "a-b_c"})
        EXPECT_FALSE(holdsForbiddenFileNameCharacter(QLatin1String(good))) << good;
    // The message lists the same nine characters the check refuses, spaced out on a line of their
    // own.
    EXPECT_EQ(invalidSavingNameMessage(), QStringLiteral("A Name cannot contain any of the following characters: \n  \n"
                                                         "                        *  <  >  /  \\  :  ?  \"  |"));

    // savingNameFallback(3) reads the name saved under CColors/iName.
    settings().save(QStringLiteral("CColors"), QStringLiteral("iName"), QStringLiteral("Mine"));
    EXPECT_EQ(savingNameFallback(3), QStringLiteral("Mine"));
    // A saved name that is itself refused (restored from elsewhere) gives way to the default.
    settings().save(QStringLiteral("CColors"), QStringLiteral("iName"), QStringLiteral("C:bad"));
    // The saved name holds a colon, so the check above refuses it and the built-in name for index
    // 3 is used instead.
    EXPECT_EQ(savingNameFallback(3), QStringLiteral("Icnlst"));
    // Index 2 falls back to a different built-in name.
    EXPECT_EQ(savingNameFallback(2), QStringLiteral("Rings"));

    // The warning is case-sensitive: only the exact spelling warns.
    EXPECT_TRUE(warnsOfReservedTemplateName(QStringLiteral("OVTempl")));
    EXPECT_FALSE(warnsOfReservedTemplateName(QStringLiteral("ovtempl")));
    // Storing "1" under CColors/RestrictedOVTempl turns the warning off for the reserved name.
    settings().save(QStringLiteral("CColors"), QStringLiteral("RestrictedOVTempl"), QStringLiteral("1"));
    EXPECT_FALSE(warnsOfReservedTemplateName(QStringLiteral("OVTempl")));
}

TEST_F(OptionsLogicTest, MissingDefaultCursorFilesAreWrittenFromTheProgram)
{
    useProgramResources();
    // The busy cursor is the hourglass, the background-work cursor the arrow with it.
    EXPECT_EQ(defaultCursorFile(0, true), programPath(QStringLiteral("Anicon/FsHourglass.ani")));
    EXPECT_EQ(defaultCursorFile(1, false), programPath(QStringLiteral("Anicon/Appstartsk.cur")));
    // The cursor folder must exist for the default file to be written into it.
    QDir().mkpath(cursorFolder());

    // The file asked for is missing, so the default cursor for kind 0 is written. It is returned
    // with error 0 and the default's path rather than the missing one.
    const std::optional<CursorFileCheck> written =
        RestoreDefaultCursorFiles(tempPath(QStringLiteral("gone.ani")), 0, 1);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->error, 0);
    EXPECT_EQ(written->path, defaultCursorFile(0, true));
    QFile file(written->path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The bytes written are exactly the program's resource 111 of type CUSTOM.
    EXPECT_EQ(file.readAll(), *resourceData(111, QStringLiteral("CUSTOM")));
    EXPECT_EQ(cursorFileKindOf(defaultCursorFile(2, false)), CursorFileKind::None); // not asked for

    const QString own = writeFile(tempPath(QStringLiteral("own.cur")), "x");
    // A file that exists is returned as it is, and nothing is written for it.
    EXPECT_EQ(RestoreDefaultCursorFiles(own, 2, 0)->path, own);
    EXPECT_FALSE(RestoreDefaultCursorFiles(tempPath(QStringLiteral("gone.cur")), 2, 2)); // no kind, nothing done

    // Removing the cursor folder and putting a plain file where it belongs makes the write fail.
    // The result is then still present but carries a nonzero error, unlike the nullopt for nothing
    // done.
    QDir(cursorFolder()).removeRecursively();
    writeFile(programPath(QStringLiteral("Anicon")), "a file where the folder belongs");
    const std::optional<CursorFileCheck> failed = RestoreDefaultCursorFiles(QString(), 1, 0);
    ASSERT_TRUE(failed);
    EXPECT_NE(failed->error, 0);
}

TEST_F(OptionsLogicTest, CopiesLandInTheFolderAndReplaceOnlyWhenAllowed)
{
    const QString folder = tempPath(QStringLiteral("Anicon"));
    QDir().mkpath(folder);
    // copyTargetName resolves ".." in a Windows path and keeps the last name. A path that ends by
    // climbing out gives an empty name.
    EXPECT_EQ(copyTargetName(QStringLiteral("C:\\x\\..\\walk.cur")), QStringLiteral("walk.cur"));
    EXPECT_EQ(copyTargetName(QStringLiteral("/a/..")), QString());

    const QString source = writeFile(tempPath(QStringLiteral("src/walk.cur")), "new");
    const QString target = writeFile(folder + QStringLiteral("/walk.cur"), "old");
    QStringList asked;
    // Builds a replace prompt that records each path it is asked about and always gives the one
    // answer. asked is held by reference, so every call made by copyIntoFolder lands in the same
    // list.
    const auto answer = [&](ReplaceAnswer a) {
        return [&asked, a](const QString &path) {
            asked << path;
            return a;
        };
    };
    // Reads the target back, to tell whether a copy really replaced it.
    const auto content = [&] {
        QFile f(target);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    };
    // No keeps the old file and reports Kept; Cancel reports Stopped; only Yes replaces it and
    // reports Copied.
    EXPECT_EQ(copyIntoFolder(source, folder, answer(ReplaceAnswer::No)), CopyOutcome::Kept);
    EXPECT_EQ(content(), QByteArray("old"));
    EXPECT_EQ(copyIntoFolder(source, folder, answer(ReplaceAnswer::Cancel)), CopyOutcome::Stopped);
    EXPECT_EQ(copyIntoFolder(source, folder, answer(ReplaceAnswer::Yes)), CopyOutcome::Copied);
    EXPECT_EQ(content(), QByteArray("new"));
    // Each of the three copies asked once, and about the target in the folder, not the source.
    EXPECT_EQ(asked, QStringList(3, target));
    // A file onto itself is left alone without a question.
    EXPECT_EQ(copyIntoFolder(target, folder, answer(ReplaceAnswer::Yes)), CopyOutcome::Kept);
    // The copy of the target onto itself added no question to the three before.
    EXPECT_EQ(asked.size(), 3);
    // A folder as the source cannot be copied and reports Failed.
    EXPECT_EQ(copyIntoFolder(tempPath(QStringLiteral("src")), folder, answer(ReplaceAnswer::Yes)), CopyOutcome::Failed);

    writeFile(tempPath(QStringLiteral("src/b.ani")), "b");
    writeFile(tempPath(QStringLiteral("src/c.txt")), "c");
    // A pipe is no cursor file, nor a link to one.
    ASSERT_TRUE(placeOutsideFile(OutsideFile::Pipe, tempPath(QStringLiteral("src/pipe"))));
    ASSERT_TRUE(QFile::link(tempPath(QStringLiteral("src/pipe")), tempPath(QStringLiteral("src/x.cur"))));
    // Patterns are split on ";". c.txt matches neither pattern, and x.cur, a link to a pipe, is
    // left out though its name matches. Only the two real files come back.
    EXPECT_EQ(matchingFiles(tempPath(QStringLiteral("src")), QStringLiteral("*.ani;*.cur")),
              (QStringList{tempPath(QStringLiteral("src/b.ani")), source}));
}

// The sample draws its bar over the text in the draw mode: inverted (6) the
// bar shows the back colour turned round, copied (13) the fore colour.
TEST_F(OptionsLogicTest, ProgressSampleDrawsItsBarInTheDrawMode)
{
    // A 197 by 27 pixel image that the tests can read back, drawn in twips.
    Canvas canvas(std::make_unique<ImageSurface>(QSize(197, 27)));
    canvas.setScaleMode(ScaleMode::Twips);
    const struct {
        int back, fore, mode;
        QRgb inBar, pastBar;
    } cases[] = {{15, 4, 6, qRgb(0, 0, 0), qRgb(255, 255, 255)},
                 {15, 4, 13, qRgb(128, 0, 0), qRgb(255, 255, 255)},
                 {0, 12, 16, qRgb(255, 255, 255), qRgb(0, 0, 0)}};
    // Every case draws on the same canvas. Pixel (2, 1) lies inside the bar near the left edge,
    // and pixel (195, 1) lies past it near the right edge.
    for (const auto &c : cases) {
        DrawProgressSample(canvas, c.back, c.fore, c.mode, 1330);
        const QImage &drawn = static_cast<const ImageSurface &>(canvas.surface()).image();
        EXPECT_EQ(drawn.pixel(2, 1), c.inBar) << c.mode;
        EXPECT_EQ(drawn.pixel(195, 1), c.pastBar) << c.mode;
    }
}

} // namespace
} // namespace orv::test
