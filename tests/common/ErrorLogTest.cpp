/*
 * Checks the exact bytes errorLogEntry builds: a timestamp line, a "Perimeter N:" line with the
 * given name, one line per line-feed-separated piece of the message, and the last argument in
 * square brackets, every line ended by CR LF.
 */
#include "common/ErrorLog.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

const QDateTime kWhen(QDate(2026, 12, 13), QTime(15, 5, 9));

TEST(ErrorLogEntry, StartupErrorHasSixLinesEndedByCrLf)
{
    const QByteArray entry =
        errorLogEntry(kWhen, "MainSub", "Error number: 53\nFile not found\nError line: 120", QString());
    // The hour is space-padded to two places on a 12-hour clock, and an empty last argument still
    // gives "[]".
    EXPECT_EQ(entry, QByteArray("12/13/2026  3:05:09 PM\r\n"
                                "Perimeter N: MainSub\r\n"
                                "Error number: 53\r\n"
                                "File not found\r\n"
                                "Error line: 120\r\n"
                                "[]\r\n"));
}

TEST(ErrorLogEntry, OnlyLineFeedsCutTheMessage)
{
    // Only LF splits, so the CR in "first\r\n" stays in its line and that line ends CR CR LF.
    const QByteArray entry =
        errorLogEntry(QDateTime(QDate(2027, 1, 2), QTime(9, 0, 0)), "OVLoadMain", "first\r\nsecond", "more");
    EXPECT_EQ(entry, QByteArray("01/02/2027  9:00:00 AM\r\n"
                                "Perimeter N: OVLoadMain\r\n"
                                "first\r\r\n"
                                "second\r\n"
                                "[more]\r\n"));
}

TEST(ErrorLogEntry, KeepsTextBeyondAsciiAsUtf8)
{
    const QByteArray entry = errorLogEntry(kWhen, QStringLiteral("Tag"), QStringLiteral("Größe"), QString());
    EXPECT_TRUE(entry.contains(QStringLiteral("Größe\r\n").toUtf8()));
}

} // namespace
} // namespace orv
