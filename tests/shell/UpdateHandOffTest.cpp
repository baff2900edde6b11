#include "shell/UpdateHandOff.h"

#include "common/ProgramFolders.h"
#include "platform/ProgramFolder.h"
#include "support/PlatformFixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace orv::test {
namespace {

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

    const bool started = c.outcome != UpdateOutcome::NoneStarted;
    ASSERT_EQ(shell().calls().size(), started ? 1 : 0);
    if (started) {
        EXPECT_EQ(shell().calls()[0].kind, ShellCall::Start);
        EXPECT_EQ(shell().calls()[0].target, programPath(QStringLiteral("DOzuda.exe")));
        EXPECT_EQ(shell().calls()[0].arguments, QStringList{"/C"});
    }
    EXPECT_EQ(contents(programPath(QStringLiteral("DOzuda.exe"))), c.updaterAfter);
    EXPECT_EQ(QDir(programPath(QStringLiteral("UpdtTemp"))).entryList(QDir::Files, QDir::Name), c.waitingAfter);
}

using O = UpdateOutcome;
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

TEST_F(UpdateHandOffTest, FailedCopyKeepsOldUpdaterAndWaitingOne)
{
    writeFile(programPath(QStringLiteral("DOzuda.exe")), "old");
    // A folder where the new updater should be cannot be copied.
    QDir().mkpath(programPath(QStringLiteral("UpdtTemp/DOzuda.exe")));

    EXPECT_EQ(ApplyPendingUpdate(), UpdateOutcome::NoneStarted);
    EXPECT_EQ(contents(programPath(QStringLiteral("DOzuda.exe"))), "old");
    EXPECT_TRUE(QFile::exists(programPath(QStringLiteral("UpdtTemp/DOzuda.exe"))));
    EXPECT_EQ(QDir(programFolder().root()).entryList(QDir::Files), QStringList{"DOzuda.exe"});
}

TEST_F(UpdateHandOffTest, ReplacedUpdaterKeepsBeingRunnable)
{
    const QString waiting = writeFile(programPath(QStringLiteral("UpdtTemp/DOzuda.exe")), "new");
    QFile::setPermissions(waiting, QFile::permissions(waiting) | QFile::ExeOwner);
    ApplyPendingUpdate();
    EXPECT_TRUE(QFile::permissions(programPath(QStringLiteral("DOzuda.exe"))) & QFile::ExeOwner);
}

class ProgramFoldersTest : public PlatformFixture {};

TEST_F(ProgramFoldersTest, CreatesMissingFoldersAndCountsAFileAsPresent)
{
    writeFile(programPath(QStringLiteral("Palettes")), "a file in the way");
    QDir().mkpath(programPath(QStringLiteral("Export")));

    EXPECT_EQ(CreateProgramFolders(), std::nullopt);

    const QStringList expected{"ASounds",  "UpdtTemp", "Anicon", "CaseProjects", "Iconlsts",  "Duvuzivudi",
                               "Palettes", "Pictures", "Export", "Import",       "Templates", "Buttons"};
    EXPECT_EQ(programSubfolderNames(), expected);
    for (const QString &name : expected)
        EXPECT_TRUE(QFile::exists(programPath(name))) << name.toStdString();
    EXPECT_TRUE(QFileInfo(programPath(QStringLiteral("Palettes"))).isFile());
    EXPECT_TRUE(QDir(programPath(QStringLiteral("Anicon"))).isEmpty());
}

TEST_F(ProgramFoldersTest, StopsAtTheFirstFolderThatCannotBeMade)
{
    QDir(programFolder().root()).removeRecursively();
    EXPECT_EQ(CreateProgramFolders(), programPath(QStringLiteral("ASounds")));
    EXPECT_FALSE(QFile::exists(programFolder().root()));
}

} // namespace
} // namespace orv::test
