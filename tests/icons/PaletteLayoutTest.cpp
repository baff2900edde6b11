/*
 * Tests the screen layout of the palette and its random filling. The cells lie in blocks of 76,
 * each with 75 visible cells and one hidden, and the screen columns take one column from each
 * block in turn. paletteCellPlace, paletteCellAt and paletteCellAtTwips map between cell numbers,
 * grid places and points. randomPaletteValues builds runs from a random source passed as a
 * function, and randomizePalette writes such runs into a Palette.
 */
#include "icons/PaletteLayout.h"
#include "icons/PaletteRandom.h"

#include <gtest/gtest.h>

#include <set>

namespace orv::test {
namespace {

TEST(PaletteLayoutTest, RowsInterleaveTheBlocksColumnByColumn)
{
    // Row 0 takes 0, 76, 152, 228 and 304 from the blocks' first columns, then 29 from their
    // second columns; row 14 has 15 there, so every second column runs upward.
    const std::array<int, 25> row0 = {0,   76,  152, 228, 304, 29,  105, 181, 257, 333, 30,  106, 182,
                                      258, 334, 59,  135, 211, 287, 363, 60,  136, 212, 288, 364};
    const std::array<int, 25> row14 = {14,  90,  166, 242, 318, 15,  91,  167, 243, 319, 44,  120, 196,
                                       272, 348, 45,  121, 197, 273, 349, 74,  150, 226, 302, 378};
    EXPECT_EQ(paletteRowCells(0), row0);
    EXPECT_EQ(paletteRowCells(14), row14);

    // Every visible cell has one place and is found there again; the hidden ones have none.
    std::set<std::pair<int, int>> places;
    for (int cell = 0; cell < kPaletteCellCount; ++cell) {
        const std::optional<QPoint> place = paletteCellPlace(cell);
        // The hidden cells are 75, 151, 227, 303 and 379.
        if (cell % 76 == 75) {
            EXPECT_FALSE(place) << cell;
            continue;
        }
        ASSERT_TRUE(place) << cell;
        EXPECT_EQ(paletteCellAt(place->x(), place->y()), cell);
        places.insert({place->x(), place->y()});
    }
    // 25 columns by 15 rows give 375 distinct places.
    EXPECT_EQ(places.size(), 375u);
    EXPECT_FALSE(paletteCellPlace(-1));
    EXPECT_FALSE(paletteCellPlace(380));
}

TEST(PaletteLayoutTest, PointsInTwipsFindTheirCell)
{
    // Cells start at 15 twips on a 180 pitch and cover offsets 0 to 164 of it: 179 is in cell 0,
    // 180 falls in the gap, 195 is column 1 (cell 76), and the far corner of column 24, row 14 is
    // cell 378.
    const struct {
        QPoint twips;
        std::optional<int> cell;
    } cases[] = {
        {{15, 15}, 0},
        {{179, 179}, 0},
        {{180, 15}, std::nullopt},
        {{195, 15}, 76},
        {{14, 15}, std::nullopt},
        {{15 + 180 * 24 + 164, 15 + 180 * 14 + 164}, 378},
        {{15 + 180 * 25, 15}, std::nullopt},
        {{15, 15 + 180 * 15}, std::nullopt},
        {{-200, 15}, std::nullopt},
    };
    for (const auto &tc : cases)
        EXPECT_EQ(paletteCellAtTwips(tc.twips), tc.cell) << tc.twips.x() << "," << tc.twips.y();
}

TEST(PaletteRandomTest, RandomRunsStartEveryFifteenCellsAndClimbByTwenty)
{
    // The same seed gives the same values, so a run can be repeated.
    PaletteRandomSource random(20261214);
    const auto values = randomPaletteValues([&random] { return random.next(); });
    PaletteRandomSource again(20261214);
    EXPECT_EQ(randomPaletteValues([&again] { return again.next(); }), values);

    for (int i = 0; i < kPaletteCellCount; ++i) {
        EXPECT_GE(values[size_t(i)], 0);
        EXPECT_LE(values[size_t(i)], 0xFFFFFF);
        // Inside a run of 15, each value is the previous one plus 20, capped at white.
        if (i % 15 != 0) {
            EXPECT_EQ(values[size_t(i)], std::min(values[size_t(i - 1)] + 20, 0xFFFFFF)) << i;
        }
    }
    std::set<qint32> starts;
    for (int i = 0; i < kPaletteCellCount; i += 15)
        starts.insert(values[size_t(i)]);
    // Runs start every 15 cells, 26 times over 380 cells; more than 20 distinct starts shows that
    // each run draws its own start.
    EXPECT_GT(starts.size(), 20u);

    Palette palette;
    PaletteRandomSource third(20261214);
    randomizePalette(palette, third);
    for (int i = 0; i < kPaletteCellCount; ++i) {
        const PaletteCell &cell = palette.cells[size_t(i)];
        // The caption is the decimal value, and paletteScreenColor strips the flag off again.
        EXPECT_EQ(cell.caption, QString::number(values[size_t(i)]));
        EXPECT_EQ(cell.back, values[size_t(i)] | kRandomColorFlag);
        EXPECT_EQ(cell.fore, cell.back);
        EXPECT_EQ(paletteScreenColor(cell.back), quint32(values[size_t(i)]));
    }
}

TEST(PaletteRandomTest, RunsAreCappedAtWhite)
{
    const auto values = randomPaletteValues([] { return 0.99999; });
    // 16777215 x 0.99999 gives 16777047; step 9 would reach 16777227 and is capped to 16777215.
    EXPECT_EQ(values[0], 16777047); // 16777215 x 0.99999, rounded
    EXPECT_EQ(values[1], 16777067);
    EXPECT_EQ(values[9], 16777215);
    EXPECT_EQ(values[14], 16777215);
    EXPECT_EQ(values[15], 16777047);
    const auto dark = randomPaletteValues([] { return 0.0; });
    // From 0, fourteen steps of 20 make 280; index 15 starts a new run at 0.
    EXPECT_EQ(dark[14], 280);
    EXPECT_EQ(dark[15], 0);
}

} // namespace
} // namespace orv::test
