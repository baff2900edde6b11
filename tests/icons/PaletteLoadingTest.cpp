/*
 * Tests loading the default palette and a palette chosen from the list. LDstdPal loads the file
 * named by the CColors/dfColPal setting; when that file is missing, it writes Palettes/Stdpal.ovcp
 * from the program resource, loads it and records it as the setting. LDopnPal loads
 * LastPaletteFile, and when that file has gone it warns and loads the standard palette.
 * LastPaletteFile is shared state, so the fixture clears it at both ends of a test.
 */
#include "icons/PaletteLoading.h"
#include "common/FileHelpers.h"
#include "platform/Settings.h"
#include "support/PlatformFixture.h"

#include <QDir>
#include <QFile>

namespace orv::test {
namespace {

class PaletteLoadingTest : public PlatformFixture {
  protected:
    PaletteLoadingTest()
    {
        // Resources are needed to write the standard palette, and the Palettes folder must exist
        // for any write to succeed, as the last test shows by removing it.
        useProgramResources();
        QDir().mkpath(programPath(QStringLiteral("Palettes")));
        // Cleared here and in the destructor, so one test's choice does not carry into the next.
        LastPaletteFile().clear();
    }
    ~PaletteLoadingTest() override { LastPaletteFile().clear(); }

    QString standard() const { return programPath(QStringLiteral("Palettes/Stdpal.ovcp")); }
    QString defaultSetting() { return settings().get(QStringLiteral("CColors"), QStringLiteral("dfColPal"), {}); }

    static QByteArray bytesOf(const QString &path)
    {
        QFile file(path);
        // A missing or unreadable file reads as an empty array.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A palette file of its own, told apart by its name.
    QString paletteNamed(const QString &file, const QString &name)
    {
        Palette palette;
        palette.name = name;
        const QString path = programPath(QStringLiteral("Palettes/") + file);
        // A fresh Palette carrying only a name differs from the carried one, so the name tells
        // which file was loaded.
        EXPECT_TRUE(writePaletteFile(path, palette).isEmpty());
        return path;
    }
};

TEST_F(PaletteLoadingTest, AMissingDefaultIsWrittenOutOnceAndBecomesTheSetting)
{
    const QString gone = programPath(QStringLiteral("Palettes/Gone.ovcp"));
    // Runs once with no setting and once with a setting that names a file that does not exist;
    // both end the same way.
    for (const QString &setting : {QString(), gone}) {
        SCOPED_TRACE(setting.toStdString());
        // Removing the standard file on each pass forces it to be written again.
        QFile::remove(standard());
        if (!setting.isEmpty())
            settings().save(QStringLiteral("CColors"), QStringLiteral("dfColPal"), setting);
        const std::optional<Palette> loaded = LDstdPal();
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->name, QStringLiteral("Zur-Edor"));
        // The written file is exactly the resource bytes.
        EXPECT_EQ(bytesOf(standard()), resourceData(119, QStringLiteral("CUSTOM")));
        EXPECT_EQ(defaultSetting(), standard());
    }
    // None of this asks the user anything.
    EXPECT_TRUE(dialogs().prompts().isEmpty());
}

TEST_F(PaletteLoadingTest, AnExistingPaletteIsLoadedAndNeverOverwritten)
{
    // The standard file exists but holds other content; loading must use it and leave its bytes
    // untouched.
    paletteNamed(QStringLiteral("Stdpal.ovcp"), QStringLiteral("Edited"));
    const QByteArray edited = bytesOf(standard());
    EXPECT_EQ(LDstdPal()->name, QStringLiteral("Edited"));
    EXPECT_EQ(bytesOf(standard()), edited);

    settings().save(QStringLiteral("CColors"), QStringLiteral("dfColPal"),
                    paletteNamed(QStringLiteral("Mine.ovcp"), QStringLiteral("Mine")));
    EXPECT_EQ(LDstdPal()->name, QStringLiteral("Mine"));

    // A vanished list choice falls back on the standard palette as it stands.
    LastPaletteFile() = programPath(QStringLiteral("Palettes/Vanished.ovcp"));
    dialogs().queue(Answer::button(vbOK));
    // Only the missing list choice raises a box, and the queued OK answers it.
    EXPECT_EQ(LDopnPal()->name, QStringLiteral("Edited"));
    EXPECT_EQ(bytesOf(standard()), edited);
    // The fallback also puts the setting back to the standard path, although it had named Mine.
    EXPECT_EQ(defaultSetting(), standard());
    ASSERT_EQ(dialogs().prompts().size(), 1);
    EXPECT_EQ(dialogs().last().title, QStringLiteral("Default pallet not found!"));
    EXPECT_EQ(dialogs().last().text, QStringLiteral("The default pallet you specified to load: \r\n  \r\n") +
                                         LastPaletteFile() +
                                         QStringLiteral("\r\n  \r\nCould not be found loading Default pallet?"));
    EXPECT_EQ(dialogs().last().icon(), int(vbExclamation));

    LastPaletteFile() = paletteNamed(QStringLiteral("Listed.ovcp"), QStringLiteral("Listed"));
    EXPECT_EQ(LDopnPal()->name, QStringLiteral("Listed"));
}

TEST_F(PaletteLoadingTest, NothingLoadsWhenTheDefaultCannotBeWritten)
{
    QDir(programPath(QStringLiteral("Palettes"))).removeRecursively();
    // With the folder gone, the standard file cannot be written, so no palette loads and the
    // setting stays empty.
    EXPECT_FALSE(LDstdPal());
    EXPECT_EQ(defaultSetting(), QString());
}

} // namespace
} // namespace orv::test
