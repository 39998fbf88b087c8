// The level records: their art classes, item lists and counts, and the mask and picture instances
// made from the generated art.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "main/objects/olevels/LevelItemLists.h"
#include "main/objects/olevels/OEmbedsLevels.h"
#include "rt/ArtRegistry.h"
#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/DisplayObjectContainer.h"

namespace {

using Accessor = const rt::Value& (*)();

// Ties a built record to the list it should match and to the accessors for its two art classes.
// Record and list are held by reference, so an entry relies on the shared records staying where
// they are.
struct CatalogueEntry {
    const rt::Value& record;
    const LevelItemList& list;
    Accessor masks;
    Accessor picture;
};

// The records are built on first use, so the art folder must be known before any test touches them.
class OEmbedsLevelsTest : public testing::Test {
protected:
    OEmbedsLevelsTest() { rt::ArtRegistry::instance().setArtDirectory(ZORBINTH_DATA_DIR "/art"); }

    // The ten level records in play order, then the demo record.
    static std::vector<CatalogueEntry> entries() {
        // Both tables are joined to the records by position alone, so their order must be the play
        // order of LEVELS(). The loop below runs to levelPictureCount, and each table needs at
        // least that many accessors.
        const Accessor masks[] = {&OEmbedsLevels::MasksLevel1, &OEmbedsLevels::MasksLevel2, &OEmbedsLevels::MasksLevel3,
                                  &OEmbedsLevels::MasksLevel4, &OEmbedsLevels::MasksLevel5, &OEmbedsLevels::MasksLevel6,
                                  &OEmbedsLevels::MasksLevel7, &OEmbedsLevels::MasksLevel8, &OEmbedsLevels::MasksLevel9,
                                  &OEmbedsLevels::MasksLevel10};
        const Accessor pictures[] = {
            &OEmbedsLevels::PictureLevel1, &OEmbedsLevels::PictureLevel2, &OEmbedsLevels::PictureLevel3,
            &OEmbedsLevels::PictureLevel4, &OEmbedsLevels::PictureLevel5, &OEmbedsLevels::PictureLevel6,
            &OEmbedsLevels::PictureLevel7, &OEmbedsLevels::PictureLevel8, &OEmbedsLevels::PictureLevel9,
            &OEmbedsLevels::PictureLevel10};
        std::vector<CatalogueEntry> result;
        for (std::size_t r = 0; r < levelPictureCount; ++r) {
            result.push_back({OEmbedsLevels::LEVELS()[r], levelItemLists()[r], masks[r], pictures[r]});
        }
        // The demo record is not a row of LEVELS(), so it is added by hand; tests that walk the
        // entries then cover it like the others.
        result.push_back({OEmbedsLevels::iDataDemo(), demoItemList(), &OEmbedsLevels::MasksDemo,
                          &OEmbedsLevels::PictureDemo});
        return result;
    }

    static std::vector<std::string> rowNames(const rt::Value& items) {
        std::vector<std::string> names;
        // A row is the pair of number and name; the name is the part that ties it to a shape of
        // the mask.
        for (const rt::Value& row : items.asArray().items) names.push_back(row[1].asString());
        return names;
    }

    // Reads the direct children only, since the item shapes are expected right under the root of
    // the mask.
    static std::vector<std::string> childNames(const rt::DisplayObjectContainer& mask) {
        std::vector<std::string> names;
        for (const auto& child : mask.children()) names.push_back(child->name());
        return names;
    }
};

// A record has four parts in fixed order: mask art, picture art, item rows, row count. The sizes
// and kinds are asserted before the parts are read, and a failed assertion leaves the whole test,
// so the records after it are not checked.
TEST_F(OEmbedsLevelsTest, EachRecordHoldsTheArtAndTheRowsOfItsPicture) {
    ASSERT_EQ(OEmbedsLevels::LEVELS().asArray().size(), levelPictureCount);
    for (const CatalogueEntry& entry : entries()) {
        SCOPED_TRACE(entry.list.artName);
        const rt::Value& record = entry.record;
        ASSERT_EQ(record.asArray().size(), 4u);
        ASSERT_TRUE(record[0].isArt() && record[1].isArt());
        EXPECT_EQ(record[0].asArt()->name(), entry.list.masksClass());
        EXPECT_EQ(record[1].asArt()->name(), entry.list.pictureClass());
        EXPECT_EQ(record[0], entry.masks());
        EXPECT_EQ(record[1], entry.picture());
        // Compares the art class itself with the one registered under that name, where the checks
        // above compare names and accessors.
        EXPECT_EQ(record[0].asArt(), rt::ArtRegistry::instance().find(entry.list.masksClass()));

        const std::vector<LevelItemRow> rows = entry.list.rows();
        const rt::Value& items = record[2];
        ASSERT_EQ(items.asArray().size(), rows.size());
        EXPECT_TRUE(record[3].isInt());
        EXPECT_EQ(record[3].toInt(), static_cast<int>(rows.size()));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            ASSERT_EQ(items[i].asArray().size(), 2u);
            EXPECT_TRUE(items[i][0].isInt());
            // Number and name are compared together and in order, because a row's position is the
            // index that finds use.
            EXPECT_EQ((LevelItemRow{items[i][0].toInt(), items[i][1].asString()}), rows[i]) << "index " << i;
        }
    }
}

