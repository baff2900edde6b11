/*
 * Tests event, wave-resource and numbered sounds against the fixture's recorded sound calls, with
 * the "evtsnds" and "funws" values of the "CColors" settings section gating them. Each case sets
 * up registry and settings through the fixture, then checks which paths, data and flags reached
 * the player. setFunSoundDraw replaces the random pick of a sound number.
 */
#include "common/EventSounds.h"

#include "platform/Registry.h"
#include "platform/Settings.h"
#include "support/PlatformFixture.h"

#include <QFile>

namespace orv {
namespace {

class EventSoundsTest : public test::PlatformFixture {
  protected:
    // Restores the default draw so a stub from one test never reaches the next.
    ~EventSoundsTest() override { setFunSoundDraw({}); }

    void set(const char *key, const QString &value) { settings().save("CColors", key, value); }
    // Stubs the draw to return n every time and record the range it was asked to draw over.
    void drawAlways(qint64 n)
    {
        setFunSoundDraw([this, n](qint64 range) {
            drawnRange = range;
            return n;
        });
    }

    // Stays 0 when no draw is asked for, which the negative-range check relies on.
    qint64 drawnRange = 0;
};

TEST_F(EventSoundsTest, EventSoundPlaysTheSchemeFileOnlyWhenSoundsAreOn)
{
    const QString wave = writeFile(programPath("ASounds/Open.wav"), "RIFF");
    // The scheme's ".current" value, with an empty value name, holds the wave file for the "Open"
    // event.
    registry().setValue("HKEY_USERS\\.Default\\AppEvents\\Schemes\\Apps\\Orvanta\\Open\\.current", {}, wave);

    EXPECT_EQ(PlayEventSound("Open", 0), 1);
    ASSERT_EQ(sound().calls().size(), 1);
    EXPECT_EQ(sound().calls()[0].path, wave);
    EXPECT_EQ(sound().calls()[0].flags, unsigned(SND_APPLICATION | SND_NODEFAULT | SND_ASYNC));

    sound().clear();
    // Mode 1 drops SND_ASYNC and plays synchronously; the result is still 1.
    EXPECT_EQ(PlayEventSound("Open", 1), 1);
    EXPECT_EQ(sound().calls().at(0).flags, unsigned(SND_APPLICATION | SND_NODEFAULT));

    sound().clear();
    sound().setResult(false);
    // A failing player makes the result 0, and an unassigned event makes no call at all, so only
    // one call is recorded.
    EXPECT_EQ(PlayEventSound("Open", 0), 0);
    EXPECT_EQ(PlayEventSound("NoSuchEvent", 0), 0); // no sound assigned, no default beep
    EXPECT_EQ(sound().calls().size(), 1);

    // Off: 1 comes back so that no fallback sounds either.
    sound().clear();
    // Each of these values turns sounds off.
    for (const char *off : {"0", "2", "on"}) {
        set("evtsnds", off);
        EXPECT_EQ(PlayEventSound("Open", 0), 1) << off;
    }
    EXPECT_TRUE(sound().calls().isEmpty());
}

TEST_F(EventSoundsTest, WaveResourcePlaysFromTheProgramFirst)
{
    // The leading backslash of the name is dropped when the file path is formed; a successful play
    // from program data adds SND_RESOURCE and writes no file.
    PlayWaveResource(502, "\\tmpBup.wav", SND_ASYNC | SND_NODEFAULT, 0);
    ASSERT_EQ(sound().calls().size(), 1);
    EXPECT_EQ(sound().calls()[0].kind, test::SoundCall::Data);
    EXPECT_TRUE(sound().calls()[0].data.startsWith("RIFF"));
    EXPECT_EQ(sound().calls()[0].flags, unsigned(SND_ASYNC | SND_NODEFAULT | SND_RESOURCE));
    EXPECT_FALSE(QFile::exists(programPath("tmpBup.wav")));
}

TEST_F(EventSoundsTest, WaveResourceFallsBackToItsExtractedFile)
{
    // With the player failing, each resource play is tried from data first, then extracted beside
    // the program and played as a file.
    sound().setResult(false);
    struct Case {
        int mode;
        unsigned fileFlags;
    };
    // Mode 1 drops SND_ASYNC from the file play, and mode 0 keeps the flags it was given.
    for (const Case c : {Case{1, SND_NODEFAULT}, Case{0, SND_ASYNC | SND_NODEFAULT}}) {
        sound().clear();
        PlayWaveResource(503, "\\Intro.wav", SND_ASYNC | SND_NODEFAULT, c.mode);
        ASSERT_EQ(sound().calls().size(), 2) << c.mode;
        EXPECT_EQ(sound().calls()[1].kind, test::SoundCall::File);
        EXPECT_EQ(sound().calls()[1].path, programPath("Intro.wav"));
        EXPECT_EQ(sound().calls()[1].flags, c.fileFlags);
        QFile file(programPath("Intro.wav"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), sound().calls()[0].data);
    }

    sound().clear();
    PlayWaveResource(999, "\\Missing.wav", SND_ASYNC, 0); // no such resource: silence
    EXPECT_TRUE(sound().calls().isEmpty());
    EXPECT_FALSE(QFile::exists(programPath("Missing.wav")));

    sound().clear();
    set("evtsnds", "0");
    // With sounds off, resources are silent too.
    PlayWaveResource(502, "\\tmpBup.wav", SND_ASYNC, 0);
    EXPECT_TRUE(sound().calls().isEmpty());
}

TEST_F(EventSoundsTest, FunSoundPrefersTheAlternativeFile)
{
    set("funws", "1");
    writeFile(programPath("ASounds/funw5.wav"), "RIFF");
    writeFile(programPath("ASounds/funw6.wav"), "RIFF");
    // Only number 5 has a copy in AltSounds, so 5 plays that copy and 6 plays the main one.
    const QString alternative = writeFile(programPath("ASounds/AltSounds/funw5.wav"), "RIFF");

    PlayFunSound(5);
    PlayFunSound(6);
    ASSERT_EQ(sound().calls().size(), 2);
    EXPECT_EQ(sound().calls()[0].path, alternative);
    EXPECT_EQ(sound().calls()[1].path, programPath("ASounds/funw6.wav"));
    EXPECT_EQ(sound().calls()[1].flags, unsigned(SND_ASYNC | SND_NODEFAULT));
}

TEST_F(EventSoundsTest, FunSoundGatesAndFlags)
{
    struct Case {
        const char *funws;
        const char *evtsnds;
        std::optional<int> soundNo;
        qint64 drawn;
        std::optional<int> played; // the number played, none for silence
        unsigned flags;
    };
    const unsigned async = SND_ASYNC | SND_NODEFAULT;
    // A "funws" of 1 plays plainly, while any other nonzero number adds SND_NOSTOP. A "funws" of 0
    // or text that is not a number, an "evtsnds" of 0, or a sound number outside 1..33 is silent.
    // With no number, the drawn one is used, and a drawn 34 is silent as well.
    const Case cases[] = {
        {"1", "1", 1, 0, 1, async},
        {"1", "1", 33, 0, 33, async},
        {"2", "1", 11, 0, 11, async | SND_NOSTOP},
        {"7", "1", 11, 0, 11, async | SND_NOSTOP},
        {"-1", "1", 11, 0, 11, async | SND_NOSTOP},
        {"0", "1", 11, 0, std::nullopt, 0},
        {"x", "1", 11, 0, std::nullopt, 0}, // not a number reads as 0
        {"1", "0", 11, 0, std::nullopt, 0},
        {"1", "1", 0, 0, std::nullopt, 0},
        {"1", "1", 34, 0, std::nullopt, 0},
        {"1", "1", 40, 0, std::nullopt, 0},
        {"1", "1", std::nullopt, 17, 17, async},
        {"1", "1", std::nullopt, 34, std::nullopt, 0},
    };
    for (const Case &c : cases) {
        sound().clear();
        set("funws", c.funws);
        set("evtsnds", c.evtsnds);
        drawAlways(c.drawn);
        PlayFunSound(c.soundNo);
        const QString what =
            QStringLiteral("funws %1 evtsnds %2 no %3").arg(c.funws, c.evtsnds).arg(c.soundNo.value_or(-1));
        if (!c.played) {
            EXPECT_TRUE(sound().calls().isEmpty()) << what.toStdString();
            continue;
        }
        ASSERT_EQ(sound().calls().size(), 1) << what.toStdString();
        EXPECT_EQ(sound().calls()[0].path, programPath(QStringLiteral("ASounds/funw%1.wav").arg(*c.played)));
        EXPECT_EQ(sound().calls()[0].flags, c.flags) << what.toStdString();
    }
}

TEST_F(EventSoundsTest, RandomFunSoundDrawsOverTheConfiguredRange)
{
    set("funws", "1");
    struct Case {
        const char *funwsrs;
        qint64 range;
    };
    for (const Case c :
         {Case{"0", 33}, Case{"1", 148}, Case{"2", 512}, Case{"3", 2048}, Case{"100", 100}, Case{"abc", 33}}) {
        drawnRange = 0;
        settings().save("CColors", "funwsrs", c.funwsrs);
        drawAlways(1);
        PlayFunSound();
        EXPECT_EQ(drawnRange, c.range) << c.funwsrs;
    }

    // A negative range has nothing to draw from and stays silent.
    sound().clear();
    // The stub from the loop is still installed, so a range of 0 afterwards proves no draw was
    // asked for.
    drawnRange = 0;
    settings().save("CColors", "funwsrs", "-5");
    PlayFunSound();
    EXPECT_EQ(drawnRange, 0);
    EXPECT_TRUE(sound().calls().isEmpty());

    // The program's own generator stays inside the range.
    setFunSoundDraw({});
    settings().save("CColors", "funwsrs", "0");
    // Every one of the 200 draws over 33 must yield a number that plays.
    for (int i = 0; i < 200; ++i)
        PlayFunSound();
    EXPECT_EQ(sound().calls().size(), 200);
}

} // namespace
} // namespace orv
