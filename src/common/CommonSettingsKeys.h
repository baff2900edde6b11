#pragma once

#include <QString>

// The settings that the shared shell services read, each named once with the
// default its readers pass. Paths that default into the program folder carry
// the part below the folder; the reader joins it with the folder.

namespace orv::commonkeys {

struct Key {
    const char *section;
    const char *name;
    const char *defaultValue;
};

// Sounds.
inline constexpr Key evtsnds{"CColors", "evtsnds", "1"};
inline constexpr Key funws{"CColors", "funws", "0"};
inline constexpr Key funwsrs{"CColors", "funwsrs", "0"};

// The splash: "1" full screen, any other value the normal size.
inline constexpr Key splash{"CColors", "splash", "0"};

// Busy cursors: the kind (1 animated, 0 static, other none) and the two files.
inline constexpr Key aniWw{"ANIM", "aniWw", "1"};
inline constexpr Key aniAWw{"ANIM", "aniAWw", "Anicon/FsHourglass.ani"};
inline constexpr Key aniCWw{"ANIM", "aniCWw", "Anicon/FsHourglass.cur"};
inline constexpr Key aniWb{"ANIM", "aniWb", "1"};
inline constexpr Key aniAWb{"ANIM", "aniAWb", "Anicon/Appstartsk.ani"};
inline constexpr Key aniCWb{"ANIM", "aniCWb", "Anicon/Appstartsk.cur"};
inline constexpr Key aniLp{"ANIM", "aniLp", "1"};
inline constexpr Key aniALp{"ANIM", "aniALp", "Anicon/Progres.ani"};
inline constexpr Key aniCLp{"ANIM", "aniCLp", "Anicon/Progres.cur"};

// Tool cursors of the zoom window's pictures: cursor resource numbers.
inline constexpr Key ERCur{"CCur", "ERCur", "311"};
inline constexpr Key PBCur{"CCur", "PBCur", "307"};

// Progress bar style: 16-colour palette indexes and a draw mode.
inline constexpr Key Pwcbc{"CColors", "Pwcbc", "15"};
inline constexpr Key Pwcfc{"CColors", "Pwcfc", "4"};
inline constexpr Key Pwcbrc{"CColors", "Pwcbrc", "6"};

// Grab handles: their size in pixels (4..10) and their system colour index (0..24).
inline constexpr Key sGrips{"CColors", "sGrips", "4"};
inline constexpr Key cGrips{"CColors", "cGrips", "2"};

// The main window's switches that the options window sets: the Exit entry on
// the menu bar, the Export and Import items, the template items of the File
// menu, the tip of the day at start, and whether the Preps menu offers the
// options window at all.
inline constexpr Key ECMmb{"CColors", "ECMmb", "0"};
inline constexpr Key Exprt{"CColors", "Exprt", "0"};
inline constexpr Key tmpM{"CColors", "tmpM", "1"};
inline constexpr Key sTips{"CColors", "sTips", "1"};
inline constexpr Key OUL{"LUO", "OUL", "0"};

// The customised popup items, a numbered section read by key "0", "1", ...
inline constexpr const char *CCRMs = "CCRMs";

// The help file.
inline constexpr Key dfHlpF{"CColors", "dfHlpF", "Help/index.html"};

// The stored text, or the key's default when the key is missing.
QString readText(const Key &key);
// The stored value read as a whole number; the default when the key is
// missing and 0 when the stored text is not a number, as a failed conversion
// left the value at 0 before.
int readNumber(const Key &key);
void writeText(const Key &key, const QString &value);
// Whether a stored Boolean reads as set: "True" in any case, or a number
// other than 0 (text that is no number reads as 0).
bool readsTrue(const QString &stored);
// A path setting; the default is taken below the program folder.
QString readPath(const Key &key);

} // namespace orv::commonkeys