TEST_F(OEmbedsLevelsTest, ItemCountsAndIndicesFollowThePlayOrder) {
    const int counts[] = {32, 36, 37, 38, 36, 37, 36, 50, 44, 41};
    for (std::size_t r = 0; r < levelPictureCount; ++r) {
        EXPECT_EQ(OEmbedsLevels::LEVELS()[r][3].toInt(), counts[r]) << "row " << r;
    }
    // The picture counts from 1 and the index from 0, while the number is the one stored in the
    // row and need not be index + 1.
    struct Case {
        int picture;
        int index;
        int number;
        const char* name;
    };
    // The cases sit where index and number drift apart. In picture 3 rows 21 and 22 both carry
    // number 22, as n22 and n22a, so row 23 has number 23; in picture 8 row 5 already has number
    // 7. The last two cases are the final rows of lists of 32 and 41.
    const Case cases[] = {
        {8, 5, 7, "n7"},     {8, 9, 11, "n11"},   {8, 10, 11, "n11a"}, {3, 21, 22, "n22"}, {3, 22, 22, "n22a"},
        {3, 23, 23, "n23"},  {9, 1, 2, "n2"},     {9, 2, 2, "n2a"},    {9, 5, 5, "n5"},    {9, 6, 5, "n5a"},
        {1, 31, 32, "n32"},  {10, 40, 41, "n41"},
    };
    for (const Case& c : cases) {
        const rt::Value& row = OEmbedsLevels::LEVELS()[c.picture - 1][2][c.index];
        EXPECT_EQ(row[0].toInt(), c.number) << "picture " << c.picture << " index " << c.index;
        EXPECT_EQ(row[1].toString(), c.name) << "picture " << c.picture << " index " << c.index;
    }
}

TEST_F(OEmbedsLevelsTest, DemoRecordHoldsOneToFive) {
    const rt::Value& demo = OEmbedsLevels::iDataDemo();
    EXPECT_EQ(demo[0].asArt()->name(), "OEmbedsLevels_MasksDemo");
    EXPECT_EQ(demo[1].asArt()->name(), "OEmbedsLevels_PictureDemo");
    EXPECT_EQ(demo[3].toInt(), 5);
    ASSERT_EQ(demo[2].asArray().size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(demo[2][i][0].toInt(), i + 1);
        EXPECT_EQ(demo[2][i][1].toString(), "n" + std::to_string(i + 1));
    }
}

TEST_F(OEmbedsLevelsTest, EveryLookupHandsOutTheSharedRecords) {
    // Compares the array references of two calls, not their contents, so an equal copy built anew
    // for each call would fail.
    EXPECT_EQ(OEmbedsLevels::LEVELS().arrayRef(), OEmbedsLevels::LEVELS().arrayRef());
    EXPECT_EQ(OEmbedsLevels::LEVELS()[4].arrayRef(), OEmbedsLevels::LEVELS()[4].arrayRef());
    EXPECT_EQ(OEmbedsLevels::iDataDemo().arrayRef(), OEmbedsLevels::iDataDemo().arrayRef());
    // The accessor returns a reference, so here the address of the value itself can be compared.
    EXPECT_EQ(&OEmbedsLevels::MasksLevel3(), &OEmbedsLevels::MasksLevel3());
}

TEST_F(OEmbedsLevelsTest, EachMaskHasExactlyOneShapePerRowAndNoOther) {
    for (const CatalogueEntry& entry : entries()) {
        SCOPED_TRACE(entry.list.artName);
        // The cast gives null if the mask art is not a container, which the assertion below
        // catches before the children are read.
        const auto mask = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(entry.record[0].asArt()->instantiate());
        ASSERT_NE(mask, nullptr);
        std::vector<std::string> expected = rowNames(entry.record[2]);
        std::vector<std::string> actual = childNames(*mask);
        // Shapes may lie in the mask in another order than the rows, so both lists are sorted.
        // Comparing whole lists rather than sets also brings out a name that occurs twice.
        std::sort(expected.begin(), expected.end());
        std::sort(actual.begin(), actual.end());
        EXPECT_EQ(actual, expected);
    }
}

TEST_F(OEmbedsLevelsTest, EveryInstanceIsAFreshTree) {
    const rt::ArtClass& art = *OEmbedsLevels::MasksLevel1().asArt();
    const auto first = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(art.instantiate());
    const auto second = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(art.instantiate());
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    // The loop below takes its limit from the first tree and indexes both, so the counts have to
    // agree first.
    ASSERT_EQ(first->numChildren(), second->numChildren());
    for (int i = 0; i < first->numChildren(); ++i) EXPECT_NE(first->getChildAt(i), second->getChildAt(i));

    // Taking a shape out of one instance, as a find does, leaves the other whole.
    first->removeChildAt(0);
    // The first tree is now one shape short, so the second must have exactly one more.
    EXPECT_EQ(second->numChildren(), first->numChildren() + 1);
    // A tree made after the removal must be whole too, which shows that the art class itself was
    // not changed.
    const auto third = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(art.instantiate());
    EXPECT_EQ(third->numChildren(), second->numChildren());
}

// Two of the pictures only: decoding one takes tens of milliseconds.
TEST_F(OEmbedsLevelsTest, PicturesAreBitmapsOfTheGeneratedSize) {
    struct Case {
        Accessor picture;
        int width, height;
    };
    const Case cases[] = {{&OEmbedsLevels::PictureLevel1, 1520, 1200}, {&OEmbedsLevels::PictureDemo, 1000, 1000}};
    for (const Case& c : cases) {
        const auto picture = std::dynamic_pointer_cast<rt::Bitmap>(c.picture().asArt()->instantiate());
        // Both the cast and the bitmap data can be null, and the size checks below read through
        // both.
        ASSERT_TRUE(picture && picture->bitmapData());
        EXPECT_EQ(picture->bitmapData()->width(), c.width);
        EXPECT_EQ(picture->bitmapData()->height(), c.height);
    }
}

}  // namespace
