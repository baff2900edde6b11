// A write that was killed (on a file system without files without a name,
// or between its write and its rename) leaves a full-size temporary file
// beside its target. Each file the program writes has those of its own
// removed at its first write in a run, the settings and the registry at
// start; a file of the same form that is another program's stays.

#include "backup/BackupTextFile.h"
#include "fonts/RingSetupFile.h"
#include "icons/IconListFile.h"
#include "icons/PaletteFile.h"
#include "paint/GradientFavourites.h"
#include "platform/Registry.h"
#include "platform/Settings.h"
#include "printing/PreviewLayouts.h"
#include "support/OutsideFiles.h"
#include "support/PlatformFixture.h"

#include <QDir>
#include <QFile>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <vector>

namespace orv::test {
namespace {

using KilledWriteLeftoversTest = PlatformFixture;

TEST_F(KilledWriteLeftoversTest, EachFileOfTheProgramLosesOnlyItsOwnStaleLeftovers)
{
    const QString record = QStringLiteral("Rings3                   >3<>270<>1800<>7920<>14040<>-1000<");
    const struct {
        const char *name;
        QString path;
        std::function<bool(const QString &path)> startOrWrite;
    } files[] = {
        {"settings at start", tempPath(QStringLiteral("settings/Orvanta.ini")),
         [](const QString &path) { return Settings(path).readFailure().isEmpty(); }},
        {"registry at start", tempPath(QStringLiteral("settings/registry.ini")),
         [](const QString &path) { return Registry(path).readFailure().isEmpty(); }},
        {"ring set-ups", tempPath(QStringLiteral("fonts/Rings.txt")),
         [&](const QString &path) { return writeRingSetups(path, {record}, {}); }},
        {"gradient favourites", tempPath(QStringLiteral("paint/GrdFav.ovgfl")),
         [&](const QString &path) { return !writeGradientFavourites(path, {record}); }},
        {"saved layouts", tempPath(QStringLiteral("printing/Layouts.txt")),
         [&](const QString &path) { return writeLayoutsFile(path, {record}); }},
        {"icon list", tempPath(QStringLiteral("icons/list.oil")),
         [](const QString &path) { return SaveIconList(path, {QStringLiteral("/icons/a.ico")}); }},
        {"palette", tempPath(QStringLiteral("palettes/colours.pal")),
         [](const QString &path) { return writePaletteFile(path, Palette{}).isEmpty(); }},
        {"backup catalogue", programPath(QStringLiteral("CColors.ovrbu")),
         [](const QString &path) { return !writeBackupFile(QFileInfo(path).fileName(), {QStringLiteral("1")}); }},
    };
    // What killed writes left, planted before the run, as they would be.
    struct Leftover {
        QString path;
        bool removed;
    };
    std::vector<Leftover> leftovers;
    const auto plant = [&](const QString &path, int age, bool removed) {
        ASSERT_TRUE(ageEntry(writeFile(path, QByteArray(4096, 't')), age));
        leftovers.push_back({path, removed});
    };
    for (const auto &file : files) {
        const QString own = QFileInfo(file.path).dir().filePath(QLatin1Char('.') + QFileInfo(file.path).fileName());
        plant(own + QStringLiteral(".0a1b2c3d.tmp"), 20 * 60, true);
        plant(own + QStringLiteral(".89abcdef.tmp"), 60, false);
        plant(QFileInfo(file.path).dir().filePath(QStringLiteral(".notes.txt.0123abcd.tmp")), 20 * 60, false);
    }

    for (const auto &file : files)
        EXPECT_TRUE(file.startOrWrite(file.path)) << file.name;

    for (const Leftover &leftover : leftovers)
        EXPECT_EQ(QFileInfo::exists(leftover.path), !leftover.removed) << leftover.path.toStdString();
}

} // namespace
} // namespace orv::test
