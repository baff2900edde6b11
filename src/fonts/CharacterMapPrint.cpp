/*
 * Prints character maps of one family or a whole tube on the shared printer. printCharacterMaps
 * sets the orientation and builds one MapDocument per family. Each document draws its header and
 * box, takes the cell positions from characterMapLayout and prints them, breaking pages where a
 * cell says so. Every printer statement goes through a PrintStepRunner, and a PrintAborted coming
 * out of a document ends the whole run. The canvas font noted at the start is put back on every
 * way out. MapPrintCancel is set by a Cancel press while host.processEvents runs.
 */
#include "fonts/CharacterMapPrint.h"

#include "common/CursorHandOver.h"
#include "common/EventSounds.h"
#include "fonts/CharacterMap.h"
#include "fonts/PercentBar.h"
#include "platform/Canvas.h"
#include "platform/Platform.h"
#include "platform/Printer.h"
#include "platform/VbRuntime.h"
#include "printing/PrintStepRunner.h"

#include <QFont>

namespace orv {

int MapPrintAll = 0;
int MapPrintCancel = 0;

void EndPrintDoc(int flag)
{
    if (flag == 0)
        platform::printer().endDoc();
    else if (flag == -1)
        platform::printer().killDoc();
}

namespace {

// The progress maximum equals the last code, so the bar is full as code 255 prints. The values 5
// and 15 mark the header and the box.
constexpr double kMapProgressMaximum = 255;

// Each map font is set plain, so no weight or slant carries over between the family and Arial.
QFont mapFont(const QString &family, double points)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(false);
    font.setItalic(false);
    return font;
}

// One family's document on the printer, statement by statement under the error box.
class MapDocument {
  public:
    MapDocument(const QString &family, CharacterMapPrintHost &host, int count, int number)
        : family_(family), host_(host), out_(platform::printer().canvas()), count_(count), number_(number)
    {
    }

    // box() must run before layout(): it records the scale width, height and left that the layout
    // and every rule read.
    void print()
    {
        status(1);
        progress(5);
        header(1);
        box();
        progress(15);
        const QList<MapCell> cells = layout();
        for (const MapCell &cell : cells) {
            progress(cell.code);
            if (cell.newColumn)
                run([&] { out_.line(QPointF(cell.x - 50, kMapBoxTop), QPointF(cell.x - 50, height_ - 20), black()); });
            if (cell.newPage)
                pageBreak(cell.page);
            printCell(cell);
        }
    }

  private:
    // Each printer call is its own step under the runner, so the error box deals with one call at
    // a time. An abort leaves print() as an exception.
    void run(const std::function<void()> &statement) { runner_.run(statement); }
    static BgrColor black() { return BgrColor(0); }

    void progress(double value)
    {
        Canvas &strip = host_.progressStrip();
        // A count of 0 marks a single family and gets one bar. Otherwise the second bar also shows
        // which of count_ maps this is.
        if (count_ == 0)
            DrawPercentBar(strip, value, kMapProgressMaximum, 1);
        else
            DrawPercentBar(strip, value, kMapProgressMaximum, 2, count_, number_);
    }

    void status(int page)
    {
        host_.showPageStatus(QStringLiteral("Page - ") + QString::number(page) + QStringLiteral(" of Font - ") +
                             family_);
    }

    void header(int page)
    {
        // The scale goes to twips before anything is measured, so the header's x and every later
        // position are in twips.
        run([&] { platform::printer().setScaleMode(ScaleMode::Twips); });
        run([&] { out_.setForeColor(black()); });
        run([&] { out_.setFont(mapFont(QStringLiteral("Arial"), 10)); });
        run([&] { out_.print(QStringLiteral(" ")); });
        const QString text = mapHeaderText(family_);
        run([&] { out_.setCurrentX(mapHeaderX(out_.scaleWidth(), out_.textWidth(text))); });
        run([&] { out_.setCurrentY(mapHeaderY(page)); });
        run([&] { out_.print(text); });
    }

    void box()
    {
        run([&] { out_.setForeColor(black()); });
        run([&] { out_.setFont(mapFont(family_, 12)); });
        // The scale is read again after each page's font is set. width_, height_ and left_ feed
        // the box, the layout and every rule.
        run([&] {
            width_ = out_.scaleWidth();
            height_ = out_.scaleHeight();
            left_ = out_.scaleLeft();
        });
        run([&] {
            out_.line(QPointF(left_, kMapBoxTop), QPointF(width_ - 20, height_ - 20), black(), LineShape::Box);
        });
    }

