#pragma once

#include "paint/GradientSettings.h"
#include "projects/DesignFileKind.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace orv {

class ProfileFile;

// One design as a design file holds it: the end-label title and its format,
// the end-label gradient and the paths of the three pictures. The defaults
// are the designer's start state, which is also what a file without its
// section reads as.
struct DesignRecord {
    // The size choices in the order of their keys.
    static constexpr std::array<int, 6> kSizes{8, 9, 10, 11, 12, 14};

    QString title;
    QString fontName = QStringLiteral("Arial");
    std::array<bool, 4> alignment{false, true, false, false}; // 1 left, 2 center, 3 right
    bool transparent = true;
    bool opaque = false;
    std::array<bool, 6> sizes{false, false, false, false, false, true}; // as kSizes
    int bold = 0;                                                       // check box value
    int italic = 0;                                                     // check box value
    qint32 stripColor = 0xFFFFFF;
    qint32 textColor = 0;
    // What a file keeps of the gradient: all but GradientDefined.
    GradientSettings gradient{false, false, 7, 255, 255, 255, 0, 0, 0};
    std::array<QString, 3> picturePaths; // by DesignPicture
};

// The keys of a design file in the order every writer writes them.
inline constexpr std::array<const char *, 29> kDesignKeys{
    "crums0",   "crums1",   "crums2",   "crums3",   "crums4",   "crums5",   "crums6",   "crums7",
    "crums8",   "crums9",   "crums10",  "crums11",  "crums12",  "crums13",  "crums14",  "crums15",
    "crums16",  "crums17",  "crums17a", "crums17b", "crums17c", "crums17d", "crums17e", "crums17f",
    "crums17g", "crums17h", "crums18",  "crums19",  "crums20"};

// The key that holds a picture's path.
inline const char *pictureKey(DesignPicture picture)
{
    return kDesignKeys[26 + picture];
}

// Writes every key of the record into the kind's section, in key order.
// warningKind names the kind whose warning text crums0 gets (the file's own by default).
void writeDesignKeys(ProfileFile &file, DesignKind kind, const DesignRecord &record,
                     std::optional<DesignKind> warningKind = std::nullopt);

// A key whose text did not convert; the designer keeps that control as it is.
struct DesignKeyFailure {
    QString key;
    int errorNumber = 0;
};

struct DesignKeys {
    DesignRecord record;
    QList<DesignKeyFailure> failures; // in key order
    // The failure of that key; null when it converted.
    const DesignKeyFailure *failureOf(const char *key) const;
};

// Reads every key but the first from the kind's section; a missing key gives
// its default, a text that does not convert is listed as a failure.
DesignKeys readDesignKeys(const ProfileFile &file, DesignKind kind);

} // namespace orv
