#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace orv {

// The character map lists and prints the codes 33 to 255 of a family.
inline constexpr int kFirstMapCode = 33;
inline constexpr int kLastMapCode = 255;

// The character of a code as the old program's code page has it: codes 128 to
// 159 are Windows-1252's (its five undefined codes keep their own code points).
QString characterOfCode(int code);

// "<family>  Chr(<code>)": the status strip's text for a character.
QString characterStatusText(const QString &family, int code);

// The character list's column count for a character size: 17 columns at 8
// points, one less per two points, and 9 from 24 points up. An odd size (only
// a dragged scroll box gives one) keeps the count in force.
int characterListColumns(int size, int current);

// Whether the print tube already holds the family (case-insensitive, as the
// list's exact search compares).
bool tubeHolds(const QStringList &tube, const QString &family);

// What the layout of a printed map needs to know of the page and the family,
// in twips of the printable area.
struct MapPageMeasures {
    double width = 0; // scale width, height and left of the printer
    double height = 0;
    double left = 0;
    double lineHeight = 0;                            // of the family at 12 points
    std::function<double(const QString &)> mapWidth;  // a text in the family at 12 points
    std::function<double(const QString &)> codeWidth; // a text in Arial 10
};

// One code of a printed map and what comes before it.
struct MapCell {
    int code = 0;
    int page = 1;
    bool newColumn = false; // a column rule at x - 50 comes first
    bool newPage = false;   // then a page break
    double x = 0;
    double rowTop = 0;
    double characterX = 0;
    double ruleY = 0; // the row rule under it, whose rounding is the next row's top
};

inline constexpr double kMapFirstRowTop = 500;
inline constexpr double kMapFirstColumnX = 50;
inline constexpr double kMapColumnPitch = 1250;
inline constexpr double kMapBoxTop = 425;

// The cells of codes 33 to 255 in order. A page too narrow for even its first
// column still takes that column: only a column right of the first moves to
// a new page, so no page is ever left without output.
QList<MapCell> characterMapLayout(const MapPageMeasures &page);

// The header's x: the page's middle (rounded half to even) less 20 and half the header.
double mapHeaderX(double pageWidth, double headerWidth);
// The first page's header stands 20 twips lower than the later pages' ones.
inline double mapHeaderY(int page)
{
    return page == 1 ? 20 : 0;
}
QString mapHeaderText(const QString &family);

} // namespace orv
