/*
 * Reads and writes the twelve print codes, each stored as text under its own key in PEC, where
 * code 11 counts as on only at exactly 1.
 */
#include "printing/PrintCodes.h"

#include "printing/PrintSettingsKeys.h"

#include <QString>

namespace orv {

int printCodeValue(int n)
{
    return commonkeys::readNumber(printkeys::PEC.at(n));
}

bool printCodeOn(int n)
{
    const int value = printCodeValue(n);
    return n == kSilentPrinterErrorsCode ? value == 1 : value != 0;
}

void writePrintCode(int n, int value)
{
    commonkeys::writeText(printkeys::PEC.at(n), QString::number(value));
}

} // namespace orv
