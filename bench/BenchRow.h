#pragma once

#include <QString>

#include <cstdio>

namespace orv::bench {

// Seconds as a person reads them: milliseconds under one second.
inline QString benchTimeText(double seconds)
{
    return seconds < 1 ? QStringLiteral("%1 ms").arg(seconds * 1000, 0, 'f', 0)
                       : QStringLiteral("%1 s").arg(seconds, 0, 'f', 2);
}

// One row of the performance table that scripts/bench.sh gathers:
//   BENCHROW|tool|ours|reference|ratio|goal
// The goal is read against the ratio ("<= 1.5 x") when the row has a
// reference measured in the same run, else against ours ("<= 100 ms").
inline void printBenchRow(const QString &tool, const QString &ours, const QString &reference, const QString &ratio,
                          const QString &goal)
{
    std::printf("BENCHROW|%s|%s|%s|%s|%s\n", qPrintable(tool), qPrintable(ours), qPrintable(reference),
                qPrintable(ratio), qPrintable(goal));
    std::fflush(stdout);
}

// A row beside a reference: ours and the reference in seconds, what the
// reference is, and the goal as the most ours may take of it.
inline void printRatioRow(const QString &tool, double ours, double reference, const QString &referenceName,
                          double goalRatio)
{
    printBenchRow(tool, benchTimeText(ours), benchTimeText(reference) + QStringLiteral(" (") + referenceName + u')',
                  QStringLiteral("%1 x").arg(ours / reference, 0, 'f', 2),
                  QStringLiteral("<= %1 x").arg(goalRatio, 0, 'g', 3));
}

// A row with a budget of its own and no reference: ours and the budget in seconds.
inline void printBudgetRow(const QString &tool, double ours, double budget)
{
    printBenchRow(tool, benchTimeText(ours), QStringLiteral("-"), QStringLiteral("-"),
                  QStringLiteral("<= ") + benchTimeText(budget));
}

} // namespace orv::bench
