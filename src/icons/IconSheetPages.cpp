/*
 * Works out how many printed pages a list of icons needs. The printer's area in dots is turned
 * into twips and cut into whole 480 × 660 cells, and the count is spread over them. The other
 * functions give the texts of the messages that report the result.
 */
#include "icons/IconSheetPages.h"

#include "platform/Units.h"

#include <cmath>

namespace orv {
namespace {

constexpr int kSheetCellWidth = 480;
constexpr int kSheetRowHeight = 660;

int dotsToTwips(int dots, int dpi)
{
    // A resolution of 0 or less gives 0 twips, so HowManyPages then returns nothing.
    return dpi > 0 ? int(std::lround(toTwips(Pixels(dots), dpi).value)) : 0;
}

QString sheetNumber(qint64 n)
{
    return QString::number(n);
}

} // namespace

QSize iconSheetArea(QSize dots, int dpiX, int dpiY)
{
    return {dotsToTwips(dots.width(), dpiX), dotsToTwips(dots.height(), dpiY)};
}

std::optional<IconSheetCount> HowManyPages(int count, QSize areaTwips)
{
    // Only whole cells count: an area of 8325 × 4050 twips holds 17 columns and 6 rows.
    const int columns = areaTwips.width() / kSheetCellWidth;
    const int rows = areaTwips.height() / kSheetRowHeight;
    if (count < 1 || columns < 1 || rows < 1)
        return std::nullopt;
    const qint64 perPage = qint64(columns) * rows;
    // Rounds up: 250 icons at 102 per page need 3 pages, with 102 on the first and 250 − 204 = 46
    // on the last. The product is kept in 64 bits.
    const qint64 pages = (count + perPage - 1) / perPage;
    // A single page holds exactly count icons, so perPage is clamped to count.
    const qint64 firstPage = std::min<qint64>(count, perPage);
    return IconSheetCount{int(pages), int(firstPage), int(count - (pages - 1) * perPage)};
}

QString iconSheetCountText(int count, const IconSheetCount &sheets, const QString &paper)
{
    const QString tail = QStringLiteral("change your PageSize in your printer \r\nsetup then rerun this evaluation.");
    // For one page the text states count as the icons per page and leaves out the last-page line.
    if (sheets.pages > 1)
        return QStringLiteral("Its going to take  ") + sheetNumber(sheets.pages) +
               QStringLiteral(" -  Page(s) to print.  \r\nWith ") + sheetNumber(sheets.perPage) +
               QStringLiteral(" icons per page. \r\nAnd ") + sheetNumber(sheets.onLastPage) +
               QStringLiteral(" Icons on the last page\r\nFor your selected PageSize. \r\n") + paper +
               QStringLiteral("\r\nIf this is not satifactory you should \r\n") + tail;
    return QStringLiteral("Its going to take  1 -  Page(s) to print.  \r\nWith ") + sheetNumber(count) +
           QStringLiteral(" icons per page. \r\nFor your selected PageSize. \r\n") + paper +
           QStringLiteral("\r\n If this is not satifactory you should \r\n") + tail;
}

QString iconSheetCountTitle()
{
    return QStringLiteral("  # of Pages and icons per Page");
}

QString iconSheetExplanationText()
{
    return QStringLiteral(
        "H.M.P.  =  How Many Pages \r\n it will take to print your icons \r\n at your current printer "
        "page size \r\n  \r\n Choose  No  -  Don't display this message again. \r\n  \r\n Choose  "
        "Yes  -  Keep displaying this message.");
}

QString iconSheetExplanationTitle()
{
    return QStringLiteral("H.M.P.  =  How Many Pages");
}

QString noIconsToCountText()
{
    return QStringLiteral("There are no Icons to calculate \r\n do an Icon search first . . . . .");
}

QString noIconsToCountTitle()
{
    return QStringLiteral("No Icons . . . . .");
}

} // namespace orv
