#include "shell/MainWindowStartup.h"

#include "platform/VbRuntime.h"

namespace orv {

FontBanner fontBanner(const QString &previousCount, int currentCount)
{
    const QString heading = QStringLiteral("  Obtaining Printer Fonts -  Please StandBy");
    FontBanner banner;
    if (previousCount == QLatin1String("0")) {
        banner.lines = {heading, QStringLiteral("       Locating your Fonts for the first time..")};
        return banner;
    }
    const double previous = vb::Val(previousCount);
    if (currentCount > previous) {
        banner.lines = {heading, QStringLiteral("  %1     New Fonts Found  -  UpDating List...")
                                     .arg(QString::number(currentCount - previous, 'g', 15))};
    } else if (currentCount < previous) {
        banner.lines = {heading, QStringLiteral("    Less Fonts Found  -  UpDating List...")};
    } else {
        banner.heightTwips = 510;
        banner.fine = true;
        banner.fontSize = 10;
        banner.lines = {QStringLiteral("   Obtaining Printer Fonts -  Please StandBy")};
    }
    return banner;
}

QString fontLoadingText(int index, int count)
{
    return QStringLiteral("----------Loading Printer Font -  %1 of %2----------").arg(index).arg(count);
}

PopupItemSetting parsePopupItem(const QString &value)
{
    PopupItemSetting item;
    if (value.isEmpty())
        return item;
    item.state = value.at(0).isDigit() ? value.at(0).digitValue() : 0;
    item.caption = value.mid(1);
    return item;
}

} // namespace orv
