/*
 * Turns a version query result into the Windows name, class and record that the settings code
 * uses, and builds such a result from the running Linux kernel version. GetOSVersion(rec) chains
 * runningVersionInfo into GetOSVersion(info, rec). That call also stores the build in
 * OSBuildNumber, so the global changes only on a successful call. GetOSName() and GetOSClass()
 * without arguments report the running system instead of applying the Windows rules.
 */
#include "common/OSVersionInfo.h"

#include <QRegularExpression>
#include <QSysInfo>

namespace orv {

qint16 OSBuildNumber = 0;

QString GetOSName(const WinVersionInfo &info)
{
    // Windows 9x versions are told apart by minor number alone and NT by major number alone; for
    // example, NT 5.1 still gives "Windows 2000 (NT 5)".
    switch (info.platformId) {
    case kPlatformWindows9x:
        switch (info.minor) {
        case 0:
            return QStringLiteral("Windows 95");
        case 10:
            return QStringLiteral("Windows 98");
        case 90:
            return QStringLiteral("Windows ME");
        default:
            return QStringLiteral("Unknown W?");
        }
    case kPlatformWindowsNT:
        switch (info.major) {
        case 3:
            return QStringLiteral("Windows NT 3.51");
        case 4:
            return QStringLiteral("Windows NT 4.0");
        case 5:
            return QStringLiteral("Windows 2000 (NT 5)");
        default:
            return QStringLiteral("Unknown N?");
        }
    default:
        return QStringLiteral("Unknown?");
    }
}

quint8 GetOSClass(const QString &osName)
{
    static const QStringList class9x{QStringLiteral("Windows 95"), QStringLiteral("Windows 98"),
                                     QStringLiteral("Windows ME"), QStringLiteral("Unknown W?")};
    static const QStringList classNT5{QStringLiteral("Windows 2000 (NT 5)"), QStringLiteral("Unknown N?")};
    if (class9x.contains(osName))
        return kOSClass9x;
    if (classNT5.contains(osName))
        return kOSClassNT5;
    if (osName == QLatin1String("Windows NT 3.51"))
        return kOSClassNT351;
    if (osName == QLatin1String("Windows NT 4.0"))
        return kOSClassNT4;
    return kOSClassOther;
}

namespace {
// The input is unsigned, so only the upper bound needs checking; 40000 gives empty.
std::optional<qint16> toInt16(quint32 value)
{
    if (value > 32767)
        return std::nullopt;
    return qint16(value);
}
} // namespace

bool GetOSVersion(const WinVersionInfo &info, OSVersionRec &rec)
{
    // Only the low 16 bits of the build are kept, so a 9x build that carries version bytes in its
    // high word still yields its plain build; a low half of 0x8000 or more fails the whole call.
    const auto build = LowWord(qint32(info.buildNumber));
    const auto major = toInt16(info.major);
    const auto minor = toInt16(info.minor);
    if (!build || !major || !minor)
        return false;

    // kPlatformLinux and any unknown id fall to default, which leaves rec.osClass as the caller
    // had it.
    switch (info.platformId) {
    case kPlatformWin32s:
        rec.osClass = 5;
        break;
    case kPlatformWindows9x:
        if (info.minor == 0)
            rec.osClass = *build <= 1110 ? 1 : 2;
        else
            rec.osClass = 3;
        break;
    case kPlatformWindowsNT:
        rec.osClass = 4;
        break;
    default:
        break;
    }
    rec.major = *major;
    rec.minor = *minor;
    rec.build = *build;
    OSBuildNumber = *build;
    rec.servicePack = TrimAtNull(info.servicePack);
    return true;
}

QString GetOSName()
{
    return QSysInfo::prettyProductName();
}

quint8 GetOSClass()
{
    return kOSClass9x;
}

std::optional<WinVersionInfo> runningVersionInfo(const QString &kernelVersion)
{
    // "6.1.0-18-amd64": the patch level may be missing ("5.10-rc1").
    static const QRegularExpression pattern(QStringLiteral(R"(^(\d+)\.(\d+)(?:\.(\d+))?)"));
    const auto match = pattern.match(kernelVersion);
    if (!match.hasMatch())
        return std::nullopt;
    bool majorOk = false;
    bool minorOk = false;
    // Starts true because a missing patch level is not an error; buildNumber then stays 0, so
    // "5.10-rc1" gives 5, 10, 0.
    bool buildOk = true;
    WinVersionInfo info;
    info.platformId = kPlatformLinux;
    info.major = match.captured(1).toUInt(&majorOk);
    info.minor = match.captured(2).toUInt(&minorOk);
    if (match.hasCaptured(3))
        info.buildNumber = match.captured(3).toUInt(&buildOk);
    // Digit runs too long for 32 bits fail toUInt and give empty; values that fit 32 bits but not
    // 16 are refused later by GetOSVersion.
    if (!majorOk || !minorOk || !buildOk)
        return std::nullopt;
    return info;
}

bool GetOSVersion(OSVersionRec &rec)
{
    const auto info = runningVersionInfo(QSysInfo::kernelVersion());
    return info && GetOSVersion(*info, rec);
}

QString TrimAtNull(const QString &text)
{
    const qsizetype nul = text.indexOf(QChar(0));
    return nul < 0 ? text : text.left(nul);
}

std::optional<qint16> LowWord(qint32 value)
{
    const quint32 low = quint32(value) & 0xFFFFu;
    if (low >= 32768)
        return std::nullopt;
    return qint16(low);
}

} // namespace orv
