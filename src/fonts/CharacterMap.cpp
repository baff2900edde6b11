/*
 * Helpers behind the character map: the text shown for a code, the character list's column count,
 * a case-insensitive tube lookup and the placement of every printed code. characterMapLayout walks
 * the codes in order. It moves down a column, then to the next column on the right, then to a new
 * page, and the printing side draws what each MapCell records.
 */
#include "fonts/CharacterMap.h"

#include "platform/TextFileEncoding.h"
#include "platform/VbRuntime.h"

namespace orv {

QString characterOfCode(int code)
{
    return QString(codePageCharacter(uchar(code)));
}

QString characterStatusText(const QString &family, int code)
{
    return family + QStringLiteral("  Chr(") + QString::number(code) + QLatin1Char(')');
}

int characterListColumns(int size, int current)
{
    if (size % 2 != 0)
        return current;
    // Even sizes use the formula: size 12 gives 17 - 2 = 15 columns and size 22 gives 10. Below 8
    // points the count keeps growing, so size 6 gives 18.
    return size >= 24 ? 9 : 17 - (size - 8) / 2;
}

bool tubeHolds(const QStringList &tube, const QString &family)
{
    return tube.contains(family, Qt::CaseInsensitive);
}

QList<MapCell> characterMapLayout(const MapPageMeasures &page)
{
    // The 500-twip margin keeps rows and columns clear of the bottom and right edges. Both limits
    // are rounded to whole twips.
    const double bottomLimit = vb::CLng(page.height - 500);
    const double rightLimit = vb::CLng(page.width - 500);
    QList<MapCell> cells;
    cells.reserve(kLastMapCode - kFirstMapCode + 1);
    double x = kMapFirstColumnX;
    double rowTop = kMapFirstRowTop;
    int pageNumber = 1;
    for (int code = kFirstMapCode; code <= kLastMapCode; ++code) {
        MapCell cell;
        cell.code = code;
        const QString digits = QString::number(code);
        // A row that would start below the limit goes to the top of the next column, 1250 twips to
        // the right.
        if (rowTop > bottomLimit) {
            cell.newColumn = true;
            x += kMapColumnPitch;
            rowTop = kMapFirstRowTop;
        }
        // A column needs the room of the code's digits plus eight spaces, measured in the family's
        // own 12-point font.
        if (x > kMapFirstColumnX && x + page.mapWidth(digits + QString(8, QLatin1Char(' '))) > rightLimit) {
            cell.newPage = true;
            ++pageNumber;
            x = kMapFirstColumnX;
            rowTop = kMapFirstRowTop;
        }
        cell.page = pageNumber;
        cell.x = x;
        cell.rowTop = rowTop;
        // The character starts after the code and four spaces measured in the code's font. The
        // rule lies 85 twips plus one line below the row top: with rowTop 500 and lineHeight 276,
        // ruleY is 861, and the next row starts at 861.
        cell.characterX = x + vb::CLng(page.codeWidth(digits + QStringLiteral("    ")));
        cell.ruleY = rowTop + 10 + page.lineHeight + 75;
        rowTop = vb::CLng(cell.ruleY);
        cells << cell;
    }
    return cells;
}

double mapHeaderX(double pageWidth, double headerWidth)
{
    return vb::CLng(pageWidth / 2) - (20 + headerWidth / 2);
}

QString mapHeaderText(const QString &family)
{
    return QStringLiteral("Charecter Map For Font Name  -  ") + family;
}

} // namespace orv
