#include "fonts/RingSetupList.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <numeric>

namespace orv::test {
namespace {

// The positions of records as a stable sort on the whole comparison orders them.
std::vector<int> stableOrder(const QStringList &records)
{
    std::vector<int> order(size_t(records.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&records](int a, int b) { return records[a].compare(records[b], Qt::CaseInsensitive) < 0; });
    return order;
}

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
    EXPECT_EQ(ringSetupOrder(records), stableOrder(records));
}

// Set-ups saved under one name in different cases, with the same rings,
// compare equal: each keeps the place its record had, however the list
// orders it (a few units at a time, whole past a long shared start, or whole
// for a surrogate). A group this large is ordered by partitioning, which
// moves equal records about unless ties go by record order.
TEST(RingSetupOrderTest, ManyEqualRecordsKeepTheirOwnOrderOnEveryWayOfOrdering)
{
    const struct {
        const char *name;
        QString record;
    } families[] = {
        {"ended within the first units", QStringLiteral("rings")},
        {"alike past the units ordered a few at a time", QString(70, QLatin1Char('r')) + QStringLiteral("ings")},
        {"holding a surrogate pair", QStringLiteral("ri") + QString::fromUcs4(U"\U00010428") + QStringLiteral("ngs")},
    };
    for (const auto &family : families) {
        SCOPED_TRACE(family.name);
        QRandomGenerator random(20261216);
        QStringList records;
        for (int i = 0; i < 60; ++i) {
            QString record = family.record;
            for (QChar &unit : record)
                if (random.bounded(2))
                    unit = unit.toUpper();
            records << (i % 5 == 4 ? QStringLiteral("other %1").arg(i) : record);
        }
        EXPECT_EQ(ringSetupOrder(records), stableOrder(records));
    }
}

// A set-up saved under a name the list holds already, in another case, goes
// after every equal one, as the file keeps it.
TEST(RingSetupListTest, AnAddedRecordGoesAfterTheRecordsEqualToIt)
{
    RingSetupList list;
    list.setRecords({QStringLiteral("beta"), QStringLiteral("Alpha"), QStringLiteral("ALPHA")});
    list.addRecord(QStringLiteral("alpha"));
    list.addRecord(QStringLiteral("BETA"));
    list.addRecord(QStringLiteral("aardvark"));
    EXPECT_EQ(list.records(), QStringList({QStringLiteral("aardvark"), QStringLiteral("Alpha"), QStringLiteral("ALPHA"),
                                           QStringLiteral("alpha"), QStringLiteral("beta"), QStringLiteral("BETA")}));
}

} // namespace
} // namespace orv::test
