/*
 * Chooses the font-list banner's text and shape from the stored and current family counts, and
 * formats the line that counts through the fonts.
 */
#include "designer/FontListBanner.h"

#include "platform/VbRuntime.h"

namespace orv {

FontBanner fontBanner(const QString &previousCount, int currentCount, FontBannerOccasion occasion)
{
    const QString heading = QStringLiteral("  Obtaining Printer Fonts -  Please StandBy");
    FontBanner banner;
    // Only the exact text "0" means the list was never built; any other text is turned into a
    // number by vb::Val.
    if (previousCount == QLatin1String("0")) {
        banner.lines = {heading, QStringLiteral("       Locating your Fonts for the first time..")};
        return banner;
    }
    const double previous = vb::Val(previousCount);
    // Fifteen significant digits with 'g' print a whole difference plainly, so a difference of 3
    // shows as 3.
    const auto count = [](double difference) { return QString::number(difference, 'g', 15); };
    if (currentCount > previous) {
        banner.lines = {
            heading,
            QStringLiteral("  %1     New Fonts Found  -  UpDating List...").arg(count(currentCount - previous))};
    } else if (currentCount < previous) {
        banner.lines = {
            heading,
            occasion == FontBannerOccasion::Reload
                ? QStringLiteral("  %1    Less Fonts Found  -  UpDating List...").arg(count(previous - currentCount))
                : QStringLiteral("    Less Fonts Found  -  UpDating List...")};
    } else {
        // Equal counts get the slim single-line banner, at 18 points on Reload and at 10 at start.
        banner.heightTwips = 510;
        banner.fine = true;
        banner.fontSize = occasion == FontBannerOccasion::Reload ? 18 : 10;
        banner.lines = {QStringLiteral("   Obtaining Printer Fonts -  Please StandBy")};
    }
    return banner;
}

QString fontLoadingText(int index, int count)
{
    // For example, index 3 and count 120 give "Loading Printer Font -  3 of 120" between the
    // dashes.
    return QStringLiteral("----------Loading Printer Font -  %1 of %2----------").arg(index).arg(count);
}

} // namespace orv
