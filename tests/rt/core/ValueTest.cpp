/*
 * Pins down how a Value converts to numbers, text and booleans, how it compares, and how arrays
 * and objects share their contents. Scalars are checked by what they convert to; containers are
 * changed through one handle and read through another. The tests build their own values and share
 * no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "rt/Value.h"

using rt::Value;

TEST(Value, ConvertsTextToNumbersLikeTheScriptingRuntime) {
    struct Case {
        const char* text;
        double number;
        int integer;
    };
    // The integer column cuts fractions towards zero (-3.9 gives -3) and wraps large numbers
    // instead of clamping them: 4294967301 is 2^32 + 5, so 5 is left.
    const Case cases[] = {
        {"0x10", 16, 16}, {" 7 ", 7, 7}, {"3.9", 3.9, 3}, {"-3.9", -3.9, -3}, {"", 0, 0},
        {"1e3", 1000, 1000}, {"+5", 5, 5}, {"4294967301", 4294967301.0, 5},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(Value(c.text).toNumber(), c.number) << c.text;
        EXPECT_EQ(Value(c.text).toInt(), c.integer) << c.text;
    }
    // Text that is not a number as a whole gives NaN, with no partial parse of "12px", and toInt
    // turns that NaN into 0.
    for (const char* bad : {"abc", "12px", "0x", "inf", "nan"}) {
        EXPECT_TRUE(std::isnan(Value(bad).toNumber())) << bad;
        EXPECT_EQ(Value(bad).toInt(), 0) << bad;
    }
}

TEST(Value, PrintsNumbersWithoutNeedlessFractions) {
    EXPECT_EQ(Value(3.0).toString(), "3");
    EXPECT_EQ(Value(0.1 + 0.2).toString(), "0.30000000000000004");
    EXPECT_EQ(Value(-2.5).toString(), "-2.5");
    EXPECT_EQ(Value(std::nan("")).toString(), "NaN");
    EXPECT_EQ(Value(1e21).toString(), "1e+21");
    EXPECT_EQ(Value(Value::array({1, Value(), "a"})).toString(), "1,,a");
}

TEST(Value, TruthinessFollowsTheScriptingRuntime) {
    EXPECT_FALSE(Value().toBoolean());
    EXPECT_FALSE(Value(nullptr).toBoolean());
    EXPECT_FALSE(Value(0).toBoolean());
    EXPECT_FALSE(Value(std::nan("")).toBoolean());
    EXPECT_FALSE(Value("").toBoolean());
    // Text counts as true when it has characters, even though this one converts to the number 0.
    EXPECT_TRUE(Value("0").toBoolean());
    EXPECT_TRUE(Value::array().toBoolean());
}

TEST(Value, ArraysAndObjectsAreSharedByReference) {
    Value table = Value::array({Value::array({"caption", 10})});
    Value alias = table;
    alias.asArray().items[0].asArray().set(0, "patched");
    EXPECT_EQ(table[0][0].asString(), "patched");

    Value object = Value::object({{"b", 1}, {"a", 2}});
    Value copy = object;
    copy.asObject().set("c", 3);
    // Setting a key that exists replaces its value in place, so b stays first in the member order
    // while the new c goes to the end.
    copy.asObject().set("b", 4);
    std::vector<std::string> order;
    for (const auto& [name, value] : object.asObject().members) order.push_back(name);
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(object["b"].toInt(), 4);
    EXPECT_TRUE(object["missing"].isUndefined());
}

TEST(Value, StrictEqualityComparesReferencesByIdentity) {
    EXPECT_EQ(Value(2), Value(2.0));
    EXPECT_NE(Value("2"), Value(2));
    EXPECT_NE(Value(std::nan("")), Value(std::nan("")));
    Value a = Value::array();
    // Copying a Value copies the reference, so both sides name one array; the fresh array below
    // has equal contents but another identity.
    EXPECT_EQ(a, Value(a));
    EXPECT_NE(a, Value::array());
    Value f = Value(rt::Function([](std::span<const Value> args) { return Value(static_cast<int>(args.size())); }));
    EXPECT_EQ(f.call({1, 2, 3}).toInt(), 3);
    EXPECT_TRUE(Value(5).call().isUndefined());
}

TEST(Value, ArraysGrowWithUndefinedHoles) {
    Value a = Value::array();
    // Writing index 3 of an empty array makes its length 4 and leaves 0 to 2 undefined; reading
    // past the end gives undefined too.
    a.asArray().set(3, "x");
    EXPECT_EQ(a.asArray().size(), 4u);
    EXPECT_TRUE(a[1].isUndefined());
    EXPECT_TRUE(a[10].isUndefined());
    EXPECT_TRUE(Value(7)[0].isUndefined());
}
