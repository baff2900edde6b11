/*
 * Checks the gradient favourites file and the record format behind it. Reading a missing file
 * creates it with one default record, names survive a code-page round trip, and a failed write
 * leaves the old file as it was. Name checks reject long names and the delimiter characters.
 * Record fields are applied to a GradientWindowState one at a time, skipping bad fields. The file
 * tests work in a temporary folder; the state tests share a fixture whose state is loaded once
 * with colour value 0.
 */
#include "paint/GradientFavourites.h"
#include "paint/GradientSettings.h"
#include "paint/GradientWindowState.h"
#include "support/CodePageText.h"
#include "support/LimitedChild.h"
#include "support/TestData.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace orv {
namespace {

// Only the items are kept; the error detail is dropped, and a failed read becomes nullopt.
std::optional<QStringList> loadedFavourites(const QString &path)
{
    FavouritesFileError error{};
    const auto read = LoadGradientFavourites(path, &error);
    return read ? std::optional(read->items) : std::nullopt;
}

// The name "Fav" padded by 42 spaces fills 45 characters. Eleven fields follow, each '>', a value
// padded to three characters, and '<', making 100 characters in all.
const QString kDefaultRecord = QStringLiteral("Fav") + QString(42, QLatin1Char(' ')) +
                               QStringLiteral(">0  <>1  <>0  <>1  <>1  <>127<>127<>127<>3  <>0  <>0  <");

TEST(GradientFavourites, AMissingFileIsWrittenWithTheDefaultRecord)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("GrdFav.ovgfl");
    EXPECT_EQ(loadedFavourites(path), QStringList{kDefaultRecord});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // On disk each record is written in double quotes and ends with CR LF.
    EXPECT_EQ(file.readAll(), "\"" + kDefaultRecord.toLatin1() + "\"\r\n");

    // An emptied list stays empty: no default record comes back.
    ASSERT_FALSE(writeGradientFavourites(path, {}).has_value());
    EXPECT_EQ(loadedFavourites(path), QStringList());
}

// The fuzzing of favourites files starts from this sample: it must read.
TEST(GradientFavourites, SampleFileReads)
{
    // Three records are expected, the first of them the default.
    const auto records = loadedFavourites(test::testDataPath(QStringLiteral("fuzz/gradientfavourites/GrdFav.ovgfl")));
    ASSERT_TRUE(records.has_value());
    EXPECT_EQ(records->size(), 3);
    EXPECT_EQ(records->value(0), kDefaultRecord);
}

TEST(GradientFavourites, NamesAreWrittenInTheCodePageAndReadBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("GrdFav.ovgfl");
    const QString record = favouriteRecord(test::kCodePageText, {0, 1, 0, 1, 1, 127, 127, 127, 3, 0, 0});
    ASSERT_FALSE(writeGradientFavourites(path, {record}).has_value());
    // The name is stored as code-page bytes, with the padding spaces after it.
    EXPECT_TRUE(test::fileContents(path).startsWith("\"" + test::kCodePageBytes + "   "));
    EXPECT_EQ(loadedFavourites(path), QStringList{record});
}

TEST(GradientFavourites, FullDiskKeepsTheListAndSaysWhy)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("GrdFav.ovgfl");
    ASSERT_FALSE(writeGradientFavourites(path, {kDefaultRecord}).has_value());
    const QByteArray before = test::fileContents(path);
    // The child process may write at most 8192 bytes. Five hundred records of 104 bytes each, 100
    // plus quotes and CR LF, need about 52,000, so the write must fail with number 61 and "Disk
    // full".
    const auto failed = test::runWithFileSizeLimit(8192, [&] {
        const auto error = writeGradientFavourites(path, QStringList(500, kDefaultRecord));
        return error.has_value() && error->number == 61 && error->description == QStringLiteral("Disk full");
    });
    EXPECT_EQ(failed, true);
    // The failed write leaves the earlier file byte for byte as it was.
    EXPECT_EQ(test::fileContents(path), before);
}

