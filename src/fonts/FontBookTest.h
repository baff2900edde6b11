#pragma once

#include <QImage>
#include <QString>

#include <functional>

namespace orv {

class Canvas;

// The two-sided font book test finds out in three steps how the printer
// turns pages, all run by one button whose caption names the step.
enum class FontBookStep { StartPrintTest, PrintTest2, PrintInstructions };

QString fontBookStepCaption(FontBookStep step);
// What the window says while the step is offered.
QString fontBookStepInstruction(FontBookStep step);
FontBookStep nextFontBookStep(FontBookStep step);

// The answers: feeds 0 to 3, results 4 to 7, the two start pictures 8 and 9.
inline constexpr int kFontBookFirstFeed = 0;
inline constexpr int kFontBookFirstResult = 4;
inline constexpr int kFontBookFirstStart = 8;
inline constexpr int kFontBookOptionCount = 10;

// One option's picture: the face it shows on screen, or its second one,
// which only the instruction sheet prints.
struct FontBookPicture {
    int option = 0;
    bool second = false;
    bool operator==(const FontBookPicture &) const = default;
};

// What the instruction sheet says and shows for one result and feed.
struct FontBookSheet {
    QString sortLine;
    FontBookPicture stack;
    QString turnLine; // empty when the pages need no turning
    QString facingLine;
    FontBookPicture feed;
    // Where "  Printer" stands: above the feed picture, or below it at this y.
    bool printerBelowFeed = false;
    double printerY = 0;
};

// result 4 to 7, feed 0 to 3.
FontBookSheet fontBookSheet(int result, int feed);

// A test page: text in Arial 18, centred across the canvas's scale, at y.
void printFontBookTestPage(Canvas &page, const QString &text, double y);
inline constexpr double kFontBookPage1Y = 0;
inline constexpr double kFontBookPage2Y = 1000;

// The instruction sheet in twips, lines from the left edge in Arial 10.
void printFontBookSheet(Canvas &page, const FontBookSheet &sheet,
                        const std::function<QImage(FontBookPicture)> &pictureOf);

} // namespace orv
