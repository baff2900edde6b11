#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace orv {

// What the system's version query reports, in the form the Windows naming
// rules below were written for.
struct WinVersionInfo {
    int platformId = 0; // 0 Win32s, 1 Windows 9x, 2 Windows NT
    quint32 major = 0;
    quint32 minor = 0;
    quint32 buildNumber = 0; // 9x systems carry major and minor in the high word
    QString servicePack;     // a fixed-size buffer: the text ends at its first NUL
};

// Windows platform ids the naming rules know.
constexpr int kPlatformWin32s = 0;
constexpr int kPlatformWindows9x = 1;
constexpr int kPlatformWindowsNT = 2;
// The running Linux system reports itself under an id of its own, outside the
// Windows ids, so the version record keeps the class it had ("any other platform").
constexpr int kPlatformLinux = 100;

// The OS classes that decide about the administrator prompt.
enum OSClass : quint8 {
    kOSClass9x = 0,
    kOSClassNT5 = 2,
    kOSClassNT351 = 3,
    kOSClassNT4 = 4,
    kOSClassOther = 9,
};

struct OSVersionRec {
    qint16 osClass = 0; // 1 Win95 up to build 1110, 2 later Win95, 3 other 9x, 4 NT, 5 Win32s
    qint16 major = 0;
    qint16 minor = 0;
    qint16 build = 0;
    QString servicePack;
};

// The build of the last successful GetOSVersion (the backup window compares it with 1111).
extern qint16 OSBuildNumber;

// The Windows name of a version ("Windows 98", "Unknown N?", ...).
QString GetOSName(const WinVersionInfo &info);
// The class of a Windows name; exact texts only, anything else is 9.
quint8 GetOSClass(const QString &osName);
// Fills rec from info. False, with rec and OSBuildNumber untouched, when a
// number does not fit the record's 16-bit fields.
bool GetOSVersion(const WinVersionInfo &info, OSVersionRec &rec);

// The running system: its own name (e.g. "Debian GNU/Linux 12 (bookworm)").
QString GetOSName();
// Always 0 here: the per-user registry stand-in needs no administrator, so the
// registration never has to ask.
quint8 GetOSClass();
// The record of the running kernel (major, minor, build = patch level) under
// kPlatformLinux; false when the kernel version cannot be read.
bool GetOSVersion(OSVersionRec &rec);
// The kernel version as a version query result; empty when it cannot be read.
std::optional<WinVersionInfo> runningVersionInfo(const QString &kernelVersion);

// The text up to its first NUL; a text without NUL comes back whole, so a
// caller that passes a full buffer gets all of it instead of an error.
QString TrimAtNull(const QString &text);
// The low 16 bits as a signed 16-bit number. A low half of 32768 or more does
// not fit: empty, and the caller decides (the old runtime raised "Overflow").
std::optional<qint16> LowWord(qint32 value);

} // namespace orv
