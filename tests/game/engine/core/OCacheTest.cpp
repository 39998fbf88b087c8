/*
 * Checks a cache of named values: plain items, arrays under a name, and categories, which are
 * caches held inside another one. Reads and deletes create nothing, and a read of something
 * missing gives null, while a write makes the array or category it needs. The class alias is
 * registered for each test because packing writes the class name, and it is cleared afterwards
 * since the registry is shared.
 */
#include <gtest/gtest.h>

#include "engine/core/OCache.h"
#include "engine/core/Utf16Order.h"
#include "rt/Trace.h"

using rt::Value;
using Names = std::vector<std::string>;

namespace {

class OCacheTest : public ::testing::Test {
protected:
    void SetUp() override { rt::amf3::registerClassAlias(OCache::kTraits); }
    void TearDown() override { rt::amf3::clearClassAliases(); }

    OCache cache;
};

}  // namespace

TEST_F(OCacheTest, PacksAnEmptyCacheAsADynamicObjectOfItsClass) {
    auto packed = cache.Pack();
    ASSERT_TRUE(packed) << packed.error();
    EXPECT_EQ(*packed, (rt::Bytes{0x0A, 0x0B, 0x17, 'O', 'C', 'a', 'c', 'h', 'e', 'C', 'l', 'a', 's', 's', 0x01}));
}

TEST_F(OCacheTest, CountsNullEntriesAsUnset) {
    cache.SetItem("volume", 0.5);
    // Storing null equals not storing: GetItem gives the same null as for a missing name, and the
    // name is left out of GetNames.
    cache.SetItem("nothing", nullptr);
    EXPECT_TRUE(cache.IsItem("volume"));
    EXPECT_FALSE(cache.IsItem("nothing"));
    EXPECT_TRUE(cache.GetItem("nothing").isNull());
    EXPECT_TRUE(cache.GetItem("missing").isNull());
    EXPECT_EQ(cache.GetNames(), (Names{"volume"}));

    cache.DeleteItem("volume");
    cache.DeleteItem("missing");
    // With no set name left the answer is nullopt and not an empty list, although "nothing" was
    // given a null earlier.
    EXPECT_EQ(cache.GetNames(), std::nullopt);
}

TEST_F(OCacheTest, GrowsKeyedArraysWithUnsetHolesAndClosesGapsOnDelete) {
    // Writing index 2 of an array that does not exist creates it, with 0 and 1 as null holes that
    // count as unset.
    cache.SetArrItem("list", 2, "c");
    EXPECT_FALSE(cache.IsArrItem("list", 0));
    EXPECT_TRUE(cache.GetArrItem("list", 1).isNull());
    EXPECT_EQ(cache.GetArrItem("list", 2), Value("c"));
    EXPECT_TRUE(cache.GetArrItem("list", 3).isNull());
    EXPECT_FALSE(cache.IsArrItem("missing", 0));

    cache.SetArrItem("list", 0, "a");
    cache.SetArrItem("list", 1, "b");
    // The array a, b, c becomes a, c, so "c" moves from index 2 to 1. Deleting past the end or
    // from a missing array changes nothing.
    cache.DeleteArrItem("list", 1);
    EXPECT_EQ(cache.GetItem("list").asArray().size(), 2u);
    EXPECT_EQ(cache.GetArrItem("list", 1), Value("c"));
    cache.DeleteArrItem("list", 5);
    cache.DeleteArrItem("missing", 0);
    EXPECT_EQ(cache.GetItem("list").asArray().size(), 2u);
}

TEST_F(OCacheTest, MakesCategoriesOnWritingOnly) {
    EXPECT_TRUE(cache.GetCategoryItem("Global", "Current Player").isNull());
    EXPECT_FALSE(cache.IsCategoryItem("Global", "Current Player"));
    EXPECT_FALSE(cache.IsCategoryArrItem("Global", "list", 0));
    cache.DeleteCategoryItem("Global", "Current Player");
    cache.DeleteCategoryArrItem("Global", "list", 0);
    // If a read or a delete above had made the category, "Global" would be listed here.
    EXPECT_EQ(cache.GetNames(), std::nullopt);

    cache.SetCategoryItem("Global", "Current Player", "ANN");
    cache.SetCategoryArrItem("Global", "list", 1, 7);
    EXPECT_EQ(cache.GetCategoryItem("Global", "Current Player"), Value("ANN"));
    EXPECT_EQ(cache.GetCategoryArrItem("Global", "list", 1), Value(7));
    EXPECT_TRUE(cache.IsCategoryArrItem("Global", "list", 1));
    ASSERT_TRUE(cache.Category("Global"));
    // A category carries the same class alias as the cache itself.
    EXPECT_EQ(cache.Category("Global")->value().asObject().alias, "OCacheClass");

    // The array keeps its null at index 0, so "list" still counts as set, while the deleted item's
    // name is gone.
    cache.DeleteCategoryArrItem("Global", "list", 1);
    cache.DeleteCategoryItem("Global", "Current Player");
    EXPECT_EQ(cache.GetCategoryNames("Global"), (Names{"list"}));
}

