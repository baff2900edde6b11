#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace orv {

// The program's major, minor and revision numbers joined by "." ("5.0.0").
QString programVersion();

// The colour-depth line of the about box for a screen of bitsPerPixel.
QString colorDepthText(int bitsPerPixel);

// "1024 x 768", or with the colour count of the depth "1024 x 768 x 65536 Colors".
QString resolutionText(int width, int height, std::optional<int> bitsPerPixel = std::nullopt);

// The total of "MemTotal:" in a /proc/meminfo text, in bytes; empty when absent.
std::optional<qint64> memTotalFromMeminfo(const QByteArray &meminfo);
// The machine's physical memory in bytes: /proc/meminfo, else the system's page count.
qint64 physicalMemoryBytes();
// Bytes with thousands separators ("133,623,808").
QString memoryText(qint64 bytes);

// The date and time of fileName in the folder of helpFile, in the general
// date format, or "Missing".
QString helpFileDate(const QString &helpFile, const QString &fileName);

// The splash toggle's tooltip for a stored value.
QString splashTooltip(const QString &splash);
// What a click on the splash toggle stores, and the tooltip it shows then. An
// unknown value is reset to "0" and the tooltip owns up to the error.
struct SplashToggle {
    QString value;
    QString tooltip;
};
SplashToggle toggledSplash(const QString &splash);

// One tick of the blinking logo: whether the logo shows now, and the counter
// caption after the tick. The logo shows when the counter reads "10".
struct LogoTick {
    bool showLogo = false;
    QString counter;
};
LogoTick logoTick(const QString &counter);

// The rows the about box lists for the sibling tools after its own.
struct SiblingHelpRow {
    QString info;
    QString helpFile;
};
struct SiblingProgramRow {
    QString info;
    QString program; // file name in the program folder
    int icon = 0;
};
QList<SiblingHelpRow> siblingHelpRows();
QList<SiblingProgramRow> siblingProgramRows();

} // namespace orv
