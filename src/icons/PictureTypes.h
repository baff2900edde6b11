#pragma once

#include "platform/Colors.h"

#include <QString>
#include <array>

namespace orv {

// The six picture types the picture search finds, in the order of its lists
// and of an all-types search (k = 1 to 6 in the window, index k - 1 here).
inline constexpr int kPictureTypeCount = 6;

struct PictureType {
    const char *extension;   // ".bmp": the mask "*.bmp", matched in any letter case
    const char *engineEntry; // the entry of the search-type list
    const char *listButton;  // the caption of the button that shows its list
    int stripLeft;           // the results strip's left edge (twips) that shows its list
    BgrColor barColor;       // its counter bar's fill
};

const std::array<PictureType, kPictureTypeCount> &pictureTypes();

// Entry 0 of the search-type list: all six types at once.
QString allTypesEngineEntry();

// The "Analysis" button that shows the counter bars, and where the strip stands for them.
QString analysisButtonCaption();
inline constexpr int kAnalysisStripLeft = -23505;

// The type whose list the strip shows at that left edge; -1 for none (the
// counter bars, or anything else).
int pictureTypeAtStrip(int stripLeft);

// Whether a file or folder name matches a type's mask.
bool matchesPictureType(const QString &name, int type);

// "57  -  .bmp   Files found": the counter bar's text.
QString pictureCounterText(int type, qint64 count);

// The counter bar's filled length in twips. A list box once held at most
// 32767 entries, which filled 4275 twips; our lists have no such limit, so
// the bar stops at the full width of the 4335-twip bar (drawn from -15).
inline constexpr double kCounterTwipsPerFile = 0.1304666280099;
inline constexpr int kCounterBarWidth = 4335;
double counterBarLength(qint64 count);

// "57 - bmp's" or "120 - Files Total  - Analysis": the status strip's count.
QString stripCountText(qint64 count, const QString &text);

// What the status line says while a folder is walked.
QString searchingFolderText(bool allTypes, int type, const QString &folder);

// The window's caption when a search has ended: the seconds it took, or
// "P.S. Done" when the window is minimized.
QString searchEndCaption(bool allTypes, double seconds, bool minimized);

} // namespace orv
