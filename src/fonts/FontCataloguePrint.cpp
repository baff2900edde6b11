/*
 * Draws the font catalogue on the printer, either as one-sided pages or as a two-pass flip book,
 * and on the small preview canvas, both to count the pages and to show them. CataloguePage draws
 * the header, the page number and each font line at the y and page that a CatalogueLayout gives,
 * so every path breaks pages at the same places. Each drawing call runs through catalogueStep, and
 * an Abort answer throws CatalogueAbort, which the pass or preview catches and turns into its
 * result. The print passes yield and test Cancel before each line, while the count and the preview
 * test closing instead.
 */
#include "fonts/FontCataloguePrint.h"

#include "common/ErrorBoxStep.h"
#include "fonts/BinderRings.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/Printer.h"
#include "platform/VbRuntime.h"

#include <QDateTime>
#include <cmath>
#include <functional>

namespace orv {
namespace {

const QString kCatalogueArial = QStringLiteral("Arial");
constexpr double kCatalogueHeaderTop = 500;
constexpr double kCatalogueNameX = 1400;
constexpr double kCatalogueFaceX = 4000;
// The count draws in this fixed ink rather than in the catalogue's colour.
constexpr BgrColor kCountInk{0xFFFFFF};

QFont catalogueFont(const QString &family, double points, bool bold = false)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(false);
    return font;
}

// A tag thrown only by catalogueStep. It unwinds from inside the nested lambdas to the catch of
// the enclosing pass.
struct CatalogueAbort {};

// Every step runs under the Abort/Retry/Ignore box; Abort drops the printer's
// document (when there is one) and leaves the pass.
void catalogueStep(Printer *printer, const std::function<void()> &step)
{
    // The count and the preview pass a null printer, so there Abort only leaves the pass.
    if (runStepUnderErrorBox(step, askErrorBox) == StepOutcome::Aborted) {
        if (printer)
            printer->killDoc();
        throw CatalogueAbort{};
    }
}

// One page of the catalogue on the printer or the preview page: positions in
// printer twips, font sizes multiplied by scale.
struct CataloguePage {
    Canvas &canvas;
    double scale;
    BgrColor ink;

    void header(const Catalogue &catalogue) const
    {
        const double half = std::round(canvas.scaleWidth() / 2);
        canvas.setForeColor(ink);
        canvas.setFont(catalogueFont(kCatalogueArial, 14 * scale, true));
        canvas.setCurrentX(0);
        canvas.setCurrentY(0);
        canvas.print(QString());
        canvas.setCurrentY(kCatalogueHeaderTop);
        for (const QString &line : {catalogueTitle(int(catalogue.fonts.size())), cataloguePrinterLine(catalogue)}) {
            canvas.setCurrentX(half - (canvas.textWidth(line) / 2 + 20));
            canvas.print(line);
        }
    }

    void pageNumber(int n, bool back) const
    {
        const QString text = QStringLiteral("Page %1").arg(n);
        canvas.setFont(catalogueFont(kCatalogueArial, 10 * scale));
        canvas.setForeColor(ink);
        // A back page puts its number at the left edge. A front page ends its number 300 twips
        // short of the right edge.
        canvas.setCurrentX(back ? 0 : canvas.scaleWidth() - (canvas.textWidth(text) + 300));
        canvas.setCurrentY(canvas.scaleHeight() - (canvas.textHeight(text) + 50));
        canvas.print(text);
        // The position goes back to the origin so that the next drawing does not start from the
        // bottom corner.
        canvas.setCurrentX(0);
        canvas.setCurrentY(0);
    }

