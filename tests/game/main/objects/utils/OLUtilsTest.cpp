// Deep copies of nested arrays.
#include <gtest/gtest.h>

#include "main/objects/utils/OLUtils.h"

namespace {

TEST(OLUtils, CloneArrayCopiesNestedArraysAndSharesEverythingElse) {
    rt::Value object = rt::Value::object({{"step", 1}});
    rt::Value innermost = rt::Value::array({3});
    rt::Value inner = rt::Value::array({2, innermost});
    rt::Value original = rt::Value::array({1, inner, object});
    // Named entries sit beside the numbered ones and do not count in size(), which stays 3 below;
    // the copy has to go through them as well.
    original.asArray().named.set("script", rt::Value::array({"tap"}));

    rt::Value copy = OLUtils::CloneArray(original);

    ASSERT_EQ(copy.asArray().size(), 3u);
    EXPECT_NE(copy.arrayRef(), original.arrayRef());
    EXPECT_NE(copy[1].arrayRef(), inner.arrayRef());
    EXPECT_NE(copy[1][1].arrayRef(), innermost.arrayRef());
    EXPECT_NE(copy.asArray().named.get("script").arrayRef(), original.asArray().named.get("script").arrayRef());
    // The object is not an array, so the copy holds the very same one.
    EXPECT_EQ(copy[2], object);

    // Writes at both nested levels of the copy; a level still shared would show the 30 or the
    // extra 4 in the originals.
    copy[1][1].asArray().set(0, 30);
    copy[1].asArray().push(4);
    EXPECT_EQ(innermost[0].toInt(), 3);
    EXPECT_EQ(inner.asArray().size(), 2u);
    EXPECT_EQ(copy[1][1][0].toInt(), 30);
}

}  // namespace
