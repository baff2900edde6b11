/*
 * Holds the button dropper's category table and its predefined size list, turns a size entry back
 * into numbers, and lists a category's pictures in a folder.
 */
#include "icons/ButtonDropperTables.h"

#include <QDir>

namespace orv {

// Entry 0 joins the patterns of all twelve other categories, so it matches every sample file.
// writeSampleButtonPictures uses it to detect any existing picture.
const std::array<ButtonCategory, 13> kButtonCategories{{
    {"All Category Buttons", "Back*.jpg;circ*.jpg;cube*.jpg;diag*.jpg;grad*.jpg;head*.jpg;misc*.jpg;spec*.jpg;"
                             "sphe*.jpg;star*.jpg;sund*.jpg;vsid*.jpg"},
    {"Backgrounds", "Back*.jpg"},
    {"Circle-ab Grads", "circ*.jpg"},
    {"Cube backgrounds", "cube*.jpg"},
    {"Diagonal Backgrounds", "diag*.jpg"},
    {"Gradients", "grad*.jpg"},
    {"Horz. Headerbars", "head*.jpg"},
    {"Misc.", "misc*.jpg"},
    {"Specs", "spec*.jpg"},
    {"Spheres", "sphe*.jpg"},
    {"Stardrops", "star*.jpg"},
    {"Sundrops", "sund*.jpg"},
    {"Vert. Sidebars", "vsid*.jpg"},
}};

namespace {

// The buttons of the top picture and of the bottom picture come in sizes
// that divide the pictures evenly in a few ways.
constexpr int kTopSides[] = {15, 27, 54, 68, 90, 135};
// The 8 widths by 9 heights give 72 bottom entries after the 36 top ones, 108 in all.
constexpr int kBottomWidths[] = {19, 33, 38, 44, 53, 66, 88, 132};
constexpr int kBottomHeights[] = {19, 34, 38, 43, 51, 60, 76, 101, 151};
constexpr int kPredefinedNumbersFrom = 6; // after "Top - " or "Bot - "

QString sizeEntry(const char *panel, int width, int height)
{
    return QLatin1String(panel) + QStringLiteral(" - ") + QString::number(width) + QLatin1Char('x') +
           QString::number(height);
}

} // namespace

// The width is the outer loop, so the top entries run 15x15, 15x27 and so on up to 135x135.
QStringList FillPredefinedSizes()
{
    QStringList entries;
    for (int width : kTopSides)
        for (int height : kTopSides)
            entries << sizeEntry("Top", width, height);
    for (int width : kBottomWidths)
        for (int height : kBottomHeights)
            entries << sizeEntry("Bot", width, height);
    return entries;
}

std::optional<QSize> predefinedSize(const QString &entry)
{
    // For "Top - 15x27" the slice is "15x27": cross is 2, the width 15 and the height 27. Text on
    // either side of the x that is not a whole number gives nothing.
    const QString numbers = entry.mid(kPredefinedNumbersFrom);
    const qsizetype cross = numbers.indexOf(QLatin1Char('x'));
    if (cross < 0)
        return std::nullopt;
    bool widthOk = false, heightOk = false;
    const int width = numbers.left(cross).toInt(&widthOk);
    const int height = numbers.mid(cross + 1).toInt(&heightOk);
    if (!widthOk || !heightOk)
        return std::nullopt;
    return QSize(width, height);
}

QStringList buttonPictureFiles(const QString &folder, const QString &pattern)
{
    QDir dir(folder);
    dir.setNameFilters(pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts));
    // Without QDir::CaseSensitive the patterns ignore case.
    dir.setFilter(QDir::Files);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    return dir.entryList();
}

} // namespace orv
