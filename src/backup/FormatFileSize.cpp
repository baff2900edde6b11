/*
 * Turns a byte count into the size text the prompt shows. The unit is picked from whole kilobytes,
 * and the decimal places from the whole units shown.
 */
#include "backup/FormatFileSize.h"

#include "platform/VbRuntime.h"

namespace orv {
namespace {

constexpr double kKibibyte = 1024.0;
constexpr double kMebibyte = 1048576.0;

// The pattern that keeps three significant digits for a value of 1 to 999.
QString patternFor(qint64 wholeUnits)
{
    return QLatin1String(wholeUnits < 10 ? "0.00" : wholeUnits < 100 ? "0.0" : "0");
}

} // namespace

QString FormatFileSize(qint64 bytes)
{
    if (bytes < 1024)
        return vb::Format(double(bytes), QStringLiteral("###,###,###,##0")) + QLatin1String(" bytes");
    const qint64 kilobytes = bytes / 1024;
    // For example, 1536 bytes is 1 whole kilobyte, which gives the pattern "0.00" and "1.50 KB";
    // 20480 bytes is 20, which gives "0.0" and "20.0 KB".
    if (kilobytes < 1000)
        return vb::Format(double(bytes) / kKibibyte, patternFor(kilobytes)) + QLatin1String(" KB");
    // The steps are 1000, not 1024, so 1,024,000 bytes (1000 KB) is already shown as "0.98 MB",
    // with the pattern "0.00" from 1000/1000 = 1.
    if (kilobytes < 1000000)
        return vb::Format(double(bytes) / kMebibyte, patternFor(kilobytes / 1000)) + QLatin1String(" MB");
    return vb::Format(double(bytes) / kMebibyte / kKibibyte, QStringLiteral("0.00")) + QLatin1String(" GB");
}

} // namespace orv
