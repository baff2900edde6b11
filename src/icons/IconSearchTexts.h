#pragma once

#include <QString>

namespace orv {

// The search limit's range and step.
inline constexpr int kIconLimitMinimum = 100;
inline constexpr int kIconLimitMaximum = 32000;
inline constexpr int kIconLimitStep = 100;

// The limit a stored or shown text stands for: its number, or the largest
// limit when that lies outside the range.
int iconSearchLimitFrom(const QString &text);

// "Icon Search           Specified Search Limit 32,000".
QString iconSearchCaption(const QString &limitText);

// "------ 12   ¤   Icons Found ------", the count of paths found.
QString iconsFoundText(long count);
// The count shown before a search and at its start.
QString iconsFoundReadyText();
QString iconsFoundStartText();

// What the disk searches say at their end of the matching files they found
// but could not list: names an icon list cannot carry, or paths that cannot be
// written so that they open the file again.
QString unlistedFoundText(qint64 count);

// The question at the search limit, with the limit as shown.
QString searchLimitText(const QString &limitText);
QString searchLimitTitle();

// The warning before the hidden file types are offered.
QString hiddenTypesText();
QString hiddenTypesTitle();

// The prompt for the base name of the numbered list files.
QString baseNamePromptText();
QString baseNamePromptTitle();

// The message that says which characters a base name cannot hold.
QString invalidNameText();
QString invalidNameTitle();

// The prompt for a new base name after a numbered list could not be written.
QString incorrectNameText(int errorNumber, const QString &description, const QString &base);
QString incorrectNameTitle();

} // namespace orv
