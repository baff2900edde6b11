/*
 * Checks the ring set-up record in both directions, and the file that holds the records. A record
 * is a name followed by twelve ">value<" fields, read as the ring count, x, and y[0] to y[9].
 * ringSetupRecord writes a record. applyRingRecord reads one into a RingSetup within limits and
 * returns how many fields it refused. ringNameProblem vets a name before it goes into a record.
 * loadRingSetups reads the stored list, and creates the file with the default record when it is
 * missing.
 */
#include "fonts/RingSetupFile.h"
#include "common/FileHelpers.h"
#include "support/PlatformFixture.h"

#include <QFile>
#include <gtest/gtest.h>

namespace orv::test {
namespace {

// The default set-up: the values a default-constructed RingSetup holds, under the name Rings3
// padded with spaces.
const QString kDefaultRecord = QStringLiteral(
    "Rings3                   >3<>270<>1800<>7920<>14040<>-1000<>-1000<>-1000<>-1000<>-1000<>-1000<>-1000<");

TEST(RingSetupRecordTest, NamesArePaddedBelowTenCharactersAndTheControlsFollow)
{
    EXPECT_EQ(defaultRingRecord(), kDefaultRecord);
    RingSetup rings;
    rings.count = 2;
    rings.x = -5;
    // A name under ten characters is padded to 25 ("Abc" plus 22 spaces), and the fields left
    // untouched keep their defaults of 1800, 7920, 14040 and -1000.
    EXPECT_EQ(ringSetupRecord(QStringLiteral("Abc"), rings),
              QStringLiteral("Abc") + QString(22, QLatin1Char(' ')) +
                  QStringLiteral(">2<>-5<>1800<>7920<>14040<>-1000<>-1000<>-1000<>-1000<>-1000<>-1000<>-1000<"));
    // A ten-character name gets no padding, so the first field follows it directly.
    EXPECT_TRUE(ringSetupRecord(QStringLiteral("ABCDEFGHIJ"), rings).startsWith(QStringLiteral("ABCDEFGHIJ>2<")));
}

TEST(RingSetupRecordTest, ApplyingTakesTheGoodFieldsAndCountsEachBadOne)
{
    // The cases read these as x from -610 to 1100 and y from -1000 to 17120, with both ends
    // allowed. So 1100 and 17120 pass, while -700, 17121 and -1001 are each refused. A count of
    // 11, a field that is not a number, each field past the twelfth and a field with no closing
    // "<" are also each refused.
    const RingLimits limits{-610, 1100, -1000, 17120};
    const struct {
        QString record;
        int bad;
        int count;
        int x;
        int y1;
        int y10;
    } cases[] = {
        {kDefaultRecord, 0, 3, 270, 1800, -1000},
        {QStringLiteral("Ten4567890>5<>300<>100<>2<>3<>4<>5<>6<>7<>8<>9<>10<"), 0, 5, 300, 100, 10},
        // Fewer fields leave the rest alone; text after the last "<" is ignored.
        {QStringLiteral("Short>4<>0< trailing"), 0, 4, 0, 1800, -1000},
        {kDefaultRecord + QStringLiteral(">1<>2<"), 2, 3, 270, 1800, -1000},
        {QStringLiteral("N>x<>-700<>17121<>-1001<"), 4, 3, 270, 1800, -1000},
        {QStringLiteral("N>11<>1100<>17120<"), 1, 3, 1100, 17120, -1000},
        {QStringLiteral("N>4<>5"), 1, 4, 270, 1800, -1000},
        {QStringLiteral("no fields"), 0, 3, 270, 1800, -1000},
    };
    for (const auto &c : cases) {
        // Made fresh for each case, so every field a record leaves alone reads its default: count
        // 3, x 270, y[0] 1800, y[9] -1000.
        RingSetup rings;
        EXPECT_EQ(applyRingRecord(c.record, rings, limits), c.bad) << c.record.toStdString();
        EXPECT_EQ(rings.count, c.count) << c.record.toStdString();
        EXPECT_EQ(rings.x, c.x) << c.record.toStdString();
        EXPECT_EQ(rings.y[0], c.y1) << c.record.toStdString();
        EXPECT_EQ(rings.y[9], c.y10) << c.record.toStdString();
    }
}

TEST(RingSetupRecordTest, NamesTheFileCannotCarryAreRefused)
{
    // These are the exact messages returned; an empty string means the name is accepted.
    const QString tooLong = QStringLiteral("Name is to long must be under 10 Chrs.");
    const QString angle = QStringLiteral("Can't use Chrs  > or < ");
    const QString unsafe = QStringLiteral("Can't use quotes or control characters ");
    const struct {
        QString name;
        QString problem;
    } cases[] = {
        {QStringLiteral("ABCDEFGHIJ"), {}}, {QStringLiteral("Abc"), {}},      {QStringLiteral("ABCDEFGHIJK"), tooLong},
        {QStringLiteral("a>b"), angle},     {QStringLiteral("a<b"), angle},   {QStringLiteral("a\"b"), unsafe},
        {QStringLiteral("a\tb"), unsafe},   {QStringLiteral("a\nb"), unsafe},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ringNameProblem(c.name), c.problem) << c.name.toStdString();
}

class RingSetupFileTest : public PlatformFixture {};

std::optional<QStringList> loadedSetups(const QString &path)
{
    const auto read = loadRingSetups(path);
    // Keeps only the list from the load result; a failed load stays nullopt.
    return read ? std::optional(read->items) : std::nullopt;
}

TEST_F(RingSetupFileTest, AMissingFileIsCreatedWithTheDefaultAndAStoredOneIsReadWhole)
{
    const QString path = tempPath(QStringLiteral("Rings.ovrfl"));
    EXPECT_EQ(loadedSetups(path), QStringList{kDefaultRecord});
    QFile created(path);
    ASSERT_TRUE(created.open(QIODevice::ReadOnly));
    // The created file holds just the default record, in double quotes and ended by CR LF.
    EXPECT_EQ(created.readAll(), '"' + kDefaultRecord.toLatin1() + "\"\r\n");

    writeFile(path, QByteArray());
    // An empty file reads as no set-ups at all, not as the default.
    EXPECT_EQ(loadedSetups(path), QStringList{});

    // The copy the program carries inside itself, NUL bytes and all.
    writeFile(path, resourceData(124, QStringLiteral("CUSTOM")).value_or(QByteArray()) + QByteArray(3, '\0'));
    EXPECT_EQ(loadedSetups(path), QStringList{kDefaultRecord});

    // A file in a folder that is not there can be neither read nor created, so the load fails.
    EXPECT_EQ(loadedSetups(tempPath(QStringLiteral("no folder/Rings.ovrfl"))), std::nullopt);
}

} // namespace
} // namespace orv::test