    void fontLine(const QString &name, double y) const
    {
        canvas.setForeColor(ink);
        canvas.setFont(catalogueFont(kCatalogueArial, 10 * scale));
        canvas.setCurrentX(kCatalogueNameX);
        canvas.setCurrentY(y);
        canvas.print(name);
        // The name is printed twice: in Arial at x 1400 as a label, and in its own family at x
        // 4000 as the sample.
        canvas.setFont(catalogueFont(name, 10 * scale));
        canvas.setCurrentX(kCatalogueFaceX);
        canvas.setCurrentY(y);
        canvas.print(name);
    }
};

QString printingStatus(int n)
{
    return QStringLiteral("Printing page %1").arg(n);
}

// A front page: the rings first, then the page number, in the text colour
// (the rings leave the printer's ink black).
void beginPrintedFront(Printer &printer, const Catalogue &catalogue, const CataloguePage &page, int n)
{
    catalogueStep(&printer, [&] {
        if (catalogue.rings)
            DrawPrinterRings(printer);
    });
    catalogueStep(&printer, [&] { page.pageNumber(n, false); });
    // Only page 1 carries the header. catalogueLayout leaves room below it for the first font
    // line.
    if (n == 1)
        catalogueStep(&printer, [&] { page.header(catalogue); });
}

// Runs a pass's font lines: a yield and a Cancel test before each, then the
// pass's own step for it. Ends the document unless the pass was left.
PassEnd runPass(Printer &printer, CatalogueHost &host, const Catalogue &catalogue, const CatalogueLayout &layout,
                const std::function<void()> &begin, const std::function<void(int index)> &line,
                const std::function<void()> &close = {})
{
    // The family in use before the pass is put back at the end. An aborted pass returns before
    // that restore runs.
    const QString fontBefore = printer.canvas().font().family();
    PassEnd end = PassEnd::Finished;
    try {
        host.yieldToEvents();
        // A Cancel seen before begin prints nothing, but the document is still ended below.
        if (host.PrintCancelled()) {
            end = PassEnd::Cancelled;
        } else {
            begin();
            // The loop is bounded by both sizes, so a layout made for fewer fonts stops the pass
            // early.
            for (int i = 0; i < catalogue.fonts.size() && i < layout.lines.size(); ++i) {
                host.yieldToEvents();
                if (host.PrintCancelled()) {
                    end = PassEnd::Cancelled;
                    break;
                }
                line(i);
            }
            // close runs only when every line was reached without a Cancel.
            if (end == PassEnd::Finished && close)
                close();
        }
        // Ending the document also runs under the error box. Abort there kills the document and
        // the pass returns Aborted.
        printer.endDocThrough([&](const std::function<void()> &end) {
            catalogueStep(&printer, end);
            return true;
        });
    } catch (const CatalogueAbort &) {
        return PassEnd::Aborted;
    }
    host.showStatus(QString());
    QFont font = printer.canvas().font();
    font.setFamily(fontBefore);
    printer.canvas().setFont(font);
    return end;
}

} // namespace

QString catalogueTitle(int fontCount)
{
    return QStringLiteral("%1 Available Printer Fonts For").arg(fontCount);
}

QString cataloguePrinterLine(const Catalogue &catalogue)
{
    return catalogue.deviceName + QStringLiteral("  ***  ") +
           vb::Format(QDateTime(catalogue.date, QTime(0, 0)), QStringLiteral("Long Date"));
}

CatalogueLayout catalogueLayout(Printer &printer, int fontCount)
{
    // The header's line height is measured in 14-point bold Arial on the printer itself, and the
    // font is restored afterwards.
    Canvas &canvas = printer.canvas();
    const QFont before = canvas.font();
    canvas.setFont(catalogueFont(kCatalogueArial, 14, true));
    const double headerLine = canvas.textHeight(QStringLiteral("Ag"));
    canvas.setFont(before);
    // The first line sits below the header top, two header lines and one line step. For example, a
    // header line of 330 gives 500 + 660 + 280 = 1440.
    const double firstLineY = kCatalogueHeaderTop + 2 * headerLine + kCatalogueLineStep;
    return layoutCatalogue(fontCount, printer.printableHeight(), firstLineY);
}

