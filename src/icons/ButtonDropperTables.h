#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace orv {

// A category of the button dropper: its name in the list and the patterns
// (";" between them) of its picture files in the Buttons folder.
struct ButtonCategory {
    const char *name;
    const char *pattern;
};
extern const std::array<ButtonCategory, 13> kButtonCategories;

// The predefined sizes in list order: "Top - WxH" for the top picture's
// buttons, then "Bot - WxH" for the bottom picture's.
QStringList FillPredefinedSizes();
// The width and height of a predefined size's text: the number from its 7th
// character up to the first "x", and the number after it. Nothing when the
// text does not hold two such numbers.
std::optional<QSize> predefinedSize(const QString &entry);

// The picture files of folder that a category's patterns name, without regard
// to case, in name order.
QStringList buttonPictureFiles(const QString &folder, const QString &pattern);

} // namespace orv
