/*
 * Holds the table of the six searchable picture types, along with the texts and bar lengths the
 * search window derives from it. The helpers index pictureTypes() by a type of 0 to 5 without a
 * range check, so callers must pass a valid index.
 */
#include "icons/PictureTypes.h"

#include <algorithm>

namespace orv {

const std::array<PictureType, kPictureTypeCount> &pictureTypes()
{
    // The table is built once, on the first call; its row order is the list order, so index k is
    // type k.
    static const std::array<PictureType, kPictureTypeCount> types{{
        {".bmp", "Search for  { *.bmp } Files", "bmp's", 0, BgrColor(0x8000)},
        {".jpg", "Search for  { *.jpg } Files", "jpg's", -4665, BgrColor(0x800080)},
        {".rle", "Search for  { *.rle } Files", "rle's", -9340, BgrColor(0x80)},
        {".wmf", "Search for  { *.wmf } Files", "wmf's", -14005, BgrColor(0x8080)},
        {".emf", "Search for  { *.emf } Files", "emf's", -18670, BgrColor(0x808080)},
        {".gif", "Search for  { *.gif } Files", "gif's", -27965, BgrColor(0x40C0)},
    }};
    return types;
}

QString allTypesEngineEntry()
{
    return QStringLiteral("Search for all  { *.* }  Files");
}

QString analysisButtonCaption()
{
    return QStringLiteral("Analysis");
}

int pictureTypeAtStrip(int stripLeft)
{
    const auto &types = pictureTypes();
    const auto found = std::find_if(types.begin(), types.end(),
                                    [stripLeft](const PictureType &t) { return t.stripLeft == stripLeft; });
    // Only an exact match counts: kAnalysisStripLeft, or any edge not in the table, gives -1.
    return found == types.end() ? -1 : int(found - types.begin());
}

bool matchesPictureType(const QString &name, int type)
{
    // This is a suffix test, so "photo.JPG" matches .jpg but "photo.jpeg" does not.
    return name.endsWith(QLatin1String(pictureTypes()[size_t(type)].extension), Qt::CaseInsensitive);
}

QString pictureCounterText(int type, qint64 count)
{
    return QString::number(count) + QStringLiteral("  -  ") + QLatin1String(pictureTypes()[size_t(type)].extension) +
           QStringLiteral("   Files found");
}

// 32767 files give about 4275 twips; from about 33342 files on, the length stays at 4350.
double counterBarLength(qint64 count)
{
    // The box starts 15 twips left of the bar, so the bar's full width takes 15 more.
    return std::min(double(count) * kCounterTwipsPerFile, double(kCounterBarWidth + 15));
}

QString stripCountText(qint64 count, const QString &text)
{
    return QString::number(count) + text;
}

QString searchingFolderText(bool allTypes, int type, const QString &folder)
{
    const QString what = allTypes ? QStringLiteral("{ *.* } in  ")
                                  : QStringLiteral("{ *") + QLatin1String(pictureTypes()[size_t(type)].extension) +
                                        QStringLiteral(" } in  ");
    return QStringLiteral(" Searching for: ") + what + folder;
}

QString searchEndCaption(bool allTypes, double seconds, bool minimized)
{
    if (minimized)
        return QStringLiteral("P.S. Done");
    // The gap and unit spacing differ between the all-types and single-type captions; seconds show
    // two decimals, so 3.456 gives "3.46".
    const QString gap(allTypes ? 16 : 55, QLatin1Char(' '));
    const QString unit = allTypes ? QStringLiteral("  Sec's") : QStringLiteral("   Sec's");
    return QStringLiteral("Picture Search") + gap + QString::number(seconds, 'f', 2) + unit;
}

} // namespace orv
