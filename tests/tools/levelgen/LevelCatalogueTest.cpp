/*
 * Checks the level lookups and the item lists against values written out by hand. A level counter
 * goes through OLLevels to a picture index, which picks the list whose rows are compared; the
 * demo's list is reached separately. Because the expected counts and rows are literals, a change
 * to a picture's items has to be repeated here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "main/objects/olevels/LevelItemLists.h"
#include "main/objects/olevels/OLLevels.h"

namespace {

// The index is zero-based, and at() throws on one out of range, so a wrong lookup fails the test
// instead of reading past the lists.
const std::vector<LevelItemRow> rowsOfPicture(int pictureIndex) {
    return levelItemLists().at(pictureIndex).rows();
}

}  // namespace

TEST(LevelCatalogue, LooksUpPictureItemsTimeAndShownNumberByLevel) {
    struct Case {
        // The shown number is one more than the level, so it needs 64 bits: the largest int gives
        // 2147483648.
        int level, pictureIndex, items, pass, seconds;
        std::int64_t shown;
    };
    // Level 25 is picture 25 % 10 = 5 on pass 25 / 10 = 2, with 300 - 2 x 60 = 180 seconds. From
    // pass 4 on the time stays at 60, as level 123 on pass 12 shows.
    const Case cases[] = {
        {0, 0, 32, 0, 300, 1},     {9, 9, 41, 0, 300, 10},    {10, 0, 32, 1, 240, 11},
        {25, 5, 37, 2, 180, 26},   {39, 9, 41, 3, 120, 40},   {40, 0, 32, 4, 60, 41},
        {49, 9, 41, 4, 60, 50},    {123, 3, 38, 12, 60, 124},
        // Counters that only a damaged save holds still start a level: negative ones as the first.
        {-1, 0, 32, 0, 300, 1},    {-41, 0, 32, 0, 300, 1},
        {std::numeric_limits<int>::max(), 7, 50, 214748364, 60, 2147483648},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(OLLevels::pictureIndex(c.level), c.pictureIndex);
        EXPECT_EQ(rowsOfPicture(OLLevels::pictureIndex(c.level)).size(), static_cast<std::size_t>(c.items));
        EXPECT_EQ(OLLevels::pass(c.level), c.pass);
        EXPECT_EQ(OLLevels::seconds(c.level), c.seconds);
        EXPECT_EQ(OLLevels::shownNumber(c.level), c.shown);
    }
    EXPECT_EQ(OLLevels::LevelCount, 10);
    EXPECT_EQ(OLLevels::iTimeLevelDecrement, 60);
}

TEST(LevelCatalogue, EveryPictureHasItsRowCount) {
    // In picture order. The loop runs to levelPictureCount, so another picture needs its count
    // added here.
    const std::size_t counts[] = {32, 36, 37, 38, 36, 37, 36, 50, 44, 41};
    for (std::size_t i = 0; i < levelPictureCount; ++i) {
        EXPECT_EQ(rowsOfPicture(static_cast<int>(i)).size(), counts[i]) << "picture " << i + 1;
    }
}

TEST(LevelCatalogue, ExpandsTwinsDirectlyAfterTheirBaseRows) {
    struct Case {
        int pictureIndex;
        std::size_t index;
        LevelItemRow row;
    };
    // The index counts rows, not numbers: at picture index 7 the number 6 is absent, so n7 sits at
    // 5, while at picture index 8 the twin n2a pushes n5 from 4 to 5.
    const Case cases[] = {
        {7, 5, {7, "n7"}},    {7, 9, {11, "n11"}},  {7, 10, {11, "n11a"}}, {7, 49, {50, "n50"}},
        {2, 21, {22, "n22"}}, {2, 22, {22, "n22a"}}, {2, 23, {23, "n23"}},
        {8, 1, {2, "n2"}},    {8, 2, {2, "n2a"}},   {8, 5, {5, "n5"}},    {8, 6, {5, "n5a"}},
        {3, 18, {18, "n18a"}}, {3, 34, {33, "n33a"}}, {5, 33, {33, "n33a"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rowsOfPicture(c.pictureIndex).at(c.index), c.row) << "picture " << c.pictureIndex + 1;
    }
}

TEST(LevelCatalogue, NumbersNotHiddenNeverOccur) {
    const std::vector<LevelItemRow> rows = rowsOfPicture(7);
    // The row count cannot reveal these gaps, as twins add rows: this picture has 50 rows and ends
    // in n50 all the same.
    for (int absent : {6, 24, 29, 33, 34, 38, 39, 43}) {
        EXPECT_TRUE(std::none_of(rows.begin(), rows.end(), [&](const LevelItemRow& r) { return r.number == absent; }))
            << absent;
    }
}

TEST(LevelCatalogue, DemoHoldsOneToFive) {
    const std::vector<LevelItemRow> rows = demoItemList().rows();
    // Stops the test on a wrong size, since the loop indexes five rows unchecked.
    ASSERT_EQ(rows.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(rows[i], (LevelItemRow{i + 1, "n" + std::to_string(i + 1)}));
}

TEST(LevelCatalogue, NamesTheArtClassesOfEachPicture) {
    // The class suffix is one more than the list's index, so index 9 gives 10; the demo has a word
    // in place of a number.
    EXPECT_EQ(levelItemLists()[0].pictureClass(), "OEmbedsLevels_PictureLevel1");
    EXPECT_EQ(levelItemLists()[9].masksClass(), "OEmbedsLevels_MasksLevel10");
    EXPECT_EQ(demoItemList().pictureClass(), "OEmbedsLevels_PictureDemo");
    EXPECT_EQ(demoItemList().masksClass(), "OEmbedsLevels_MasksDemo");
}
