/*
 * Builds the text shown in the program's about and system-information display: the version, the
 * colour depth, the resolution and the installed memory. It also gives the dates of help files
 * beside the help file, the Splash It! toggle with its tooltip, and the logo counter step. It
 * keeps the captions and file names of the sibling help files and programs. The functions are free
 * and share no state. Memory comes from /proc/meminfo, with sysconf as a fallback.
 */
#include "shell/AboutSystemInfo.h"

#include "common/FileHelpers.h"
#include "platform/ProgramFolder.h"
#include "platform/VbRuntime.h"

#include <QFile>
#include <QFileInfo>
#include <QVersionNumber>
#include <algorithm>
#include <cmath>
#include <limits>
#include <unistd.h>

namespace orv {

QString programVersion()
{
    // Missing parts read as 0, so a version "2.1" prints as "2.1.0".
    const QVersionNumber version = QVersionNumber::fromString(QStringLiteral(ORVANTA_VERSION));
    return QStringLiteral("%1.%2.%3")
        .arg(version.majorVersion())
        .arg(version.minorVersion())
        .arg(version.microVersion());
}

QString colorDepthText(int bitsPerPixel)
{
    // The 4 and 8 bit depths are flagged as unsupported. The 24 and 32 bit depths both report
    // 16,777,216 colours.
    switch (bitsPerPixel) {
    case 4:
        return QStringLiteral("16 (4 bit) colors. !Not Supported!");
    case 8:
        return QStringLiteral("256 (8 bit) colors. !Not Supported!");
    case 16:
        return QStringLiteral("65,536 (16 bit) colors.");
    case 24:
        return QStringLiteral("16,777,216 (24 bit) colors.");
    case 32:
        return QStringLiteral("16,777,216 (32 bit) colors.");
    default:
        return QStringLiteral("Unknown (%1 bit) !Unknown please report!").arg(bitsPerPixel);
    }
}

QString resolutionText(int width, int height, std::optional<int> bitsPerPixel)
{
    // For example, 1920, 1080 and depth 24 give "1920 x 1080 x 16777216 Colors". A missing or
    // negative depth leaves only the size.
    QString text = QStringLiteral("%1 x %2").arg(width).arg(height);
    // Depths beyond 62 bits cannot be counted in a 64-bit number; no screen has them.
    if (bitsPerPixel && *bitsPerPixel >= 0 && *bitsPerPixel < 63)
        text += QStringLiteral(" x %1 Colors").arg(qint64(1) << *bitsPerPixel);
    return text;
}

std::optional<qint64> memTotalFromMeminfo(const QByteArray &meminfo)
{
    // Only the first MemTotal line counts. A bad value there returns nullopt without searching
    // further.
    for (const QByteArray &line : meminfo.split('\n')) {
        if (!line.startsWith("MemTotal:"))
            continue;
        // mid(9) drops "MemTotal:", and simplified() collapses the padding. For example,
        // "MemTotal:  16384 kB" splits into "16384" and "kB", which gives 16777216 bytes.
        const QList<QByteArray> parts = line.mid(9).simplified().split(' ');
        bool ok = false;
        const qint64 kib = parts.value(0).toLongLong(&ok);
        if (!ok || kib < 0)
            return std::nullopt;
        const bool inKib = parts.size() > 1 && parts[1].toLower() == "kb";
        constexpr qint64 most = std::numeric_limits<qint64>::max();
        // A kB figure is multiplied by 1024 and held at the qint64 maximum rather than
        // overflowing. A number with no unit is taken as bytes.
        return inKib ? (kib > most / 1024 ? most : kib * 1024) : kib;
    }
    return std::nullopt;
}

qint64 physicalMemoryBytes()
{
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (meminfo.open(QIODevice::ReadOnly)) {
        if (const auto total = memTotalFromMeminfo(meminfo.readAll()))
            return *total;
    }
    // sysconf returns -1 on failure, so either non-positive value gives 0.
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    return pages > 0 && pageSize > 0 ? qint64(pages) * pageSize : 0;
}

QString memoryText(qint64 bytes)
{
    return vb::Format(double(bytes), QStringLiteral("###,###,###,###,###,###"));
}

QString helpFileDate(const QString &helpFile, const QString &fileName)
{
    const QString slashed = toSlashes(helpFile);
    // This is the help file's folder with its trailing slash. A path with no slash leaves
    // lastIndexOf at -1, which gives position 0, so the bare fileName is used.
    const QString path = slashed.left(slashed.lastIndexOf(QLatin1Char('/')) + 1) + fileName;
    if (!FileExists(path))
        return QStringLiteral("Missing");
    return vb::Format(QFileInfo(path).lastModified(), QStringLiteral("General Date"));
}

QString splashTooltip(const QString &splash)
{
    if (splash == QLatin1String("0"))
        return QStringLiteral("Splash It!  is Off");
    if (splash == QLatin1String("1"))
        return QStringLiteral("Splash It!  is On");
    return QStringLiteral("Splash It!  is Off - (ERROR DEFAULT)");
}

SplashToggle toggledSplash(const QString &splash)
{
    // Only "0" becomes "1". Any other value, including an unknown one, becomes "0".
    const QString next = splash == QLatin1String("0") ? QStringLiteral("1") : QStringLiteral("0");
    const bool known = splash == QLatin1String("0") || splash == QLatin1String("1");
    // For an unknown value, the tooltip describes the old value, so it shows the error-default
    // text. For example, "x" gives next "0" with the "(ERROR DEFAULT)" tooltip.
    return {next, splashTooltip(known ? next : splash)};
}

LogoTick logoTick(const QString &counter)
{
    // Whole numbers stay exact in a double up to 2^53; the stored counter is
    // outside text and may hold anything, so it is held within that range.
    constexpr double kLogoCounterLimit = 9007199254740992.0;
    // Only the exact text "10" shows the logo and restarts the count, so the next value is "1".
    // "10.0" just counts on to "11".
    const bool showLogo = counter == QLatin1String("10");
    const double parsed = vb::Val(counter);
    const double value = std::isnan(parsed) ? 0 : parsed;
    // NaN counts as 0, and the conversion to qint64 truncates toward zero. For example, "2.7"
    // gives "3" and "3" gives "4".
    const qint64 before = showLogo ? 0 : qint64(std::clamp(value, -kLogoCounterLimit, kLogoCounterLimit));
    return {showLogo, QString::number(before + 1)};
}

// Each row pairs a caption with a help file name.
QList<SiblingHelpRow> siblingHelpRows()
{
    return {
        {QStringLiteral("Capture Tool Help"), QStringLiteral("OVCapture.chm")},
        {QStringLiteral("Project Importer Help"), QStringLiteral("OVImport.chm")},
        {QStringLiteral("Quirelist Help"), QStringLiteral("Quirelist.chm")},
        {QStringLiteral("Icon Extractor Help"), QStringLiteral("OVIconX.chm")},
        {QStringLiteral("Font Book Help"), QStringLiteral("OVFontBook.chm")},
    };
}

// Each row pairs a caption with a program file name and a number.
QList<SiblingProgramRow> siblingProgramRows()
{
    return {
        {QStringLiteral("Capture Tool Ver."), QStringLiteral("OVCapture.exe"), 5},
        {QStringLiteral("Project Importer Ver."), QStringLiteral("OVImport.exe"), 6},
        {QStringLiteral("Quirelist Ver."), QStringLiteral("Quirelist.exe"), 7},
        {QStringLiteral("Icon Extractor Ver."), QStringLiteral("OVIconX.exe"), 8},
        {QStringLiteral("Font Book Ver."), QStringLiteral("OVFontBook.exe"), 9},
        {QStringLiteral("Updater Ver."), QStringLiteral("DOzuda.exe"), 12},
        {QStringLiteral("Statistics Panel"), QStringLiteral("OVStats.ocx"), 13},
    };
}

} // namespace orv
