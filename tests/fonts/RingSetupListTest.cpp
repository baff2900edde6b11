#include "fonts/RingSetupList.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <numeric>

namespace orv::test {
namespace {

// Records made of pieces that fold alike or nearly so: either case, signs that
// fold to a letter, units above the surrogates, surrogate pairs that fold to
// each other and lone surrogates, NULs, and starts shared past the first few
// units and past the many that are ordered a few at a time.
TEST(RingSetupOrderTest, OrdersAsTheWholeComparisonWithEqualRecordsInTheirOwnOrder)
{
    const QStringList pieces = {
        QStringLiteral("a"),
        QStringLiteral("A"),
        QStringLiteral("k"),
        QString(QChar(0x212A)), // Kelvin sign, folds to k
        QStringLiteral("s"),
        QString(QChar(0x017F)), // long s, folds to s
        QString(QChar(0x00DF)),
        QString(QChar(0xFF21)), // fullwidth A, above the surrogates
        QString(QChar(0xFF41)),
        QString::fromUcs4(U"\U00010400"), // Deseret capital, folds to the next
        QString::fromUcs4(U"\U00010428"),
        QString(QChar(0xD801)),
        QString(QChar(0xDC00)),
        QString(QChar(0)),
        QStringLiteral(" "),
        QString(20, QLatin1Char('x')),
        QString(70, QLatin1Char('Y')),
        QStringLiteral("Rings3"),
    };
    QRandomGenerator random(20261215);
    QStringList records;
    for (int i = 0; i < 4000; ++i) {
        QString record;
        for (int n = int(random.bounded(6)); n >= 0; --n)
            record += pieces[random.bounded(int(pieces.size()))];
        records << record;
    }
    std::vector<int> expected(size_t(records.size()));
    std::iota(expected.begin(), expected.end(), 0);
    std::stable_sort(expected.begin(), expected.end(),
                     [&records](int a, int b) { return records[a].compare(records[b], Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(ringSetupOrder(records), expected);
}

} // namespace
} // namespace orv::test
