/*
 * Compares the JSON writer's text with exact strings: member order, escaping, number forms, and
 * the values JSON has no form for.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "rt/Json.h"

using rt::Value;

namespace {

// A failed write is recorded and gives an empty text, which matches none of the expected strings.
std::string json(const Value& value) {
    auto text = rt::json::write(value);
    EXPECT_TRUE(text) << text.error();
    return text ? *text : std::string();
}

}  // namespace

TEST(Json, WritesTheResultUploadWithMembersInOrder) {
    Value body = Value::object({{"gameId", 12}, {"platformId", 0}, {"gameTypeId", 1}, {"gameLevel", 3},
                                {"playerSeed", 1}, {"playerName", "BOB \"B\""}, {"record", "AbC"}, {"test", true}});
    EXPECT_EQ(json(body), R"({"gameId":12,"platformId":0,"gameTypeId":1,"gameLevel":3,"playerSeed":1,)"
                          R"("playerName":"BOB \"B\"","record":"AbC","test":true})");
}

TEST(Json, WritesValuesAsJsonStringifyDoes) {
    struct Case {
        Value value;
        const char* json;
    };
    Value keyed = Value::array({1});
    keyed.asArray().named.set("name", 2);
    // Undefined and functions become null in an array, where dropping them would shift later
    // items, but undefined members vanish from an object, as byte arrays do. The byte FF is not
    // valid UTF-8 and is replaced by U+FFFD, three bytes long. An array's named members are left
    // out.
    const Case cases[] = {
        {Value(nullptr), "null"},
        {Value(2.0), "2"},
        {Value(0.6), "0.6"},
        {Value(-1e300), "-1e+300"},
        {Value(std::nan("")), "null"},
        {Value("Привет\n"), "\"Привет\\n\""},
        {Value("bad \xFF byte"), "\"bad \xEF\xBF\xBD byte\""},
        {Value::array({Value(), 1, rt::Function([](auto) { return Value(); })}), "[null,1,null]"},
        {Value::object({{"gone", Value()}, {"kept", nullptr}, {"bytes", Value::bytes({1})}}), R"({"kept":null})"},
        {keyed, "[1]"},
    };
    for (const auto& c : cases) EXPECT_EQ(json(c.value), c.json) << c.json;
}

TEST(Json, RefusesAValueThatContainsItself) {
    Value shared = Value::array({1});
    EXPECT_EQ(json(Value::array({shared, shared})), "[[1],[1]]");  // shared twice is no cycle
    Value loop = Value::object();
    loop.asObject().set("self", loop);
    EXPECT_FALSE(rt::json::write(loop));
    // The object holds a reference to itself, so it is emptied by hand to let it be freed.
    loop.asObject().members.clear();
}
