/*
 * Works out the catalogue's page geometry, the preview page size, the pairing of flip-book sheets,
 * the screen list's scroll pages and the working clock's hour. Each function takes plain numbers
 * and returns a small value struct, with no state kept between calls.
 */
#include "fonts/FontCatalogueLayout.h"

namespace orv {

CatalogueLayout layoutCatalogue(int fontCount, double printableHeight, double firstLineY)
{
    CatalogueLayout layout;
    layout.lines.reserve(fontCount);
    double y = firstLineY;
    for (int i = 0; i < fontCount; ++i) {
        // The test runs before the line is placed, so a line that lands exactly on printableHeight
        // - 200 stays on its page. For example, with a printable height of 15000, the next page
        // starts only when y passes 14800.
        if (y > printableHeight - kCatalogueBottomGap) {
            ++layout.pages;
            y = kCatalogueTopOfLaterPages;
        }
        layout.lines.append({layout.pages, y});
        y += kCatalogueLineStep;
    }
    return layout;
}

PreviewFit FitPreviewToPage(QSizeF printable)
{
    const double rh = kPreviewPageMost.height() / printable.height();
    const double rw = kPreviewPageMost.width() / printable.width();
    // The smaller ratio wins so that both sides fit. For example, a printable area of 11000 x
    // 15000 gives rh 0.141 and rw 0.155, so the preview is about 1551 x 2115 with factor 0.141.
    if (rh < rw)
        return {rh, QSizeF(printable.width() * rh, kPreviewPageMost.height())};
    return {rw, QSizeF(kPreviewPageMost.width(), printable.height() * rw)};
}

int PageParity(int n)
{
    return n % 2;
}

QList<FlipBookSheet> flipBookSheets(int pages)
{
    QList<FlipBookSheet> sheets;
    for (int front = 1; front <= pages; front += 2)
        sheets.append({front, front + 1 <= pages ? front + 1 : 0});
    return sheets;
}

int FontListScrollMax(int count)
{
    if (count <= kScreenRowsPerPage)
        return 0;
    // This is the last zero-based position. For example, 37 rows give (37 + 17) / 18 - 1 = 2, and
    // 19 rows give 1.
    return (count + kScreenRowsPerPage - 1) / kScreenRowsPerPage - 1;
}

ScreenRows screenPageRows(int count, int position, int maximum)
{
    if (maximum <= 0)
        return {0, kScreenRowsPerPage};
    if (position < maximum)
        return {kScreenRowsPerPage * position, kScreenRowsPerPage * position + kScreenRowsPerPage};
    // Earlier positions end one row into the next page, which makes 19 rows. The last position
    // ends at the final index instead.
    return {kScreenRowsPerPage * maximum, count - 1};
}

ClockTick clockTick(int step)
{
    // Steps 2 to 12 show hour step - 1. Any other step shows hour 0 and restarts at step 2, so
    // step 13 shows twelve o'clock.
    if (step >= 2 && step <= 12)
        return {step - 1, step + 1};
    return {0, 2};
}

} // namespace orv
