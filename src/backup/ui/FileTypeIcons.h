#pragma once

#include <QPixmap>
#include <QString>

namespace orv {

// The icon number of one of this program's own file types (".ovp" 80 ...),
// matched with its letter case; 0 for any other extension.
int ownFileTypeIconNumber(const QString &extension);

// Our own picture for one of those icon numbers: a page with the type's
// extension, 32 × 32.
QPixmap ownFileTypeIcon(int iconNumber);

// Draws the icon of the file type of extension (with or without its ".")
// into picture, 32 × 32: our own types give their icon number, and picture
// is left for the caller to fill from it; other types get the desktop
// theme's icon for their kind of content and give -1; 0 when there is no
// extension or no icon for it.
int DrawFileTypeIcon(const QString &extension, QPixmap &picture);

} // namespace orv
