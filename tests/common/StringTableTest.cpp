/*
 * Checks how numbered text lines are parsed into a table, and the program's own table behind
 * LoadResString.
 */
#include "common/StringTable.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(StringTable, ParsesNumberedLinesKeepingBlanks)
{
    const auto table = StringTable::parse("1\tOne\r\n"
                                          "2\t leading and trailing \n"
                                          "\n"
                                          "x\tnot a number\n"
                                          "3 no tab\n"
                                          "4\ttab\tinside\n"
                                          "5\t\xc3\xa9t\xc3\xa9");
    // Lines without a leading number or without a tab are skipped, a CR before the line break is
    // dropped, the spaces around the text stay, and only the first tab splits.
    EXPECT_EQ(table.text(1), QStringLiteral("One"));
    EXPECT_EQ(table.text(2), QStringLiteral(" leading and trailing "));
    // Number 3 is empty because its line has no tab; an unknown number also gives an empty string.
    EXPECT_EQ(table.text(3), QString());
    EXPECT_EQ(table.text(4), QStringLiteral("tab\tinside"));
    EXPECT_EQ(table.text(5), QString::fromUtf8("\xc3\xa9t\xc3\xa9"));
    EXPECT_EQ(table.text(99), QString());
}

TEST(StringTable, ProgramTableCarriesThePromptTexts)
{
    EXPECT_EQ(LoadResString(12003), QStringLiteral("Attempt to write"));
    EXPECT_EQ(LoadResString(20003), QStringLiteral("3.   Windows 2000 (NT 5.0)"));
    EXPECT_EQ(LoadResString(20022), QStringLiteral(" I do not care about opening files from explorer."));
    EXPECT_EQ(LoadResString(20021), QString());
}

} // namespace
} // namespace orv
