/*
 * Tests the runtime's helpers: error numbers with their texts, the CInt and CLng conversions and
 * their overflow, Round, Int and Fix, integer division and Mod, Val, and Format for numbers, dates
 * and times. Most tests walk a table of cases and print the input beside any failure. Errors are
 * compared by number through errorOf, which catches the runtime's VbError.
 */
#include "platform/VbRuntime.h"

#include <cmath>
#include <gtest/gtest.h>

namespace orv::vb {
namespace {

// The runtime's error number raised by the call, 0 when it returns normally.
template <typename F> int errorOf(F &&call)
{
    // Only a VbError is caught; any other exception leaves the test, and a call that returns
    // normally gives 0.
    try {
        call();
    } catch (const VbError &e) {
        return e.number();
    }
    return 0;
}

TEST(VbRuntime, ErrorsCarryNumberAndText)
{
    // 12345 has no text of its own and gets the general application-defined text.
    const std::pair<int, const char *> cases[] = {{5, "Invalid procedure call or argument"},
                                                  {53, "File not found"},
                                                  {75, "Path/File access error"},
                                                  {482, "Printer error"},
                                                  {32755, "Cancel was selected."},
                                                  {12345, "Application-defined or object-defined error"}};
    for (const auto &[number, text] : cases)
        EXPECT_EQ(errorText(number), QString::fromUtf8(text)) << number;
    // what() carries the same text as description(), as a narrow string.
    const VbError e(DiskFull);
    EXPECT_EQ(e.number(), 61);
    EXPECT_EQ(e.description(), QStringLiteral("Disk full"));
    EXPECT_STREQ(e.what(), "Disk full");
}

TEST(VbRuntime, CIntAndCLngRoundHalfToEven)
{
    // Exact halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2, while
    // 2.51 is no half and gives 3. -32768.5 rounds to -32768, which still fits.
    const std::pair<double, int> cases[] = {{2.5, 2},  {3.5, 4},         {-2.5, -2},         {0.5, 0},  {1.5, 2},
                                            {-0.4, 0}, {32767.4, 32767}, {-32768.5, -32768}, {2.51, 3}, {-1.6, -2}};
    for (const auto &[value, expected] : cases) {
        EXPECT_EQ(CInt(value), expected) << value;
        EXPECT_EQ(CLng(value), expected) << value;
    }
    // At the Long limits the same rule holds: 2147483646.5 gives 2147483646, and -2147483648.5
    // gives the lowest qint32.
    EXPECT_EQ(CLng(2147483646.5), 2147483646);
    EXPECT_EQ(CLng(-2147483648.5), std::numeric_limits<qint32>::min());
}

TEST(VbRuntime, ConversionsOutOfRangeOverflow)
{
    // The range is checked after rounding: 32767.5 rounds to even 32768, one past the top, and
    // 2147483647.5 to 2147483648. NaN overflows as well, and a negative digit count for Round is
    // an invalid call.
    EXPECT_EQ(errorOf([] { CInt(32767.5); }), Overflow);
    EXPECT_EQ(errorOf([] { CInt(-32769); }), Overflow);
    EXPECT_EQ(errorOf([] { CInt(std::nan("")); }), Overflow);
    EXPECT_EQ(errorOf([] { CLng(2147483647.5); }), Overflow);
    EXPECT_EQ(errorOf([] { CLng(1e300); }), Overflow);
    EXPECT_EQ(errorOf([] { Round(1.5, -1); }), InvalidProcedureCall);
}

TEST(VbRuntime, RoundIntAndFix)
{
    // Round(0.125, 2) rounds half to even at the second digit, giving 0.12. Int goes down and Fix
    // toward zero, so -1.5 gives -2 and -1.
    EXPECT_EQ(Round(2.5), 2.0);
    EXPECT_EQ(Round(-1.5), -2.0);
    EXPECT_DOUBLE_EQ(Round(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(Round(1.2345, 3), 1.234);
    EXPECT_EQ(Int(-1.5), -2.0);
    EXPECT_EQ(Fix(-1.5), -1.0);
    EXPECT_EQ(Int(1.7), 1.0);
    EXPECT_EQ(Fix(1.7), 1.0);
}

TEST(VbRuntime, IntegerDivisionAndModRoundTheirOperandsFirst)
{
    struct Case {
        double a, b;
        int quotient, remainder;
    };
    const Case cases[] = {{7, 2, 3, 1},   {-7, 2, -3, -1}, {7, -2, -3, 1},
                          {7.5, 2, 4, 0}, {6.5, 2, 3, 0},  {9, 2.5, 4, 1}};
    for (const Case &c : cases) {
        EXPECT_EQ(IntDiv(c.a, c.b), c.quotient) << c.a << " \\ " << c.b;
        EXPECT_EQ(Mod(c.a, c.b), c.remainder) << c.a << " Mod " << c.b;
    }
    EXPECT_EQ(errorOf([] { IntDiv(5, 0.4); }), DivisionByZero);
    EXPECT_EQ(errorOf([] { Mod(5, 0); }), DivisionByZero);
    EXPECT_EQ(errorOf([] { IntDiv(-2147483648.0, -1); }), Overflow);
    EXPECT_EQ(Mod(-2147483648.0, -1), 0);
}

TEST(VbRuntime, ValReadsTheLeadingNumber)
{
    // Spaces, tabs and line feeds are skipped even between digits ("1 2 3" gives 123), but a
    // carriage return ends the number. A second point or a comma ends it; d is read as e, and an
    // exponent without digits is dropped. &H and &O values that fit 16 bits are signed 16-bit
    // (&HFFFF gives -1), larger ones 32-bit (&H10000 gives 65536).
    const std::pair<const char *, double> cases[] = {
        {"  42abc", 42},    {"1 2 3", 123},     {" \t\n7", 7},      {"-3.5", -3.5}, {"- 5", -5},
        {"+8", 8},          {".5", 0.5},        {"12.3.4", 12.3},   {"1,000", 1},   {"1e3", 1000},
        {"1.5E-2", 0.015},  {"1d2", 100},       {"1e", 1},          {"2e+x", 2},    {"", 0},
        {"abc", 0},         {"-", 0},           {"&HFF", 255},      {"&hff", 255},  {"&HFFFF", -1},
        {"&H8000", -32768}, {"&H10000", 65536}, {"&HFFFFFFFF", -1}, {"&O17", 15},   {"&O177777", -1},
        {"&Hzz", 0},        {"&X1", 0},         {"\r5", 0},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(text)), expected) << text;
    // Overflow comes from a value past a double's range or a hex literal past 32 bits.
    EXPECT_EQ(errorOf([] { Val(QStringLiteral("1e400")); }), Overflow);
    EXPECT_EQ(errorOf([] { Val(QStringLiteral("&H123456789")); }), Overflow);
}

TEST(VbRuntime, FormatsNumbers)
{
    // Unlike CInt, Format rounds halves away from zero: 2.5 gives 3 and 0.25 with one decimal
    // gives 0.3. "#" drops a zero value entirely, "0" pads, "%" multiplies by 100, and -0.001 at
    // two decimals loses its sign. The ";" sections handle negatives and zero.
    const std::tuple<double, const char *, const char *> cases[] = {
        {50, "###", "50"},
        {0, "###", ""},
        {7, "0", "7"},
        {7, "00", "07"},
        {7, "000", "007"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.25, "0.0", "0.3"},
        {1.005, "0.00", "1.01"},
        {3.14159, "0.00", "3.14"},
        {0.005, "0.00", "0.01"},
        {-0.001, "0.00", "0.00"},
        {1234567, "#,##0", "1,234,567"},
        {0, "#,##0", "0"},
        {999.5, "#,##0", "1,000"},
        {-1234, "#,##0", "-1,234"},
        {0.256, "0%", "26%"},
        {133623808, "###,###,###,###,###,###", "133,623,808"},
        {32000, "##,###", "32,000"},
        {99.6, "##0", "100"},
        {1.5, "0.##", "1.5"},
        {2, "0.##", "2."},
        {-5, "0;(0)", "(5)"},
        {0, "0;(0);\"none\"", "none"},
        {12, "\"#\"0 \\K\\B", "#12 KB"},
        {5, "", "5"},
        {0.5, "", "0.5"},
        {1234.5, "Standard", "1,234.50"},
        {0.5, "Percent", "50.00%"},
        {3, "Fixed", "3.00"},
    };
    for (const auto &[value, pattern, expected] : cases)
        EXPECT_EQ(Format(value, QString::fromUtf8(pattern)), QString::fromUtf8(expected)) << value << " " << pattern;
}

TEST(VbRuntime, FormatsDatesAndTimes)
{
    // "mm" is a month unless it follows an hour or comes before seconds: "mm:ss" gives 40:08, not
    // 12. Midnight is 12 AM, and General Date leaves out a midnight time.
    const QDateTime morning(QDate(2026, 12, 13), QTime(5, 40, 8));
    const QDateTime evening(QDate(2026, 1, 2), QTime(17, 5, 9));
    const QDateTime midnight(QDate(2026, 1, 2), QTime(0, 0, 0));
    const std::tuple<QDateTime, const char *, const char *> cases[] = {
        {morning, "MM/dd/yyyy", "12/13/2026"},
        {morning, "mm/dd/yyyy", "12/13/2026"},
        {evening, "MM/dd/yyyy", "01/02/2026"},
        {morning, "hh:mm:ss", "05:40:08"},
        {evening, "hh:mm:ss", "17:05:09"},
        {morning, "h:mm:ss AM/PM", "5:40:08 AM"},
        {morning, "Long Time", "5:40:08 AM"},
        {evening, "Long Time", "5:05:09 PM"},
        {midnight, "h:mm:ss AM/PM", "12:00:00 AM"},
        {evening, "h:mm am/pm", "5:05 pm"},
        {evening, "h A/P", "5 P"},
        {morning, "Short Date", "12/13/2026"},
        {morning, "dddd, mmmm d, yyyy", "Sunday, December 13, 2026"},
        {morning, "ddd d mmm yy", "Sun 13 Dec 26"},
        {morning, "mm:ss", "40:08"},
        {morning, "hh:nn", "05:40"},
        {morning, "\"at\" h\\h", "at 5h"},
        {morning, "General Date", "12/13/2026 5:40:08 AM"},
        {midnight, "General Date", "1/2/2026"},
    };
    for (const auto &[value, pattern, expected] : cases)
        EXPECT_EQ(Format(value, QString::fromUtf8(pattern)), QString::fromUtf8(expected)) << pattern;
    // A bare time under General Date gives only the time.
    EXPECT_EQ(Format(QTime(1, 2, 3), QStringLiteral("hh:mm:ss")), QStringLiteral("01:02:03"));
    EXPECT_EQ(Format(QTime(13, 2, 3), QStringLiteral("General Date")), QStringLiteral("1:02:03 PM"));
}

} // namespace
} // namespace orv::vb
