/*
 * Tests registration of file types and sound events against the fixture's registry. That registry
 * is backed by a file and counts both its file writes and the association change notices sent.
 * Helpers read values by key path and build the expected open commands from the running test
 * executable. The cases are: first start, second start in the same folder, moved folder, moved
 * executable, a foreign type, the sound option, the prompt shown on other systems, registry error
 * texts, and the Abort/Retry/Ignore box after a thrown VB error.
 */
#include "shell/regFiletypes.h"

#include "platform/ProgramFolder.h"
#include "platform/Registry.h"
#include "platform/Settings.h"
#include "platform/VbRuntime.h"
#include "shell/ui/frmWinNTAtempt.h"
#include "shell/ui/regFiletypesPrompt.h"
#include "support/PlatformFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QPushButton>

namespace orv {
namespace {

// Root of the sound scheme; each event alias is a subkey whose ".current" value holds the path of
// its wave file.
const QString kScheme = QStringLiteral("HKEY_USERS\\.Default\\AppEvents\\Schemes\\Apps\\Orvanta");

class RegistrationTest : public test::PlatformFixture {
  protected:
    // "<missing>" keeps an absent value apart from an empty one; turned-off sounds are expected to
    // read as empty strings.
    QString value(const QString &keyPath)
    {
        const auto v = registry().value(keyPath);
        return v ? v->data.toString() : QStringLiteral("<missing>");
    }
    QString classes(const QString &subKey) { return value(QStringLiteral("HKEY_CLASSES_ROOT\\") + subKey); }
    QString sound(const QString &alias)
    {
        return value(kScheme + QLatin1Char('\\') + alias + QStringLiteral("\\.current"));
    }

