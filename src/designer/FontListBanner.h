#pragma once

#include <QString>
#include <QStringList>

namespace orv {

// The "Please StandBy" banner shown while the end-label font list is built,
// chosen by the number of families stored at the previous loading ("0":
// never) and the number found now.
struct FontBanner {
    int heightTwips = 1020;
    bool fine = false; // the slim one-line banner, with finer rounding
    int fontSize = 18;
    QStringList lines;
};
// At start; Reload Fonts also names how many families fewer there are.
enum class FontBannerOccasion { Start, Reload };
FontBanner fontBanner(const QString &previousCount, int currentCount,
                      FontBannerOccasion occasion = FontBannerOccasion::Start);

// The progress text over the font list.
QString fontLoadingText(int index, int count);

} // namespace orv
