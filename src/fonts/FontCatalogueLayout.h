#pragma once

#include <QList>
#include <QSizeF>

namespace orv {

// Where the catalogue's font lines fall, in printer twips: the count, the
// preview and every print pass take each line's page from here, so the pages
// counted are the pages printed.
struct CatalogueLine {
    int page = 1;
    double y = 0;
};

struct CatalogueLayout {
    QList<CatalogueLine> lines; // one a font, in list order
    int pages = 1;              // an empty list still makes page 1
};

inline constexpr double kCatalogueLineStep = 280;
inline constexpr double kCatalogueTopOfLaterPages = 100;
inline constexpr double kCatalogueBottomGap = 200;

// Lines run 280 twips apart from firstLineY (below page 1's header); a line
// whose y passes printableHeight - 200 starts the next page at y 100.
CatalogueLayout layoutCatalogue(int fontCount, double printableHeight, double firstLineY);

// n mod 2: 1 for an odd page, 0 for an even one.
int PageParity(int n);

// The sheets of a flip book of `pages` pages: the page each sheet's front and
// back carries, 0 for a blank back.
struct FlipBookSheet {
    int front = 1;
    int back = 0;
};
QList<FlipBookSheet> flipBookSheets(int pages);

// The small preview page takes the printable area's proportions within
// 1710 x 2115 twips; every font on it is `factor` times its size on paper.
struct PreviewFit {
    double factor = 1;
    QSizeF size; // twips
};
inline constexpr QSizeF kPreviewPageMost{1710, 2115};
PreviewFit FitPreviewToPage(QSizeF printable);

// The screen list pages by 18 rows and shows 19 (the last row of one page is
// the first of the next).
inline constexpr int kScreenRowsPerPage = 18;
int FontListScrollMax(int count);
struct ScreenRows {
    int first = 0;
    int last = -1; // inclusive; an index past the list is an empty row
};
ScreenRows screenPageRows(int count, int position, int maximum);

// The working clock: the hour (0 = twelve o'clock) a tick at `step` shows,
// and the step the next tick takes.
struct ClockTick {
    int hour = 0;
    int nextStep = 2;
};
ClockTick clockTick(int step);

} // namespace orv