    // The raw registry file, used to prove that a second start leaves it byte for byte the same;
    // empty when the file cannot be opened.
    QByteArray registryBytes()
    {
        QFile file(registry().filePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static QString exe() { return QCoreApplication::applicationFilePath(); }
    static QString command(const QString &programSwitch)
    {
        // For the switch " /p" this gives the quoted executable, then " /p", then a space and "%1"
        // in quotes.
        return QLatin1Char('"') + exe() + QLatin1Char('"') + programSwitch + QStringLiteral(" \"%1\"");
    }
};

TEST_F(RegistrationTest, FirstStartRegistersEveryTypeAndEventWithoutAsking)
{
    RegisterAtStartup();

    // First start shows no prompt and no error box.
    EXPECT_TRUE(dialogs().prompts().isEmpty());
    // Every key of the sounds and the file types is in the file, written once.
    EXPECT_EQ(registry().fileWrites(), 1);
    // Processing pending events proves no deferred second write follows.
    QCoreApplication::processEvents();
    EXPECT_EQ(registry().fileWrites(), 1);
    // Reopening the file shows that every key reached disk: 13 extension keys plus 13 class keys.
    EXPECT_EQ(Registry(registry().filePath()).subKeys(QStringLiteral("HKEY_CLASSES_ROOT")).size(), 13 + 13);
    // Once after the sounds, once after the file types.
    EXPECT_EQ(registry().associationChangeCount(), 2);
    // The same count holds in the live registry.
    EXPECT_EQ(registry().subKeys(QStringLiteral("HKEY_CLASSES_ROOT")).size(), 13 + 13);
    const struct {
        const char *extension, *classKey, *description;
        int icon; // index into the program's icons; the Quirelist row names its own program's icon
    } types[] = {
        {".CTZ", "OrvantaCaseTemplateZipped.CTZ", "OrvantaCaseTemplateZipped", 107},
        {".qrl", "OrvantaQuirelist.qrl", "OrvantaQuirelist", 1},
        {".ovrbu", "OrvantaRegistryBackup.ovrbu", "OrvantaRegistryBackup", 76},
        {".ovrbf", "OrvantaRegistryBackupFile.ovrbf", "OrvantaRegistryBackupFile", 77},
        {".ovfts", "OrvantaFontLst.ovfts", "OrvantaFontLst", 75},
        {".ovgfl", "OrvantaGradiantLst.ovgfl", "OrvantaGradiantLst", 73},
        {".ovrfl", "OrvantaRingLst.ovrfl", "OrvantaRingLst", 73},
        {".ovcp", "OrvantaColorPalette.ovcp", "OrvantaColorPalette", 70},
        {".ovilst", "OrvantaIconList.ovilst", "OrvantaIconList", 71},
        {".ovp", "OrvantaAssociatedfiles.ovp", "OrvantaAssociatedfiles", 69},
        {".ovptmp", "OrvantaProjectTemFile.ovptmp", "OrvantaProjectTemFile", 102},
        {".QLN", "Orvanta.QLN", "Orvanta Case Project", 90},
        {".OVT", "Orvanta.OVT", "Orvanta Template file", 80},
    };
    for (const auto &type : types) {
        SCOPED_TRACE(type.extension);
        const QString classKey = QString::fromLatin1(type.classKey);
        EXPECT_EQ(classes(QString::fromLatin1(type.extension)), classKey);
        EXPECT_EQ(classes(classKey), QString::fromLatin1(type.description));
        // Only the Quirelist class points at Quirelist.exe in the program folder; every other
        // class points at the test executable.
        const QString program =
            classKey == QLatin1String("OrvantaQuirelist.qrl") ? programPath(QStringLiteral("Quirelist.exe")) : exe();
        EXPECT_EQ(classes(classKey + QStringLiteral("\\DefaultIcon")),
                  program + QLatin1Char(',') + QString::number(type.icon));
    }
    const struct {
        const char *key;
        QString value;
    } rows[] = {
        {"Orvanta.QLN\\shell\\open\\command", command({})},
        {"Orvanta.QLN\\shell\\print\\command", command(QStringLiteral(" /p"))},
        {"Orvanta.QLN\\shell\\prtpreview\\command", command(QStringLiteral(" /v"))},
        {"Orvanta.OVT\\shell\\open\\command", command({})},
        {"OrvantaAssociatedfiles.ovp\\shell\\open\\command", command(QStringLiteral(" /a"))},
        {"OrvantaProjectTemFile.ovptmp\\shell\\open\\command", command(QStringLiteral(" /a"))},
    };
    for (const auto &row : rows)
        EXPECT_EQ(classes(QString::fromLatin1(row.key)), row.value) << row.key;
    // Only Orvanta.QLN has three verbs, and the list comparison also fixes their order.
    EXPECT_EQ(registry().subKeys(QStringLiteral("HKEY_CLASSES_ROOT\\Orvanta.QLN\\shell")),
              (QStringList{QStringLiteral("open"), QStringLiteral("print"), QStringLiteral("prtpreview")}));
    // No shell verbs are written under an Orvanta.CTZ key.
    EXPECT_FALSE(registry().keyExists(QStringLiteral("HKEY_CLASSES_ROOT\\Orvanta.CTZ\\shell")));

    // The scheme key's default value is the program's name.
    EXPECT_EQ(value(kScheme), QStringLiteral("Orvanta"));
    const std::pair<const char *, const char *> events[] = {
        {".Default", "dot"},
        {"AskToSave", "asktosav"},
        {"Print", "Printer"},
        {"Undo", "undo"},
        {"BackingUp", "bakup"},
        {"RestoreBackUp", "rsbakup"},
        {"Delete", "deleted"},
        {"Drag-n-Drop", "dot"},
        {"Savefile", "saved"},
        {"Openfile", "opened"},
        {"Open", "start"},
        {"Close", "close"},
        {"CloseSecondary", "closesec"},
        {"Maximize", "maxwin"},
        {"Minimize", "minwin"},
        {"RestoreUp", "resup"},
        {"RestoreDown", "resdown"},
        {"SystemAsterisk", "astersk"},
        {"SystemQuestion", "question"},
        {"SystemExclamation", "execlam"},
        {"MenuCommand", "menuc"},
        {"MenuPopup", "menupu"},
        {"AppGPFault", "critsys"},
    };
    QStringList aliases;
    // Drag-n-Drop shares dot.wav with .Default; every other alias has its own wave file under
    // ASounds in the program folder.
    for (const auto &[alias, wave] : events) {
        aliases.append(QString::fromLatin1(alias));
        EXPECT_EQ(sound(aliases.last()), programPath(QStringLiteral("ASounds/%1.wav").arg(QLatin1String(wave))))
            << alias;
    }
    // Compared as a list, so both the aliases and their order must match the table.
    EXPECT_EQ(registry().subKeys(kScheme), aliases);
}

TEST_F(RegistrationTest, SecondStartInTheSameFolderWritesNothing)
{
    RegisterAtStartup();
    // A dfPath equal to the current folder marks the registration as done here, so the next start
    // must write nothing.
    settings().save(QStringLiteral("CColors"), QStringLiteral("dfPath"), programFolder().root());
    const QByteArray before = registryBytes();

    RegisterAtStartup();

    EXPECT_EQ(registryBytes(), before);
    // Still the two notices from the first start, so the second start sent none.
    EXPECT_EQ(registry().associationChangeCount(), 2);
}

TEST_F(RegistrationTest, MovedProgramFolderRewritesTheExistingTypesOnly)
{
    RegisterAtStartup();
    // A stale command that the rewrite must replace.
    registry().setValue(QStringLiteral("HKEY_CLASSES_ROOT\\Orvanta.QLN\\shell\\print\\command"), {},
                        QStringLiteral("C:\\Old\\Orvanta.exe /p %1"));
    // A removed type must stay removed, because only existing types are rewritten.
    registry().deleteKey(QStringLiteral("HKEY_CLASSES_ROOT\\.CTZ"));
    // The sound keys are not rewritten on a folder move, so this stale path must survive.
    registry().setValue(kScheme + QStringLiteral("\\Undo\\.current"), {}, QStringLiteral("C:\\Old\\undo.wav"));
    // dfPath differs only in letter case: still a move.
    settings().save(QStringLiteral("CColors"), QStringLiteral("dfPath"), programFolder().root().toUpper());

    RegisterAtStartup();

    EXPECT_EQ(classes(QStringLiteral("Orvanta.QLN\\shell\\print\\command")), command(QStringLiteral(" /p")));
    EXPECT_FALSE(registry().keyExists(QStringLiteral("HKEY_CLASSES_ROOT\\.CTZ")));
    EXPECT_EQ(sound(QStringLiteral("Undo")), QStringLiteral("C:\\Old\\undo.wav"));
    // The rewrite adds one notice to the first start's two.
    EXPECT_EQ(registry().associationChangeCount(), 3);
}

TEST_F(RegistrationTest, MovedExecutableRewritesTheTypesAndDesktopEntries)
{
    RegisterAtStartup();
    settings().save(QStringLiteral("CColors"), QStringLiteral("dfPath"), programFolder().root());
    // dfPath matches the folder, so only the executable path stored in the keys has changed.
    const QString oldCommand = QStringLiteral("\"/old/place/orvanta\" \"%1\"");
    registry().setValue(QStringLiteral("HKEY_CLASSES_ROOT\\Orvanta.QLN\\shell\\open\\command"), {}, oldCommand);
    registry().setValue(QStringLiteral("HKEY_CLASSES_ROOT\\Orvanta.OVT\\DefaultIcon"), {},
                        QStringLiteral("/old/place/orvanta,80"));
    // A desktop entry under the temporary data folder; the rewrite must drop the old path from it.
    const QString entry = tempPath(QStringLiteral("data/applications/orvanta.desktop"));
    writeFile(entry, "Exec=/old/place/orvanta %f\n");

    RegisterAtStartup();

    EXPECT_EQ(classes(QStringLiteral("Orvanta.QLN\\shell\\open\\command")), command({}));
    EXPECT_EQ(classes(QStringLiteral("Orvanta.OVT\\DefaultIcon")), exe() + QStringLiteral(",80"));
    QFile desktop(entry);
    ASSERT_TRUE(desktop.open(QIODevice::ReadOnly));
    EXPECT_FALSE(desktop.readAll().contains("/old/place"));
}

TEST_F(RegistrationTest, ForeignTypeIsLeftAloneUntilOverwritten)
{
    // A .CTZ key naming another program's class counts as foreign.
    registry().setValue(QStringLiteral("HKEY_CLASSES_ROOT\\.CTZ"), {}, QStringLiteral("WinZip.CTZ"));

    // Registering without overwrite leaves the foreign key, still writes the others and returns 0.
    EXPECT_EQ(RegisterFileTypes(false), 0);
    EXPECT_EQ(classes(QStringLiteral(".CTZ")), QStringLiteral("WinZip.CTZ"));
    EXPECT_EQ(classes(QStringLiteral(".QLN")), QStringLiteral("Orvanta.QLN"));

    // RewriteFileTypes takes the extension back; each of the two calls sends one notice.
    EXPECT_EQ(RewriteFileTypes(), 0);
    EXPECT_EQ(classes(QStringLiteral(".CTZ")), QStringLiteral("OrvantaCaseTemplateZipped.CTZ"));
    EXPECT_EQ(registry().associationChangeCount(), 2);
}

TEST_F(RegistrationTest, EventSoundOptionRewritesOnlyExistingEventKeys)
{
    // No scheme yet: turning sounds off writes nothing and tells nobody.
    EXPECT_EQ(RegisterSoundEvents(true, false), 0);
    EXPECT_FALSE(registry().keyExists(kScheme));
    EXPECT_EQ(registry().associationChangeCount(), 0);

    // Creates the scheme with every sound on, then drops one event key.
    RegisterSoundEvents(false, true);
    registry().deleteKey(kScheme + QStringLiteral("\\Print"));

    // Turning sounds off blanks the ".current" values of the remaining keys but does not recreate
    // the dropped Print key.
    RegisterSoundEvents(true, false);
    EXPECT_EQ(sound(QStringLiteral("Undo")), QString());
    EXPECT_EQ(sound(QStringLiteral("AppGPFault")), QString());
    EXPECT_FALSE(registry().keyExists(kScheme + QStringLiteral("\\Print")));

    // Turning sounds back on restores the wave paths, again only on keys that still exist.
    RegisterSoundEvents(true, true);
    EXPECT_EQ(sound(QStringLiteral("Undo")), programPath(QStringLiteral("ASounds/undo.wav")));
    EXPECT_FALSE(registry().keyExists(kScheme + QStringLiteral("\\Print")));
}

TEST_F(RegistrationTest, OtherSystemsFollowTheSettingsAndThePrompt)
{
    // HNTP "1" with DNTE "0" registers without asking. DNTE "1", or any HNTP value other than "0"
    // or "1", skips without asking. With both "0" the prompt shows: button 0 (Yes) and button 2
    // (attempt) register, and button 1 (No) does not.
    constexpr int kNoPrompt = -1;
    const struct {
        const char *name;
        const char *hntp;
        const char *dnte;
        int button; // the prompt's answer, or kNoPrompt when it must not show
        bool registers;
    } cases[] = {
        {"upper box ticked", "1", "0", kNoPrompt, true},
        {"both boxes ticked", "1", "1", kNoPrompt, false},
        {"lower box ticked", "0", "1", kNoPrompt, false},
        {"odd upper value", "2", "0", kNoPrompt, false},
        {"Yes", "0", "0", 0, true},
        {"No", "0", "0", 1, false},
        {"Attempt to write", "0", "0", 2, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The .QLN key is removed on each pass so keyExists reflects this pass alone.
        registry().deleteKey(QStringLiteral("HKEY_CLASSES_ROOT\\.QLN"));
        settings().save(QStringLiteral("CColors"), QStringLiteral("HNTP"), QString::fromLatin1(c.hntp));
        settings().save(QStringLiteral("CColors"), QStringLiteral("DNTE"), QString::fromLatin1(c.dnte));
        int prompts = 0;
        quint8 promptClass = 0;
        // Runs when the modal window opens, checks that it is the prompt, records its type, then
        // clicks this case's button.
        onModal([&](QWidget *window) {
            auto *prompt = qobject_cast<frmWinNTAtempt *>(window);
            ASSERT_NE(prompt, nullptr);
            ++prompts;
            promptClass = prompt->Wn_NT_Type;
            prompt->cmdAtempt[c.button]->click();
        });

        // The value this callable returns, 4, must reach the prompt as Wn_NT_Type.
        RegisterAtStartup([] { return quint8(4); });

        EXPECT_EQ(prompts, c.button == kNoPrompt ? 0 : 1);
        if (prompts) {
            EXPECT_EQ(promptClass, 4);
        }
        EXPECT_EQ(registry().keyExists(QStringLiteral("HKEY_CLASSES_ROOT\\.QLN")), c.registers);
        // A successful attempt shows no registry error.
        EXPECT_TRUE(dialogs().prompts().isEmpty());
    }
}

TEST_F(RegistrationTest, FailedAttemptToWriteShowsTheRegistryError)
{
    // A folder where the registry file belongs makes every write fail.
    QFile::remove(registry().filePath());
    // A folder created at the file's path makes each registry write fail.
    ASSERT_TRUE(QDir().mkpath(registry().filePath()));
    // Clicks the attempt button (index 2), so the failure surfaces as an error box.
    onModal([](QWidget *window) { qobject_cast<frmWinNTAtempt *>(window)->cmdAtempt[2]->click(); });
    // The OK answer for that error box is queued before the run.
    dialogs().queue(test::Answer::button(vbOK));

    RegisterAtStartup([] { return quint8(2); });

    ASSERT_EQ(dialogs().prompts().size(), 1);
    // Code 1013 is not in the named list, so it shows in the numeric form.
    EXPECT_EQ(dialogs().last().text, QStringLiteral("The registry reported: ERRORS-ERROR#  1013"));
}

TEST_F(RegistrationTest, RegistryErrorMessages)
{
    // Codes 1 to 8, 87 and 259 have names. Any other code, 9 and negatives included, shows as
    // "ERRORS-ERROR#" followed by two spaces and the number.
    const struct {
        long code;
        const char *text;
    } cases[] = {
        {1, "ERROR_BADDB"},
        {2, "ERROR_BADKEY"},
        {3, "ERROR_CANTOPEN"},
        {4, "ERROR_CANTREAD"},
        {5, "ERROR_CANTWRITE"},
        {6, "ERROR_OUTOFMEMORY"},
        {7, "ERROR_INVALID_PARAMETER"},
        {8, "ERROR_ACCESS_DENIED"},
        {87, "ERROR_INVALID_PARAMETERS"},
        {259, "ERROR_NO_MORE_ITEMS"},
        {9, "ERRORS-ERROR#  9"},
        {-5, "ERRORS-ERROR#  -5"},
    };
    for (const auto &c : cases) {
        dialogs().queue(test::Answer::button(vbOK));
        ShowRegistryError(c.code);
        EXPECT_EQ(dialogs().last().text, QStringLiteral("The registry reported: ") + QString::fromLatin1(c.text));
        EXPECT_EQ(dialogs().last().style, vbOKOnly + vbCritical);
        EXPECT_EQ(dialogs().last().title, QStringLiteral("Orvanta"));
    }
    const auto shown = dialogs().prompts().size();
    // Code 0 shows no box at all.
    ShowRegistryError(0);
    EXPECT_EQ(dialogs().prompts().size(), shown);
}

TEST_F(RegistrationTest, RunTimeErrorOffersAbortRetryIgnore)
{
    // The first call throws Overflow, which appears as "Error 6". Abort stops without registering.
    // Ignore goes on as class 0, and Retry calls again and gets 0 on the second call.
    const struct {
        MsgBoxResult answer;
        int calls;
        bool registers;
    } cases[] = {
        {vbAbort, 1, false},
        {vbIgnore, 1, true}, // the failed call counts as class 0
        {vbRetry, 2, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.answer));
        registry().deleteKey(QStringLiteral("HKEY_CLASSES_ROOT\\.QLN"));
        // Cleared so that the single-prompt check counts only this pass.
        dialogs().clear();
        dialogs().queue(test::Answer::button(c.answer));
        int calls = 0;

        RegisterAtStartup([&]() -> quint8 {
            if (++calls == 1)
                throw vb::VbError(vb::Overflow);
            return 0;
        });

        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(registry().keyExists(QStringLiteral("HKEY_CLASSES_ROOT\\.QLN")), c.registers);
        ASSERT_EQ(dialogs().prompts().size(), 1);
        EXPECT_EQ(dialogs().last().text, QStringLiteral("Error 6: Overflow"));
        EXPECT_EQ(dialogs().last().style, vbAbortRetryIgnore + vbExclamation);
        EXPECT_EQ(dialogs().last().title, QStringLiteral("Orvanta Error"));
    }
}

} // namespace
} // namespace orv