    QList<MapCell> layout()
    {
        MapPageMeasures page;
        page.width = width_;
        page.height = height_;
        page.left = left_;
        const QFont family = mapFont(family_, 12);
        const QFont arial = mapFont(QStringLiteral("Arial"), 12);
        // The line height is measured in the family at 12 points, which box() left on the canvas.
        page.lineHeight = out_.textHeight(QStringLiteral("A"));
        page.mapWidth = [this, family](const QString &text) { return widthIn(family, text); };
        page.codeWidth = [this, arial](const QString &text) { return widthIn(arial, text); };
        return characterMapLayout(page);
    }

    // The canvas font is swapped in and back out, so measuring leaves the canvas as it was. This
    // runs outside the runner because it only measures.
    double widthIn(const QFont &font, const QString &text)
    {
        const QFont kept = out_.font();
        out_.setFont(font);
        const double w = out_.textWidth(text);
        out_.setFont(kept);
        return w;
    }

    // The status shows the new page number before the printer starts that page. The page then gets
    // its own header and box, and the box re-reads the scale.
    void pageBreak(int page)
    {
        status(page);
        run([&] { platform::printer().newPage(); });
        header(page);
        box();
    }

    void printCell(const MapCell &cell)
    {
        // The code and the character share one y, 10 twips below the row top. The rule under them
        // spans the box at ruleY.
        const double y = cell.rowTop + 10;
        run([&] { out_.setFont(mapFont(QStringLiteral("Arial"), 12)); });
        run([&] {
            out_.setCurrentX(cell.x);
            out_.setCurrentY(y);
        });
        run([&] { out_.print(QString::number(cell.code) + QStringLiteral("    ")); });
        run([&] { out_.setFont(mapFont(family_, 12)); });
        run([&] {
            out_.setCurrentX(cell.characterX);
            out_.setCurrentY(y);
        });
        run([&] { out_.print(characterOfCode(cell.code)); });
        run([&] { out_.line(QPointF(left_, cell.ruleY), QPointF(width_ - 20, cell.ruleY), black()); });
    }

    QString family_;
    CharacterMapPrintHost &host_;
    Canvas &out_;
    int count_;
    int number_;
    double width_ = 0;
    double height_ = 0;
    double left_ = 0;
    PrintStepRunner runner_{PrintStepRunner::ErrorBox::Short};
};

// The pages printed so far are sent out. If ending raises a VB error, the document is killed
// instead, so the printer is not left with an open document.
void endAfterAbort()
{
    try {
        EndPrintDoc(0);
    } catch (const vb::VbError &) {
        platform::printer().killDoc();
    }
}

} // namespace

void printCharacterMaps(const QStringList &families, int orientation, bool tube, CharacterMapPrintHost &host)
{
    MapPrintCancel = 0;
    SetBusyCursor();
    PlayEventSound(QStringLiteral("Print"), 0);
    Printer &printer = platform::printer();
    Canvas &out = printer.canvas();
    const QFont noted = out.font();
    // A count of 0 tells each document to use the one-bar strip.
    const int count = tube ? int(families.size()) : 0;
    try {
        // The orientation change is a guarded step of its own. An abort here skips every family
        // and lands in the outer catch.
        PrintStepRunner(PrintStepRunner::ErrorBox::Short).run([&] {
            printer.setOrientation(orientation == 1 ? kLandscape : kPortrait);
        });
        for (int k = 0; k < families.size(); ++k) {
            if (tube)
                PlayEventSound(QStringLiteral("Print"), 0);
            // An empty name prints the family the canvas held when the run began.
            const QString family = families[k].isEmpty() ? noted.family() : families[k];
            try {
                MapDocument(family, host, count, k + 1).print();
            } catch (const PrintAborted &) {
                out.setFont(noted);
                endAfterAbort();
                throw;
            }
            if (!tube)
                out.setFont(noted);
            // Pending events run here, so a Cancel pressed during the document is seen before the
            // document is ended.
            host.processEvents();
            // Only a document that was not cancelled is ended. Ending goes through a runner, so
            // its failure also reaches the error box.
            if (MapPrintCancel != -1)
                printer.endDocThrough([](const std::function<void()> &end) {
                    return PrintStepRunner(PrintStepRunner::ErrorBox::Short).run(end);
                });
            // In a tube, a second pass of events lets a Cancel pressed while the document ended
            // stop the families that follow.
            if (tube)
                host.processEvents();
            // A cancelled print into a file leaves the file as it was.
            if (MapPrintCancel == -1) {
                printer.dropFileRun();
                break;
            }
        }
    } catch (const PrintAborted &) {
    }
    // This is reached both after a normal finish and after an abort, because the outer catch
    // swallows PrintAborted.
    out.setFont(noted);
    RestoreCursor();
}

} // namespace orv
