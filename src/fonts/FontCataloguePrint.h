#pragma once

#include "fonts/FontCatalogueLayout.h"
#include "platform/Colors.h"

#include <QDate>
#include <QStringList>
#include <functional>
#include <optional>

namespace orv {

class Canvas;
class Printer;

// What the catalogue passes need of the font viewer while they run.
class CatalogueHost {
  public:
    virtual ~CatalogueHost() = default;
    // Lets the window live (Cancel, the clock) before each font line.
    virtual void yieldToEvents() = 0;
    virtual bool PrintCancelled() const = 0;
    virtual void showStatus(const QString &text) = 0;
    virtual void showProgress(int page) = 0;
    // The window is closing: the count and the preview, which Cancel does
    // not stop, stop for this.
    virtual bool closing() const { return false; }
};

// The catalogue as the viewer prints it.
struct Catalogue {
    QStringList fonts;
    BgrColor color{0};
    bool rings = false;
    QString deviceName;
    QDate date = QDate::currentDate();
};

enum class PassEnd { Finished, Cancelled, Aborted };

// Page 1's header height measured in the printer's own fonts decides where
// the first line goes; the printable height decides the breaks.
CatalogueLayout catalogueLayout(Printer &printer, int fontCount);

// "N Available Printer Fonts For" and the printer line under it.
QString catalogueTitle(int fontCount);
QString cataloguePrinterLine(const Catalogue &catalogue);

// Each pass is one print document. Cancel seen after a yield stops it before
// anything more is printed; Abort in its error box kills the document.
PassEnd PrintFontPages(Printer &printer, const Catalogue &catalogue, const CatalogueLayout &layout,
                       CatalogueHost &host);
PassEnd PrintFlipBookFronts(Printer &printer, const Catalogue &catalogue, const CatalogueLayout &layout,
                            CatalogueHost &host);
PassEnd PrintFlipBookBacks(Printer &printer, const Catalogue &catalogue, const CatalogueLayout &layout,
                           CatalogueHost &host);

// The box that asks for the printed stack back between the two passes.
QString reorderMessageText();
// Both passes of a flip book: the fronts, the re-order message, the backs.
// A front pass that was cancelled or aborted leaves the whole flip book (an
// aborted job dropped the fronts). beforeBacks runs once the user is ready.
PassEnd PrintFlipBook(Printer &printer, const Catalogue &catalogue, const CatalogueLayout &layout, CatalogueHost &host,
                      const std::function<void()> &beforeBacks = {});

// The small preview page, in printer twips with fonts scaled by `scale`.
// The count lays the catalogue out unseen and returns its pages, or nothing
// when the error box was answered Abort; the preview shows the pages one
// after another and leaves the last in view.
std::optional<int> CountFontPages(Canvas &picScPort, double scale, const Catalogue &catalogue,
                                  const CatalogueLayout &layout, CatalogueHost &host);
void PreviewFontPages(Canvas &picScPort, double scale, const Catalogue &catalogue, const CatalogueLayout &layout,
                      CatalogueHost &host);

} // namespace orv
