/*
 * Writes the program's file types and sound events into the platform's registry and decides at
 * start-up whether to. Every read and write goes through hiveKeyPath, which joins a hive's name
 * and a sub-key; a run that wrote file types tells the desktop and flushes the registry.
 * RegisterAtStartup chains its steps through runStep, so a thrown error becomes an Abort, Retry or
 * Ignore question instead of ending the start.
 */
#include "shell/regFiletypes.h"

#include "common/ErrorBoxStep.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "platform/Registry.h"
#include "platform/Settings.h"
#include "platform/VbRuntime.h"
#include "shell/DesktopExport.h"

#include <QCoreApplication>
#include <QHash>

namespace orv {

namespace {

const QString kProgramTitle = QStringLiteral("Orvanta");

// The prompt's answers.
constexpr quint8 kAnswerYes = 0;
constexpr quint8 kAnswerAttemptToWrite = 2;

// The settings the start-up decides by (section CColors).
const QString kSection = QStringLiteral("CColors");

QString quotedPath(const QString &path)
{
    return QLatin1Char('"') + path + QLatin1Char('"');
}

QString latin1(const char *text)
{
    return QString::fromLatin1(text);
}

QString verbKey(const FileType &type, const FileTypeVerb &verb)
{
    // For class key X and verb open the path is X\shell\open\command.
    return latin1(type.classKey) + QStringLiteral("\\shell\\") + latin1(verb.name) + QStringLiteral("\\command");
}

QString iconKey(const FileType &type)
{
    return latin1(type.classKey) + QStringLiteral("\\DefaultIcon");
}

// Writes one file type whole; the result of its last value write.
long writeFileType(const FileType &type)
{
    const QString extension = latin1(type.extension);
    // The extension's key gets the class key as its default value, which links the extension to
    // its class.
    CreateRegKey(extension, HKEY_CLASSES_ROOT);
    SetClassesValue(extension, {}, latin1(type.classKey), REG_SZ);

    // The open verb's key comes first: creating it creates the class key
    // before the description goes in.
    for (const FileTypeVerb &verb : type.verbs)
        if (verb.name)
            CreateRegKey(verbKey(type, verb), HKEY_CLASSES_ROOT);
    CreateRegKey(iconKey(type), HKEY_CLASSES_ROOT);

    long result = SetClassesValue(latin1(type.classKey), {}, latin1(type.description), REG_SZ);
    result = SetClassesValue(iconKey(type), {}, iconValue(type), REG_SZ);
    for (const FileTypeVerb &verb : type.verbs)
        if (verb.name)
            result = SetClassesValue(verbKey(type, verb), {}, verbCommand(verb), REG_SZ);
    return result;
}

// True when a registered type of the program names another executable or
// program folder than the ones running now: the program has moved since.
bool registrationNamesAnotherPlace()
{
    const auto differs = [](const QString &subKey, const QString &expected) {
        // A value that is not there counts as no difference: only a value naming another place
        // marks the program as moved.
        const auto value = platform::registry().value(hiveKeyPath(HKEY_CLASSES_ROOT, subKey));
        return value && value->data.toString() != expected;
    };
    for (const FileType &type : FileTypeTable) {
        if (differs(iconKey(type), iconValue(type)))
            return true;
        for (const FileTypeVerb &verb : type.verbs)
            if (verb.name && differs(verbKey(type, verb), verbCommand(verb)))
                return true;
    }
    return false;
}

// Tells the desktop that the associations changed; after file types it also
// gets the exported description of them.
void associationsChanged(bool fileTypes)
{
    platform::registry().notifyAssociationsChanged();
    if (!fileTypes)
        return;
    // A desktop export that failed is told to the user as a file write error; it does not change
    // what the caller returns.
    if (const auto failed = ExportDesktopAssociations())
        tellFileWriteError(*failed);
}

// The registry keeps changes for one write; the file types' callers report
// a failure, so their run ends with that write and its result.
long writtenToDisk(long result)
{
    // A flush that fails turns any result, success included, into CantWrite.
    return platform::registry().flush() ? result : long(Registry::CantWrite);
}

// Shows a run-time error of the start-up and returns the user's choice.
MsgBoxResult askAboutError(int number, const QString &description)
{
    return platform::dialogs().msgBox(QStringLiteral("Error ") + QString::number(number) + QStringLiteral(": ") +
                                          description,
                                      vbAbortRetryIgnore + vbExclamation, kProgramTitle + QStringLiteral(" Error"));
}

// Runs one step of the start-up's registration: Retry repeats a failed step,
// Ignore goes on with the next, Abort (false) ends the registration.
bool runStep(const std::function<void()> &step)
{
    for (;;) {
        MsgBoxResult answer = vbIgnore;
        try {
            step();
            return true;
        } catch (const vb::VbError &e) {
            answer = askAboutError(e.number(), e.description());
        } catch (const std::exception &e) {
            // A run-time error shows its own number and text; any other exception shows as an
            // invalid procedure call with its message.
            answer = askAboutError(vb::InvalidProcedureCall, QString::fromLocal8Bit(e.what()));
        }
        // Retry loops to run the step again; Ignore gives true and Abort false, so only Abort
        // stops the caller.
        if (answer != vbRetry)
            return answer != vbAbort;
    }
}

} // namespace

QString hiveKeyPath(quint32 hive, const QString &subKey)
{
    QString name;
    // Only these four hives have names; any other hive gives an empty key path.
    switch (hive) {
    case HKEY_CLASSES_ROOT:
        name = QStringLiteral("HKEY_CLASSES_ROOT");
        break;
    case HKEY_CURRENT_USER:
        name = QStringLiteral("HKEY_CURRENT_USER");
        break;
    case HKEY_LOCAL_MACHINE:
        name = QStringLiteral("HKEY_LOCAL_MACHINE");
        break;
    case HKEY_USERS:
        name = QStringLiteral("HKEY_USERS");
        break;
    default:
        return {};
    }
    // An empty sub-key names the hive itself: HKEY_USERS alone, or HKEY_USERS\X for sub-key X.
    return subKey.isEmpty() ? name : name + QLatin1Char('\\') + subKey;
}

bool KeyExists(quint32 hive, const QString &subKey)
{
    return platform::registry().keyExists(hiveKeyPath(hive, subKey));
}

long CreateRegKey(const QString &subKey, quint32 hive)
{
    return platform::registry().createKey(hiveKeyPath(hive, subKey)) ? Registry::Success : Registry::BadKey;
}

long SetClassesValue(const QString &subKey, const QString &valueName, const QVariant &value, qint32 valueType)
{
    return WriteRegValue(hiveKeyPath(HKEY_CLASSES_ROOT, subKey), valueName, valueType, value);
}

long SetUsersValue(const QString &subKey, const QString &valueName, const QVariant &value, qint32 valueType)
{
    return WriteRegValue(hiveKeyPath(HKEY_USERS, subKey), valueName, valueType, value);
}

long WriteRegValue(const QString &keyPath, const QString &valueName, qint32 valueType, const QVariant &value)
{
    switch (valueType) {
    case REG_SZ:
        return platform::registry().setValue(keyPath, valueName, value.toString(), Registry::String);
    case REG_DWORD:
        return platform::registry().setValue(keyPath, valueName, value, Registry::DWord);
    default:
        return Registry::Success;
    }
}

QString verbCommand(const FileTypeVerb &verb)
{
    QString command = quotedPath(QCoreApplication::applicationFilePath());
    // An empty switch adds nothing, giving "/path/prog" "%1"; switch /p gives "/path/prog" /p
    // "%1".
    if (*verb.programSwitch)
        command += QLatin1Char(' ') + latin1(verb.programSwitch);
    return command + QStringLiteral(" \"%1\"");
}

QString iconValue(const FileType &type)
{
    // A type with its own icon program names that file inside the program folder, else the running
    // program; icon index 2 gives a value ending in ",2".
    const QString program = type.iconProgram ? platform::programFolder().path(latin1(type.iconProgram))
                                             : QCoreApplication::applicationFilePath();
    return program + QLatin1Char(',') + QString::number(type.iconIndex);
}

long RegisterFileTypes(bool rewrite)
{
    long result = 0;
    bool written = false;
    for (const FileType &type : FileTypeTable) {
        // With rewrite false only types whose extension key is missing are written; with rewrite
        // true only those already there, so a moved program rewrites its existing registrations.
        if (KeyExists(HKEY_CLASSES_ROOT, latin1(type.extension)) != rewrite)
            continue;
        result = writeFileType(type);
        written = true;
    }
    if (written)
        associationsChanged(true);
    // Nothing written means no notification and no flush, and the result stays 0.
    return written ? writtenToDisk(result) : result;
}

long RewriteFileTypes()
{
    long result = 0;
    // Every type is written whatever is there, and the last write's result is the one flushed and
    // returned.
    for (const FileType &type : FileTypeTable)
        result = writeFileType(type);
    associationsChanged(true);
    return writtenToDisk(result);
}

long RegisterSoundEvents(bool rewrite, bool soundsOn)
{
    const QString scheme = latin1(kSoundSchemeKey);
    // The rewrite rule of the file types holds for the scheme key too: a mismatch there returns 0
    // without writing any event.
    if (KeyExists(HKEY_USERS, scheme) != rewrite)
        return 0;
    CreateRegKey(scheme, HKEY_USERS);
    long result = SetUsersValue(scheme, {}, QStringLiteral("Orvanta"), REG_SZ);
    for (const SoundEvent &event : SoundEventTable) {
        const QString key = scheme + QLatin1Char('\\') + latin1(event.alias) + QStringLiteral("\\.current");
        if (KeyExists(HKEY_USERS, key) != rewrite)
            continue;
        CreateRegKey(key, HKEY_USERS);
        // With soundsOn false each event's value is written empty instead of the wave's path in
        // the program folder.
        const QString wave = soundsOn ? platform::programFolder().path(latin1(event.wave)) : QString();
        result = SetUsersValue(key, {}, wave, REG_SZ);
    }
    associationsChanged(false);
    return result;
}

QString registryErrorText(long code)
{
    static const QHash<long, QString> names{
        {1, QStringLiteral("ERROR_BADDB")},
        {2, QStringLiteral("ERROR_BADKEY")},
        {3, QStringLiteral("ERROR_CANTOPEN")},
        {4, QStringLiteral("ERROR_CANTREAD")},
        {5, QStringLiteral("ERROR_CANTWRITE")},
        {6, QStringLiteral("ERROR_OUTOFMEMORY")},
        {7, QStringLiteral("ERROR_INVALID_PARAMETER")},
        {8, QStringLiteral("ERROR_ACCESS_DENIED")},
        {87, QStringLiteral("ERROR_INVALID_PARAMETERS")},
        {259, QStringLiteral("ERROR_NO_MORE_ITEMS")},
    };
    // 0 is success and has no text, so ShowRegistryError shows no box for it.
    if (code == 0)
        return {};
    // A code not in the table is shown by its number: 13 gives "ERRORS-ERROR#  13".
    const QString name = names.value(code, QStringLiteral("ERRORS-ERROR#  ") + QString::number(code));
    return QStringLiteral("The registry reported: ") + name;
}

void ShowRegistryError(long code)
{
    if (code != 0)
        platform::dialogs().msgBox(registryErrorText(code), vbOKOnly + vbCritical, kProgramTitle);
}

void RegisterAtStartup(const RegistrationHooks &hooks)
{
    // The sound events come first, only where their keys are missing, with the sounds on; only
    // Abort stops the rest.
    if (!runStep([] { RegisterSoundEvents(false, true); }))
        return;

    bool moved = false;
    const QString folder = platform::programFolder().root();
    if (!runStep([&] {
            // The program counts as moved when the stored dfPath, which defaults to the current
            // folder, differs from it, or a registered type names another place; moved makes
            // RegisterFileTypes rewrite the types already there.
            moved = platform::settings().get(kSection, QStringLiteral("dfPath"), folder) != folder ||
                    registrationNamesAnotherPlace();
        }))
        return;

    quint8 osClass = 0;
    if (!runStep([&] { osClass = hooks.osClass(); }))
        return;
    if (osClass == 0) {
        runStep([&] { RegisterFileTypes(moved); });
        return;
    }

    int hntp = 0;
    int dnte = 0;
    if (!runStep([&] { hntp = platform::settings().getInt(kSection, QStringLiteral("HNTP"), 0); }) ||
        !runStep([&] { dnte = platform::settings().getInt(kSection, QStringLiteral("DNTE"), 0); }))
        return;
    // HNTP 1 with DNTE 0 registers without asking; any other non-zero pair registers nothing; only
    // both 0 goes on to the question.
    if (hntp == 1 && dnte == 0) {
        runStep([&] { RegisterFileTypes(moved); });
        return;
    }
    if (hntp != 0 || dnte != 0)
        return;

    quint8 answer = kAnswerYes;
    if (!runStep([&] { answer = hooks.askAdministrator(osClass); }))
        return;
    // Yes registers without showing the result; the attempt-to-write answer also shows a registry
    // error for a non-zero result; any other answer registers nothing.
    if (answer == kAnswerYes) {
        runStep([&] { RegisterFileTypes(moved); });
    } else if (answer == kAnswerAttemptToWrite) {
        long result = 0;
        // An Ignore after an error leaves result at 0, so no box follows; an Abort skips the box.
        if (runStep([&] { result = RegisterFileTypes(moved); }))
            runStep([&] { ShowRegistryError(result); });
    }
}

} // namespace orv
