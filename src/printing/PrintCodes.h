#pragma once

namespace orv {

// The print codes switch single printer steps off for printers that refuse
// them; code 11 silences the printer error box.
inline constexpr int kPrintCodeCount = 12;
// The codes named by the step each switches off.
enum PrintCode : int {
    kCodeSound = 0,
    kCodeCopies = 1,
    kCodeLandscape = 2,
    kCodeColor = 3,
    kCodeSolidPen = 4,
    kCodeFontTransparency = 5,
    kCodeBackgroundMode = 6,
    kCodePenWidth = 7,
    kSilentPrinterErrorsCode = 11
};

// The stored value of code n (0..11); a text that is not a number reads 0.
int printCodeValue(int n);
// Whether code n is on: any value but 0, and for code 11 exactly 1.
bool printCodeOn(int n);
void writePrintCode(int n, int value);

} // namespace orv