namespace {

// The one-sided pass, or the front pass of a flip book, which prints only the
// odd pages, each on the next sheet.
PassEnd printFrontPages(Printer &printer, const Catalogue &catalogue, const CatalogueLayout &layout,
                        CatalogueHost &host, bool oddPagesOnly)
{
    // The scale is 1 because the printer draws at true size.
    const CataloguePage page{printer.canvas(), 1, catalogue.color};
    int n = 1;
    const auto showPage = [&] {
        host.showStatus(printingStatus(n));
        host.showProgress(n);
    };
    const auto begin = [&] {
        beginPrintedFront(printer, catalogue, page, 1);
        showPage();
    };
    const auto line = [&](int i) {
        const CatalogueLine &at = layout.lines[i];
        // In the front pass, lines on even pages are skipped. The page change below then sees only
        // odd pages, so page 3 goes onto the sheet after page 1.
        if (oddPagesOnly && PageParity(at.page) == 0)
            return;
        if (at.page != n) {
            n = at.page;
            // A new sheet is taken before its rings, number and any header are drawn.
            catalogueStep(&printer, [&] { printer.newPage(); });
            beginPrintedFront(printer, catalogue, page, n);
            showPage();
        }
        catalogueStep(&printer, [&] { page.fontLine(catalogue.fonts[i], at.y); });
    };
    return runPass(printer, host, catalogue, layout, begin, line);
}

} // namespace

PassEnd PrintFontPages(Printer &printer, const Catalogue &catalogue, const CatalogueLayout &layout, CatalogueHost &host)
{
    return printFrontPages(printer, catalogue, layout, host, false);
}

PassEnd PrintFlipBookFronts(Printer &printer, const Catalogue &catalogue, const CatalogueLayout &layout,
                            CatalogueHost &host)
{
    return printFrontPages(printer, catalogue, layout, host, true);
}

PassEnd PrintFlipBookBacks(Printer &printer, const Catalogue &catalogue, const CatalogueLayout &layout,
                           CatalogueHost &host)
{
    const CataloguePage page{printer.canvas(), 1, catalogue.color};
    int n = 1;
    const auto begin = [&] {
        host.showStatus(printingStatus(1));
        host.showProgress(1);
    };
    const auto line = [&](int i) {
        const CatalogueLine &at = layout.lines[i];
        // In the back pass, each odd page's arrival takes the next sheet, and the following even
        // page's number goes onto that sheet. For four pages, page 2 uses the document's first
        // sheet and page 3 opens the sheet for page 4.
        if (at.page != n) {
            n = at.page;
            if (PageParity(n) == 1)
                catalogueStep(&printer, [&] { printer.newPage(); });
            else
                catalogueStep(&printer, [&] { page.pageNumber(n, true); });
        }
        // Odd pages were printed in the front pass, so their lines are skipped here.
        if (PageParity(n) == 1)
            return;
        host.showStatus(printingStatus(n));
        host.showProgress(n);
        catalogueStep(&printer, [&] { page.fontLine(catalogue.fonts[i], at.y); });
    };
    // An odd count leaves the last front without a back: an empty line makes
    // the sheet begun for it leave the printer blank.
    const auto close = [&] {
        // For example, with 5 pages the arrival of page 5 opened a third sheet, and only this
        // empty print goes onto it.
        if (PageParity(layout.pages) == 1)
            catalogueStep(&printer, [&] {
                printer.canvas().setCurrentX(0);
                printer.canvas().setCurrentY(0);
                printer.canvas().print(QString());
            });
    };
    return runPass(printer, host, catalogue, layout, begin, line, close);
}

QString reorderMessageText()
{
    return QStringList{
        QStringLiteral("Please take your pages now and put them back in the printer. "),
        QStringLiteral("  "),
        QStringLiteral("If your paper feeds into the bottom of the printer "),
        QStringLiteral("this is normally with the printed side up "),
        QStringLiteral("and in order from page 1 on top. "),
        QStringLiteral("  "),
        QStringLiteral("If your paper feeds down into the top of the printer "),
        QStringLiteral("this is normally with the printed side down "),
        QStringLiteral("and in order from page 1 on bottom "),
        QStringLiteral("  "),
        QStringLiteral("Click OK when ready.........."),
    }
        .join(QStringLiteral("\r\n"));
}