TEST_F(OCacheTest, AddsFreshArraysAndCategoriesInPlaceOfOldValues) {
    cache.SetItem("list", "old");
    Value list = cache.AddArr("list");
    // The returned value shares the stored array, so the push is seen through the cache; with a
    // copy, index 0 would read as null.
    list.asArray().push(1);
    EXPECT_EQ(cache.GetArrItem("list", 0), Value(1));

    cache.SetCategoryItem("Tmp", "Score", 10);
    // An existing category is replaced by an empty one and not reused, so the old score is gone.
    OCache fresh = cache.AddCategory("Tmp");
    EXPECT_FALSE(cache.IsCategoryItem("Tmp", "Score"));
    EXPECT_EQ(cache.Category("Tmp"), fresh);

    // "Players" does not exist yet, so this makes the category as well as the array in it.
    Value inside = cache.AddCategoryArr("Players", "order");
    EXPECT_EQ(cache.GetCategoryItem("Players", "order"), inside);

    cache.Clear();
    EXPECT_EQ(cache.GetNames(), std::nullopt);
}

TEST_F(OCacheTest, ReplacesValuesOfAnotherShapeWhenWritingThroughThem) {
    cache.SetItem("Global", "a text");
    cache.SetItem("list", 5);
    EXPECT_TRUE(cache.GetCategoryItem("Global", "x").isNull());
    EXPECT_TRUE(cache.GetArrItem("list", 0).isNull());
    EXPECT_EQ(cache.GetCategoryNames("Global"), std::nullopt);

    rt::TraceCapture trace;
    // Reads treat a value of the wrong shape as missing, but these writes replace the text and the
    // number, and each replacement leaves one line in the trace.
    cache.SetCategoryItem("Global", "x", 1);
    cache.SetArrItem("list", 0, 2);
    EXPECT_EQ(cache.GetCategoryItem("Global", "x"), Value(1));
    EXPECT_EQ(cache.GetArrItem("list", 0), Value(2));
    EXPECT_EQ(trace.lines().size(), 2u);
}

TEST_F(OCacheTest, SortsNamesByUtf16CodeUnits) {
    for (const char* name : {"b", "B9", "B10", "\xEF\xBC\xA1" /* U+FF21 */, "\xF0\x9F\x98\x80" /* U+1F600 */, "A", "a"})
        cache.SetCategoryItem("Players", name, true);
    // U+1F600 is stored in UTF-16 as a pair starting with D83D, which is below FF21, so it comes
    // before U+FF21 although its code point is higher. Sorting by UTF-8 bytes would swap the last
    // two. B10 precedes B9 because '1' is below '9'.
    EXPECT_EQ(cache.GetCategoryNames("Players"),
              (Names{"A", "B10", "B9", "a", "b", "\xF0\x9F\x98\x80", "\xEF\xBC\xA1"}));
    EXPECT_EQ(cache.GetCategoryNames("Missing"), std::nullopt);
    cache.AddCategory("Empty");
    // An empty category gives nullopt just as a missing one does.
    EXPECT_EQ(cache.GetCategoryNames("Empty"), std::nullopt);
}

TEST(Utf16Order, ComparesPrefixesAndMalformedBytes) {
    EXPECT_TRUE(utf16Less("", "A"));
    EXPECT_FALSE(utf16Less("A", ""));
    // A prefix comes first and equal strings are not less than each other, as sorting requires of
    // a strict order.
    EXPECT_TRUE(utf16Less("AB", "ABC"));
    EXPECT_FALSE(utf16Less("AB", "AB"));
    EXPECT_TRUE(utf16Less("\xC3", "\xEF\xBF\xBF"));  // a cut sequence counts as U+FFFD, below U+FFFF
}
