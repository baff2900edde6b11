/*
 * Turns a printer's paper setting into text: a Windows paper code from 1 to 41 picks a standard
 * sheet name, and any other code falls back to the measured width and height, in whole millimetres
 * and in inches with a fraction in sixty-fourths. paperSheetText builds the part after the opening
 * parenthesis, so the status text and the preview caption share one body behind different
 * prefixes.
 */
#include "printing/PaperSizeB.h"

#include "platform/Printer.h"
#include "platform/Units.h"
#include "platform/VbRuntime.h"

#include <array>
#include <cmath>
#include <numeric>

namespace orv {
namespace {

// Indexed by paper code minus one: code 9 reads "A4, 210 x 297 mm", and codes 0 or above 41 get
// the measured text instead.
constexpr std::array<const char *, 41> kPaperSizeNames = {
    "Letter, 8 1/2 x 11 in.",
    "Letter Small, 8 1/2 x 11 in.",
    "Tabloid, 11 x 17 in.",
    "Ledger, 17 x 11 in.",
    "Legal, 8 1/2 x 14 in.",
    "Statement, 5 1/2 x 8 1/2 in.",
    "Executive, 7 1/2 x 10 1/2 in.",
    "A3, 297 x 420 mm",
    "A4, 210 x 297 mm",
    "A4 Small, 210 x 297 mm",
    "A5, 148 x 210 mm",
    "B4, 250 x 354 mm",
    "B5, 182 x 257 mm",
    "Folio, 8 1/2 x 13 in.",
    "Quarto, 215 x 275 mm",
    "10 x 14 in.",
    "11 x 17 in.",
    "Note, 8 1/2 x 11 in.",
    "Envelope #9, 3 7/8 x 8 7/8 in.",
    "Envelope #10, 4 1/8 x 9 1/2 in.",
    "Envelope #11, 4 1/2 x 10 3/8 in.",
    "Envelope #12, 4 1/2 x 11 in.",
    "Envelope #14, 5 x 11 1/2 in.",
    "C size sheet",
    "D size sheet",
    "E size sheet",
    "Envelope DL, 110 x 220 mm",
    "Envelope C5, 162 x 229 mm",
    "Envelope C3, 324 x 458 mm",
    "Envelope C4, 229 x 324 mm",
    "Envelope C6, 114 x 162 mm",
    "Envelope C65, 114 x 229 mm",
    "Envelope B4, 250 x 353 mm",
    "Envelope B5, 176 x 250 mm",
    "Envelope B6, 176 x 125 mm",
    "Envelope, 110 x 230 mm",
    "Envelope Monarch, 3 7/8 x 7 1/2 in.",
    "Envelope, 3 5/8 x 6 1/2 in.",
    "U.S. Standard Fanfold, 14 7/8 x 11 in.",
    "German Standard Fanfold, 8 1/2 x 12 in.",
    "German Legal Fanfold, 8 1/2 x 13 in.",
};

constexpr double kMillimetresPerInch = 25.4;

// Whole millimetres, rounded by the runtime's CLng: 12240 twips are 8.5 in., or 215.9 mm, and read
// "216".
QString millimetres(double twips)
{
    return QString::number(vb::CLng(twips / kTwipsPerInch * kMillimetresPerInch));
}

} // namespace

// Rounds to the nearest sixty-fourth, then splits off whole inches. For example, 13320 twips are
// 592 sixty-fourths, which is 9 inches with 16 left, and gcd(16, 64) = 16 reduces that to "9 1/4".
// No fraction is written when nothing is left.
QString inchText(double twips)
{
    // Whole twips never fall on half a sixty-fourth, so the rounding rule does not matter.
    const qint64 sixtyFourths = std::llround(twips * 64 / kTwipsPerInch);
    const qint64 inches = sixtyFourths / 64;
    const qint64 rest = sixtyFourths % 64;
    QString text = QString::number(inches);
    if (rest != 0) {
        const qint64 common = std::gcd(rest, qint64(64));
        text += QStringLiteral(" %1/%2").arg(rest / common).arg(64 / common);
    }
    return text;
}

// "<name>)" for a standard sheet, else "<mm>mm) or (<inches> in.)", after an opening "(".
static QString paperSheetText(int paperSize, double widthTwips, double heightTwips)
{
    if (paperSize >= 1 && paperSize <= int(kPaperSizeNames.size()))
        return QLatin1String(kPaperSizeNames[paperSize - 1]) + QLatin1Char(')');
    return QStringLiteral("%1 x %2mm) or (%3 x %4 in.)")
        .arg(millimetres(widthTwips), millimetres(heightTwips), inchText(widthTwips), inchText(heightTwips));
}

QString paperSizeText(int paperSize, double widthTwips, double heightTwips)
{
    return QStringLiteral("Papersize - (") + paperSheetText(paperSize, widthTwips, heightTwips);
}

QString previewCaption(Printer &printer)
{
    return QStringLiteral("PrintPreview - Papersize(") +
           paperSheetText(printer.paperSize(), printer.width(), printer.height());
}

// The same text as paperSizeText, taken from the printer's current code and sheet size.
QString PaperSizeText(Printer &printer)
{
    return paperSizeText(printer.paperSize(), printer.width(), printer.height());
}

} // namespace orv
