#include "platform/DesktopServices.h"
#include "platform/DesktopSound.h"
#include "platform/LoadedLibrary.h"
#include "platform/Registry.h"
#include "support/LimitedChild.h"
#include "support/PlatformFixture.h"

#include <QDir>

#include <fstream>
#include <string>
#include <sys/stat.h>

namespace orv::test {
namespace {

class DesktopServicesTest : public PlatformFixture {};

TEST_F(DesktopServicesTest, EventSoundFileComesFromTheScheme)
{
    registry().setValue(QStringLiteral("HKEY_USERS\\.Default\\AppEvents\\Schemes\\Apps\\Orvanta\\OvStart\\.current"),
                        {}, QStringLiteral("/data/Intro.wav"));
    EXPECT_EQ(eventSoundFile(registry(), QStringLiteral("ovstart")), "/data/Intro.wav");
    EXPECT_EQ(eventSoundFile(registry(), QStringLiteral("OvExit")), QString());
}

TEST_F(DesktopServicesTest, HelpFileIsTheAddressBeforeWindowAndTopic)
{
    const struct {
        const char *address;
        const char *file;
    } cases[] = {
        {"/opt/Orvanta.chm", "/opt/Orvanta.chm"},
        {"/opt/Orvanta.chm>Main", "/opt/Orvanta.chm"},
        {"/opt/Orvanta.chm::/intro.htm>Main", "/opt/Orvanta.chm"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DesktopHelp::helpFile(QString::fromUtf8(c.address)), c.file) << c.address;
}

TEST_F(DesktopServicesTest, ShellReportsWhatCannotBeOpenedOrStarted)
{
    DesktopShell desktop;
    EXPECT_EQ(desktop.openDocument(tempPath(QStringLiteral("missing.txt"))), Shell::FileNotFound);
    EXPECT_EQ(desktop.openDocument(tempPath(QStringLiteral("no\\such\\file.txt"))), Shell::FileNotFound);
    EXPECT_FALSE(desktop.startProgram(tempPath(QStringLiteral("no-such-program")), {}));
    // An argument is never read by a shell, so its metacharacters are plain text.
    const QString marker = tempPath(QStringLiteral("ran"));
    EXPECT_TRUE(desktop.startProgram(QStringLiteral("/bin/true"), {QStringLiteral("; touch ") + marker}));
    EXPECT_FALSE(QFile::exists(marker));
}

TEST_F(DesktopServicesTest, TrashTakesTheFileAway)
{
    // The home's trash takes the files of the home's own file system only;
    // a temporary folder on a file system of its own (as /tmp often is)
    // would get a trash of its own at its top, left behind. The test's
    // folder is the home.
    const EnvGuard home("HOME");
    qputenv("HOME", tempPath().toLocal8Bit());
    // A data folder that does not exist yet must not send the file elsewhere.
    QDir(qEnvironmentVariable("XDG_DATA_HOME")).removeRecursively();
    const QString file = writeFile(tempPath(QStringLiteral("old.qln")), "x");
    DesktopShell desktop;
    EXPECT_TRUE(desktop.moveToTrash(file));
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(QFile::exists(tempPath(QStringLiteral("data/Trash/files/old.qln"))));
    EXPECT_FALSE(desktop.moveToTrash(file));
}

TEST_F(DesktopServicesTest, FontCatalogMarksOnlyFamiliesWithATrueTypeFileTrueType)
{
    const QList<FontFamily> families = SystemFontCatalog().families();
    // fonts-dejavu-core and fonts-liberation2 install TrueType files,
    // fonts-urw-base35 CFF and Type 1 ones only.
    const struct {
        const char *name;
        bool trueType;
    } cases[] = {{"DejaVu Sans", true},  {"Liberation Serif", true}, {"C059", false},
                 {"Nimbus Sans", false}, {"URW Gothic", false},      {"Z003", false}};
    for (const auto &c : cases) {
        const auto family = std::find_if(families.begin(), families.end(),
                                         [&](const FontFamily &f) { return f.name == QLatin1String(c.name); });
        ASSERT_NE(family, families.end()) << c.name << " is installed by scripts/install-deps.sh";
        EXPECT_EQ(family->trueType, c.trueType) << c.name;
    }
}

// True when a library whose file name holds part is loaded into this process.
bool loaded(const std::string &part)
{
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find(part) != std::string::npos)
            return true;
    return false;
}

// Qt Multimedia and the sound server's libraries take long to load, so they
// come in with the first sound, never with the program's start.
TEST_F(DesktopServicesTest, TheSoundModuleComesInWithTheFirstSoundAndRefusesWhatItCannotPlay)
{
    for (const char *library : {"libQt6Multimedia", "libpulse", "liborvanta_sound"})
        EXPECT_FALSE(loaded(library)) << library << " is loaded before any sound";
    DesktopSoundDevice device;
    EXPECT_FALSE(loaded("liborvanta_sound"));
    EXPECT_GE(device.outputDeviceCount(), 0);
    EXPECT_TRUE(loaded("liborvanta_sound"));
    EXPECT_TRUE(loaded("libQt6Multimedia"));
    EXPECT_FALSE(device.playFile(tempPath(QStringLiteral("missing.wav")), SND_SYNC));
    EXPECT_FALSE(device.playFile(writeFile(tempPath(QStringLiteral("text.wav")), "not a wave"), SND_SYNC));
    EXPECT_FALSE(device.playData("not a wave", SND_ASYNC));
}

TEST_F(DesktopServicesTest, WithoutTheSoundModuleNothingSoundsButTheBell)
{
    const QString modules[] = {tempPath(QStringLiteral("missing.so")),
                               writeFile(tempPath(QStringLiteral("text.so")), "not a library")};
    for (const QString &module : modules) {
        QStringList reports;
        setModuleFailureReport([&](const QString &why) { reports << why; });
        DesktopSoundDevice device(module);
        int rung = 0;
        device.setBell([&] { ++rung; });
        EXPECT_EQ(device.outputDeviceCount(), -1) << qPrintable(module);
        EXPECT_FALSE(device.playData("RIFF....WAVE", SND_SYNC)) << qPrintable(module);
        EXPECT_FALSE(device.playFile(writeFile(tempPath(QStringLiteral("a.wav")), "RIFF....WAVE"), SND_ASYNC));
        EXPECT_TRUE(device.playFile({}, SND_PURGE)) << qPrintable(module);
        device.beep();
        EXPECT_EQ(rung, 1) << qPrintable(module);
        setModuleFailureReport({});
        ASSERT_EQ(reports.size(), 1) << qPrintable(module) << ": why it was not loaded is reported once";
        EXPECT_TRUE(reports[0].contains(module)) << qPrintable(reports[0]);
    }
}

// A pipe in the sound module's place counts as no module: the first sound
// (the splash's) must not stop the program in the loader's open. In a child
// with a deadline, so that a load that waits fails instead of hanging.
TEST_F(DesktopServicesTest, APipeInTheSoundModulesPlaceIsNoModule)
{
    const QString pipe = tempPath(QStringLiteral("liborvanta_sound.so"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const std::optional<bool> asExpected = runInLimitedChild({.deadlineMs = 10000}, [&] {
        QStringList reports;
        setModuleFailureReport([&](const QString &why) { reports << why; });
        DesktopSoundDevice device(pipe);
        return device.outputDeviceCount() == -1 && !device.playData("RIFF....WAVE", SND_ASYNC) && reports.size() == 1 &&
               reports[0].contains(QLatin1String("not a regular file"));
    });
    EXPECT_EQ(asExpected, std::optional<bool>(true)) << "false: not as expected; no value: the child hung";
}

} // namespace
} // namespace orv::test
