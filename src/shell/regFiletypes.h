#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <array>
#include <functional>

namespace orv {

// The registry hives the registration writes to, with the system's handle values.
enum RegHive : quint32 {
    HKEY_CLASSES_ROOT = 0x80000000,
    HKEY_CURRENT_USER = 0x80000001,
    HKEY_LOCAL_MACHINE = 0x80000002,
    HKEY_USERS = 0x80000003,
};

// Value types a registry value can be written as.
enum RegValueType : qint32 { REG_SZ = 1, REG_DWORD = 4 };

// One verb of a file type: the shell's verb name and the switch the program is
// started with before the file (empty: the bare file).
struct FileTypeVerb {
    const char *name = nullptr;
    const char *programSwitch = "";
};

// One file type the program registers with the desktop.
struct FileType {
    const char *extension;
    const char *classKey;
    const char *description;
    // The program file holding the icon: nullptr for this program's own
    // executable, else a sibling program's file in the program folder.
    const char *iconProgram;
    int iconIndex; // counts the program's icon groups from 0
    int iconGroup; // the resource group that iconIndex reaches; 0 for a sibling's icon
    std::array<FileTypeVerb, 3> verbs;
};

inline constexpr std::array<FileType, 13> FileTypeTable{{
    {".CTZ", "OrvantaCaseTemplateZipped.CTZ", "OrvantaCaseTemplateZipped", nullptr, 107, 128, {}},
    {".qrl", "OrvantaQuirelist.qrl", "OrvantaQuirelist", "Quirelist.exe", 1, 0, {}},
    {".ovrbu", "OrvantaRegistryBackup.ovrbu", "OrvantaRegistryBackup", nullptr, 76, 87, {}},
    {".ovrbf", "OrvantaRegistryBackupFile.ovrbf", "OrvantaRegistryBackupFile", nullptr, 77, 88, {}},
    {".ovfts", "OrvantaFontLst.ovfts", "OrvantaFontLst", nullptr, 75, 86, {}},
    {".ovgfl", "OrvantaGradiantLst.ovgfl", "OrvantaGradiantLst", nullptr, 73, 84, {}},
    {".ovrfl", "OrvantaRingLst.ovrfl", "OrvantaRingLst", nullptr, 73, 84, {}},
    {".ovcp", "OrvantaColorPalette.ovcp", "OrvantaColorPalette", nullptr, 70, 81, {}},
    {".ovilst", "OrvantaIconList.ovilst", "OrvantaIconList", nullptr, 71, 82, {}},
    {".ovp", "OrvantaAssociatedfiles.ovp", "OrvantaAssociatedfiles", nullptr, 69, 80, {{{"open", "/a"}}}},
    {".ovptmp", "OrvantaProjectTemFile.ovptmp", "OrvantaProjectTemFile", nullptr, 102, 123, {{{"open", "/a"}}}},
    {".QLN",
     "Orvanta.QLN",
     "Orvanta Case Project",
     nullptr,
     90,
     111,
     {{{"open", ""}, {"print", "/p"}, {"prtpreview", "/v"}}}},
    {".OVT", "Orvanta.OVT", "Orvanta Template file", nullptr, 80, 101, {{{"open", ""}}}},
}};

// One sound event: its alias below the scheme and its wave file below the program folder.
struct SoundEvent {
    const char *alias;
    const char *wave;
};

inline constexpr std::array<SoundEvent, 23> SoundEventTable{{
    {".Default", "ASounds/dot.wav"},
    {"AskToSave", "ASounds/asktosav.wav"},
    {"Print", "ASounds/Printer.wav"},
    {"Undo", "ASounds/undo.wav"},
    {"BackingUp", "ASounds/bakup.wav"},
    {"RestoreBackUp", "ASounds/rsbakup.wav"},
    {"Delete", "ASounds/deleted.wav"},
    {"Drag-n-Drop", "ASounds/dot.wav"},
    {"Savefile", "ASounds/saved.wav"},
    {"Openfile", "ASounds/opened.wav"},
    {"Open", "ASounds/start.wav"},
    {"Close", "ASounds/close.wav"},
    {"CloseSecondary", "ASounds/closesec.wav"},
    {"Maximize", "ASounds/maxwin.wav"},
    {"Minimize", "ASounds/minwin.wav"},
    {"RestoreUp", "ASounds/resup.wav"},
    {"RestoreDown", "ASounds/resdown.wav"},
    {"SystemAsterisk", "ASounds/astersk.wav"},
    {"SystemQuestion", "ASounds/question.wav"},
    {"SystemExclamation", "ASounds/execlam.wav"},
    {"MenuCommand", "ASounds/menuc.wav"},
    {"MenuPopup", "ASounds/menupu.wav"},
    {"AppGPFault", "ASounds/critsys.wav"},
}};

// The program's sound scheme below HKEY_USERS; PlayEventSound looks its aliases up there.
inline constexpr char kSoundSchemeKey[] = ".Default\\AppEvents\\Schemes\\Apps\\Orvanta";

// The registry path of a hive ("HKEY_USERS") and of a key below it.
QString hiveKeyPath(quint32 hive, const QString &subKey);

// Registry helpers: every registry access of the registration goes through them.
bool KeyExists(quint32 hive, const QString &subKey);
long CreateRegKey(const QString &subKey, quint32 hive);
long SetClassesValue(const QString &subKey, const QString &valueName, const QVariant &value, qint32 valueType);
long SetUsersValue(const QString &subKey, const QString &valueName, const QVariant &value, qint32 valueType);
// keyPath is the full path of an open key; types other than REG_SZ and
// REG_DWORD write nothing and give 0.
long WriteRegValue(const QString &keyPath, const QString &valueName, qint32 valueType, const QVariant &value);

// The command a verb registers: the executable and the file each quoted, so
// that blanks in either survive the shell's splitting.
QString verbCommand(const FileTypeVerb &verb);
// The DefaultIcon value of a file type.
QString iconValue(const FileType &type);

// rewrite false writes the types whose extension key is missing, true the
// ones that exist. The result of the last value write, 0 when none was written.
// These three write the registry file at their end: a failed write is told by
// the store write failure report, so a caller that only wants it told may
// leave the result. A desktop file of the types that could not be written is
// told here.
long RegisterFileTypes(bool rewrite);
// Writes every type whatever exists; the result of the last write.
long RewriteFileTypes();
// rewrite as above, for the scheme key and then each event key; soundsOn
// false empties the wave paths.
long RegisterSoundEvents(bool rewrite, bool soundsOn);

// The message of a registry result code; empty for 0.
QString registryErrorText(long code);
// Shows that message (critical icon, OK, the program's title); nothing for 0.
void ShowRegistryError(long code);

// What the start-up registration asks of the system it runs on.
struct RegistrationHooks {
    std::function<quint8()> osClass;
    // Shows the administrator prompt for an OS class and returns its answer
    // (0 Yes, 1 No, 2 Attempt to write).
    std::function<quint8(quint8 osClass)> askAdministrator;
};

// The registration of every start without a print, preview or viewer switch.
void RegisterAtStartup(const RegistrationHooks &hooks);

} // namespace orv