PassEnd PrintFlipBook(Printer &printer, const Catalogue &catalogue, const CatalogueLayout &layout, CatalogueHost &host,
                      const std::function<void()> &beforeBacks)
{
    const PassEnd fronts = PrintFlipBookFronts(printer, catalogue, layout, host);
    // A Cancel pressed after the last front line also skips the message box and the backs.
    if (fronts != PassEnd::Finished || host.PrintCancelled())
        return fronts;
    // The box is system-modal, so the back pass starts only after it is dismissed with OK.
    platform::dialogs().msgBox(reorderMessageText(), vbOKOnly + vbInformation + vbSystemModal,
                               QStringLiteral("ReOrder and Turn pages"));
    if (beforeBacks)
        beforeBacks();
    return PrintFlipBookBacks(printer, catalogue, layout, host);
}

std::optional<int> CountFontPages(Canvas &picScPort, double scale, const Catalogue &catalogue,
                                  const CatalogueLayout &layout, CatalogueHost &host)
{
    const CataloguePage page{picScPort, scale, kCountInk};
    try {
        host.yieldToEvents();
        // No printer is passed, so Abort in the count only returns nothing.
        catalogueStep(nullptr, [&] {
            if (catalogue.rings)
                DrawPreviewRings(picScPort, kCountInk);
            page.pageNumber(1, false);
            page.header(catalogue);
        });
        int n = 1;
        for (int i = 0; i < catalogue.fonts.size() && i < layout.lines.size(); ++i) {
            host.yieldToEvents();
            // Cancel does not stop the count; only the window closing does.
            if (host.closing())
                return std::nullopt;
            const CatalogueLine &at = layout.lines[i];
            if (at.page != n) {
                n = at.page;
                catalogueStep(nullptr, [&] {
                    // The canvas is cleared before each new page is drawn.
                    picScPort.cls();
                    if (catalogue.rings)
                        DrawPreviewRings(picScPort, kCountInk);
                    page.pageNumber(n, false);
                });
            }
            catalogueStep(nullptr, [&] { page.fontLine(catalogue.fonts[i], at.y); });
        }
    } catch (const CatalogueAbort &) {
        return std::nullopt;
    }
    // The page count comes from the layout, so an empty font list still counts 1.
    return layout.pages;
}

void PreviewFontPages(Canvas &picScPort, double scale, const Catalogue &catalogue, const CatalogueLayout &layout,
                      CatalogueHost &host)
{
    // The preview draws in the catalogue's colour, with the rings in black.
    const CataloguePage page{picScPort, scale, catalogue.color};
    const auto beginPage = [&](int n) {
        catalogueStep(nullptr, [&] {
            picScPort.cls();
            if (catalogue.rings)
                DrawPreviewRings(picScPort, BgrColor(0));
            page.pageNumber(n, false);
            if (n == 1)
                page.header(catalogue);
        });
        host.showStatus(QStringLiteral("Page  -  %1").arg(n));
        host.showProgress(n);
    };
    try {
        host.yieldToEvents();
        beginPage(1);
        int n = 1;
        for (int i = 0; i < catalogue.fonts.size() && i < layout.lines.size(); ++i) {
            host.yieldToEvents();
            if (host.closing())
                return;
            const CatalogueLine &at = layout.lines[i];
            // Each change of page clears the canvas, so only the last page stays in view.
            if (at.page != n)
                beginPage(n = at.page);
            catalogueStep(nullptr, [&] { page.fontLine(catalogue.fonts[i], at.y); });
        }
    } catch (const CatalogueAbort &) {
    }
}

} // namespace orv
