#include "platform/ui/ProgramFont.h"

#include <QApplication>
#include <QFont>

namespace orv {

namespace {

// The windows' twip layouts were made for "MS Sans Serif" 8 pt: at 96 dpi an
// average character of 5 to 6 px, "abcdefghijklmnopqrstuvwxyz" about 140 px,
// lines 13 px high. Measured at 96 dpi among the installed faces:
//   Liberation Sans 8 pt     average 6, a-z 140 px, line 12 px
//   Nimbus Sans 8 pt         average 6, a-z 140 px, line 16 px
//   URW Gothic 7.5 pt        average 6, a-z 141 px, line 13 px, capitals wide
//   DejaVu Sans 8 pt         average 6, a-z 161 px, line 13 px
//   DejaVu Sans 9 pt         average 6, a-z 176 px (the desktop's default here)
// Liberation Sans 8 pt keeps the widths and nearly the height, and its
// shapes are those of the Windows sans faces the texts were written for.
const char *const kProgramFontFamily = "Liberation Sans";
constexpr int kProgramFontPoints = 8;
const char *const kLayoutFontFamily = "MS Sans Serif";

} // namespace

void installProgramFont()
{
    QFont::insertSubstitution(QLatin1String(kLayoutFontFamily), QLatin1String(kProgramFontFamily));
    QApplication::setFont(QFont(QLatin1String(kProgramFontFamily), kProgramFontPoints));
}

} // namespace orv
