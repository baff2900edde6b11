#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

namespace orv::test {
namespace {

// Every library the program needs at its start is loaded before its window
// can show, so those that only a sound, a print, an archive or a metafile
// needs are loaded on first use (modules in lib/orvanta, or opened by name).
// A link to any of them, direct or through another library, fails this.
TEST(ProgramLibrariesTest, TheProgramStartsWithoutTheLibrariesItLoadsOnFirstUse)
{
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/../src/orvanta");
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << qPrintable(program);
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {program});
    ASSERT_TRUE(ldd.waitForFinished(30000));
    const QString libraries = QString::fromLocal8Bit(ldd.readAllStandardOutput());
    ASSERT_TRUE(libraries.contains(QLatin1String("libQt6Widgets"))) << qPrintable(libraries);
    const struct {
        const char *library;
        const char *firstUse;
    } later[] = {
        {"libQt6Multimedia", "the first sound"}, {"libpulse", "the first sound"},
        {"libcups", "the first print"},          {"libzip", "the first archive"},
        {"libwmf", "the first metafile"},        {"libemf2svg", "the first metafile"},
        {"libQt6Svg", "the first metafile"},
    };
    for (const auto &l : later)
        EXPECT_FALSE(libraries.contains(QLatin1String(l.library)))
            << l.library << " is loaded with the program; it belongs to " << l.firstUse;
}

} // namespace
} // namespace orv::test
