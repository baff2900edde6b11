#pragma once

#include <QString>

namespace orv {

class Printer;

// A length in whole inches and sixty-fourths, the fraction in lowest terms
// after a blank: 12240 twips read "8 1/2", 15840 read "11".
QString inchText(double twips);

// The name of a sheet: its standard name for the Windows paper codes 1 to 41,
// else its measured size in millimetres and inches.
QString paperSizeText(int paperSize, double widthTwips, double heightTwips);

// The print preview's caption for the sheet the printer is set to.
QString previewCaption(Printer &printer);

// The name of the sheet the printer is set to.
QString PaperSizeText(Printer &printer);

} // namespace orv
