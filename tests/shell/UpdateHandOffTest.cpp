/*
 * Tests ApplyPendingUpdate and CreateProgramFolders against a program folder set up for each case.
 * The table test fills UpdtTemp, optionally places an old updater, and sets whether starting a
 * process succeeds. It then checks the outcome, the single start of the program folder's
 * DOzuda.exe with /C, that updater's contents and the files left waiting. Further tests place
 * unreadable or unusual entries where the new updater waits, check that a replaced updater keeps
 * the new file's bytes and mode, and check how program folders are created.
 */
#include "shell/UpdateHandOff.h"

#include "common/ProgramFolders.h"
#include "platform/ProgramFolder.h"
#include "support/OutsideFiles.h"
#include "support/PlatformFixture.h"
#include "support/TestData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <vector>

namespace orv::test {
namespace {

// Reads a file whole, or gives "<missing>" when it cannot be opened, so an absent updater compares
// as a plain value in the table.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

struct UpdateCase {
    const char *name;
    QStringList waiting; // files in UpdtTemp
    bool oldUpdater;     // DOzuda.exe in the program folder before
    bool startSucceeds;
    UpdateOutcome outcome;
    QByteArray updaterAfter; // contents of the program folder's DOzuda.exe afterwards
    QStringList waitingAfter;
};

class UpdateHandOff : public PlatformFixture, public ::testing::WithParamInterface<UpdateCase> {};

TEST_P(UpdateHandOff, HandsOverOnlyThroughTheProgramFoldersUpdater)
{
    const UpdateCase &c = GetParam();
    QDir().mkpath(programPath(QStringLiteral("UpdtTemp")));
    for (const QString &name : c.waiting)
        writeFile(programPath("UpdtTemp/" + name), "new " + name.toUtf8());
    if (c.oldUpdater)
        writeFile(programPath(QStringLiteral("DOzuda.exe")), "old");
    shell().setStartResult(c.startSucceeds);

    EXPECT_EQ(ApplyPendingUpdate(), c.outcome);

    // A start call is expected whenever the outcome is not NoneStarted, including UpdaterFailed,
    // where the start was tried and reported failure.
    const bool started = c.outcome != UpdateOutcome::NoneStarted;
    ASSERT_EQ(shell().calls().size(), started ? 1 : 0);
    if (started) {
        EXPECT_EQ(shell().calls()[0].kind, ShellCall::Start);
        EXPECT_EQ(shell().calls()[0].target, programPath(QStringLiteral("DOzuda.exe")));
        EXPECT_EQ(shell().calls()[0].arguments, QStringList{"/C"});
    }
    EXPECT_EQ(contents(programPath(QStringLiteral("DOzuda.exe"))), c.updaterAfter);
    // Files still waiting afterwards, sorted by name: in every row a waiting DOzuda.exe is gone,
    // and the other files stay.
    EXPECT_EQ(QDir(programPath(QStringLiteral("UpdtTemp"))).entryList(QDir::Files, QDir::Name), c.waitingAfter);
}

using O = UpdateOutcome;
// In the table, a waiting updater alone replaces or becomes the program folder's updater and
// starts nothing; any other waiting file starts the updater, and when there is no updater nothing
// starts and the files stay waiting.
INSTANTIATE_TEST_SUITE_P(
    Table, UpdateHandOff,
    ::testing::Values(
        UpdateCase{"nothingWaiting", {}, true, true, O::NoneStarted, "old", {}},
        UpdateCase{"newUpdaterReplacesOld", {"DOzuda.exe"}, true, true, O::NoneStarted, "new DOzuda.exe", {}},
        UpdateCase{"newUpdaterWithoutOld", {"DOzuda.exe"}, false, true, O::NoneStarted, "new DOzuda.exe", {}},
        UpdateCase{"programWithUpdater", {"Orvanta.exe"}, true, true, O::UpdaterStarted, "old", {"Orvanta.exe"}},
        UpdateCase{"programWithoutUpdater",
                   {"Orvanta.exe", "RADida.chm"},
                   false,
                   true,
                   O::NoneStarted,
                   "<missing>",
                   {"Orvanta.exe", "RADida.chm"}},
        UpdateCase{"helpFileWithUpdater", {"RADida.chm"}, true, true, O::UpdaterStarted, "old", {"RADida.chm"}},
        UpdateCase{"newUpdaterThenProgram",
                   {"DOzuda.exe", "Orvanta.exe"},
                   false,
                   true,
                   O::UpdaterStarted,
                   "new DOzuda.exe",
                   {"Orvanta.exe"}},
        UpdateCase{"updaterWillNotStart", {"Orvanta.exe"}, true, false, O::UpdaterFailed, "old", {"Orvanta.exe"}}),
    [](const auto &info) { return std::string(info.param.name); });

class UpdateHandOffTest : public PlatformFixture {};

TEST_F(UpdateHandOffTest, MissingUpdtTempDoesNothing)
{
    EXPECT_EQ(ApplyPendingUpdate(), UpdateOutcome::NoneStarted);
    EXPECT_TRUE(shell().calls().isEmpty());
}

// Whatever stands where the new updater should, the old one is kept unless
// the new one could be read whole: a pipe is never waited on, and nothing is
// written beside the old one.
TEST_F(UpdateHandOffTest, AWaitingUpdaterThatCannotBeReadLeavesTheOldOneAndNothingElse)
{
    const QString updater = programPath(QStringLiteral("DOzuda.exe"));
    const QString waiting = programPath(QStringLiteral("UpdtTemp/DOzuda.exe"));
    struct Case {
        const char *name;
        std::function<bool()> place;
        bool pipe = false;
    };
    // The cases are a folder plus each outside kind, and only the pipe needs a watchdog.
    std::vector<Case> cases{{"a folder", [&] { return QDir().mkpath(waiting); }}};
    for (OutsideFile kind : {OutsideFile::Pipe, OutsideFile::DeviceLink, OutsideFile::Oversize})
        cases.push_back({outsideFileName(kind), [kind, &waiting] { return placeOutsideFile(kind, waiting); },
                         kind == OutsideFile::Pipe});
    for (const Case &c : cases) {
        // UpdtTemp is emptied and the old updater rewritten for each case, so no case sees what
        // the one before left.
        QDir(programPath(QStringLiteral("UpdtTemp"))).removeRecursively();
        QDir().mkpath(programPath(QStringLiteral("UpdtTemp")));
        writeFile(updater, "old");
        ASSERT_TRUE(c.place()) << c.name;
        std::optional<PipeWatchdog> watchdog;
        // The watchdog on the pipe must not have fired by the check below, which shows that
        // nothing waited on the pipe.
        if (c.pipe)
            watchdog.emplace(waiting, 5000);

        EXPECT_EQ(ApplyPendingUpdate(), UpdateOutcome::NoneStarted) << c.name;
        EXPECT_FALSE(watchdog && watchdog->fired()) << c.name;
        EXPECT_EQ(contents(updater), "old") << c.name;
        // The waiting entry stays in place; isSymLink covers a dangling link, for which exists is
        // false because it follows the link.
        EXPECT_TRUE(QFileInfo::exists(waiting) || QFileInfo(waiting).isSymLink()) << c.name;
        // Only the old updater may stand at the root, hidden and system entries included, so no
        // temporary copy is left beside it.
        EXPECT_EQ(QDir(programFolder().root()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  QStringList{"DOzuda.exe"})
            << c.name;
    }
}

// The new updater takes the old one's place (or stands alone) byte for byte,
// and runnable as it was made, whatever the old one's permissions were.
TEST_F(UpdateHandOffTest, ReplacedUpdaterIsWholeAndKeepsItsPermissions)
{
    const QString updater = programPath(QStringLiteral("DOzuda.exe"));
    const QString waiting = programPath(QStringLiteral("UpdtTemp/DOzuda.exe"));
    QDir().mkpath(programPath(QStringLiteral("UpdtTemp")));
    for (const bool oldUpdater : {true, false}) {
        QFile::remove(updater);
        if (oldUpdater) {
            // The old updater is given mode 0644 and the waiting one 0750, so a result of 0750
            // shows the mode came from the new file.
            writeFile(updater, "old");
            ::chmod(QFile::encodeName(updater).constData(), 0644);
        }
        ASSERT_TRUE(placeOutsideFile(OutsideFile::Binary, waiting));
        ::chmod(QFile::encodeName(waiting).constData(), 0750);

        EXPECT_EQ(ApplyPendingUpdate(), UpdateOutcome::NoneStarted);
        EXPECT_EQ(fileContents(updater), binaryJunk()) << oldUpdater;
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(updater).constData(), &info), 0);
        // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
        // file type bits.
        EXPECT_EQ(info.st_mode & 07777, 0750u) << oldUpdater;
        EXPECT_FALSE(QFileInfo::exists(waiting)) << oldUpdater;
        EXPECT_EQ(QDir(programFolder().root()).entryList(QDir::Files | QDir::Hidden), QStringList{"DOzuda.exe"});
    }
}

class ProgramFoldersTest : public PlatformFixture {};

TEST_F(ProgramFoldersTest, CreatesMissingFoldersAndCountsAFileAsPresent)
{
    // A plain file named Palettes counts as present: CreateProgramFolders still returns nullopt
    // and leaves it a file.
    writeFile(programPath(QStringLiteral("Palettes")), "a file in the way");
    QDir().mkpath(programPath(QStringLiteral("Export")));

    EXPECT_EQ(CreateProgramFolders(), std::nullopt);

    const QStringList expected{"ASounds",  "UpdtTemp", "Anicon", "CaseProjects", "Iconlsts",  "Duvuzivudi",
                               "Palettes", "Pictures", "Export", "Import",       "Templates", "Buttons"};
    // The expected list also fixes the order of programSubfolderNames, which is the order folders
    // are made in.
    EXPECT_EQ(programSubfolderNames(), expected);
    for (const QString &name : expected)
        EXPECT_TRUE(QFile::exists(programPath(name))) << name.toStdString();
    EXPECT_TRUE(QFileInfo(programPath(QStringLiteral("Palettes"))).isFile());
    EXPECT_TRUE(QDir(programPath(QStringLiteral("Anicon"))).isEmpty());
}

TEST_F(ProgramFoldersTest, StopsAtTheFirstFolderThatCannotBeMade)
{
    // With the root removed, making ASounds, the first folder in the list, fails and its path
    // comes back; the root is not created either.
    QDir(programFolder().root()).removeRecursively();
    EXPECT_EQ(CreateProgramFolders(), programPath(QStringLiteral("ASounds")));
    EXPECT_FALSE(QFile::exists(programFolder().root()));
}

} // namespace
} // namespace orv::test