TEST(GradientFavourites, NamesAreCheckedBeforeTheyAreTaken)
{
    struct Case {
        QString name;
        std::optional<QString> problem;
    };
    // Thirty characters is the longest name allowed, and each of the characters <, > and " is
    // refused.
    const Case cases[] = {
        {QString(31, QLatin1Char('n')), QStringLiteral("Name is to long must be under 30 Chrs.")},
        {QStringLiteral("a<b"), QStringLiteral("Can't use Chrs. > or < .")},
        {QStringLiteral("a>b"), QStringLiteral("Can't use Chrs. > or < .")},
        {QStringLiteral("say \"hi\""), QStringLiteral("Can't use Chrs. \" .")},
        {QString(30, QLatin1Char('n')), std::nullopt},
        {QStringLiteral("Blue"), std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(favouriteNameProblem(c.name), c.problem) << c.name.toStdString();
}

class FavouriteStateTest : public ::testing::Test {
  protected:
    FavouriteStateTest()
    {
        settings.GradientDefined = true;
        state.load(BgrColor(0), GradientSampleStyle{});
    }
    GradientSettings settings;
    GradientWindowMemory memory;
    GradientWindowState state{settings, memory, QSize(263, 22)};
};

TEST_F(FavouriteStateTest, NamesOf29And30CharactersRoundTrip)
{
    const FavouriteValues values = {1, 1, 1, 0, 3, 12, 200, 7, 5, 1, 1};
    for (int length : {29, 30}) {
        SCOPED_TRACE(length);
        const QString record = favouriteRecord(QString(length, QLatin1Char('x')), values);
        // A 29-character name is padded to 45, so '>' comes at 45. A 30-character name gets no
        // padding, so '>' comes at 30. Both read back the same.
        EXPECT_EQ(record.indexOf('>'), length == 29 ? 45 : 30);
        EXPECT_EQ(applyFavouriteRecord(state, record), 0);
        EXPECT_EQ(favouriteValuesOf(state), values);
        // Resetting mode and pattern makes the second length prove its own values.
        state.selectMode(0);
        state.selectPattern(0);
    }
    // "Blue" takes 41 spaces to reach 45.
    EXPECT_TRUE(favouriteRecord("Blue", values).startsWith("Blue" + QString(41, ' ') + ">"));
}

TEST_F(FavouriteStateTest, CorruptOrUnfitFieldsAreSkippedAndTheOthersApply)
{
    struct Case {
        const char *name;
        QString record;
        int corrupt;
    };
    // A blank 45-character name leaves only the fields to judge.
    const QString name = QString(45, ' ');
    // Each case gives the count of fields that should be skipped. The sixth to eighth fields fill
    // bars 0 to 2, the ninth the pattern and the tenth the horizontal direction. Fields after the
    // eleventh are ignored rather than counted.
    const Case cases[] = {
        {"letters", name + ">1  <>x  <>1  <>0  <>2  <>10 <>20 <>30 <>4  <>1  <>0  <", 1},
        {"over 255", name + ">1  <>1  <>1  <>0  <>2  <>10 <>300<>30 <>4  <>1  <>0  <", 1},
        {"past the eleventh field", name + ">1  <>1  <>1  <>0  <>2  <>10 <>20 <>30 <>4  <>1  <>0  <>300<>x  <", 0},
        {"no state of its control", name + ">9  <>1  <>1  <>0  <>7  <>10 <>20 <>30 <>4  <>1  <>0  <", 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        state.selectMode(0);
        // The return value is the number of skipped fields; the checks after it show the good
        // fields still applied.
        EXPECT_EQ(applyFavouriteRecord(state, c.record), c.corrupt);
        EXPECT_EQ(state.bar(0), 10);
        EXPECT_EQ(state.bar(2), 30);
        EXPECT_EQ(state.pattern(), 4);
        EXPECT_EQ(state.hDirection(), 1);
    }
    // The unfit first field of the last case leaves the mode selected before it.
    EXPECT_EQ(state.mode(), 0);
}

} // namespace
} // namespace orv
