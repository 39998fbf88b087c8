/*
 * Checks the AMF 3 reader and writer against each other and against bytes laid out by hand. Most
 * tests go through the fixture's helpers, which turn a failed read or write into a test failure
 * and hand back the plain result, or the error text where a refusal is wanted. The class aliases
 * are state shared by the whole process: SetUp registers two, the writer takes member order from
 * them, and TearDown clears them for the next test. Several tests write a value just read and ask
 * for identical bytes, which proves order, sharing and number types all at once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "support/ValueGraph.h"
#include "rt/Amf3.h"

namespace amf3 = rt::amf3;
using rt::Bytes;
using rt::Value;

namespace {

class Amf3 : public ::testing::Test {
protected:
    // One alias of each kind: OCacheClass has no sealed members and takes any name, while
    // OPlayerClass has three fixed members and is not dynamic.
    void SetUp() override {
        amf3::registerClassAlias({"OCacheClass", {}, true});
        amf3::registerClassAlias({"OPlayerClass", {"iName", "iScore", "iGParams"}, false});
    }
    void TearDown() override { amf3::clearClassAliases(); }

    // A failed write is recorded without ending the test, and the empty result then makes the
    // caller's comparison fail too. The error is streamed only on failure, so it is not asked for
    // when the write succeeded.
    static Bytes written(const Value& value) {
        auto bytes = amf3::write(value);
        EXPECT_TRUE(bytes) << bytes.error();
        return bytes ? *bytes : Bytes{};
    }
    // Yields undefined when the read fails, so callers can go on to compare.
    static Value read(const Bytes& bytes) {
        auto value = amf3::read(bytes);
        EXPECT_TRUE(value) << value.error();
        return value ? *value : Value();
    }
    // The reverse of read: success is the failure here. It then returns an empty text, in which no
    // expected message is found.
    static std::string readError(const Bytes& bytes) {
        auto value = amf3::read(bytes);
        EXPECT_FALSE(value);
        return value ? std::string() : value.error();
    }
    // Counts raw byte matches, overlapping ones included, because the search resumes one byte
    // after each hit: "aa" is found twice in "aaa".
    static std::size_t occurrences(const Bytes& bytes, std::string_view text) {
        std::string_view all(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        std::size_t count = 0;
        for (auto at = all.find(text); at != std::string_view::npos; at = all.find(text, at + 1)) ++count;
        return count;
    }

    // A save tree: typed caches and players, an anonymous object, an array shared by two players.
    static Value saveTree() {
        // Both players below receive this same array, so the written tree must hold it once and
        // refer to it the second time.
        Value params = Value::array({1, 2.5, "level"});
        auto player = [&](const char* name, int score) {
            // Members in another order than the class's: the class decides the written order.
            return Value::typedObject("OPlayerClass", {{"iScore", score}, {"iGParams", params}, {"iName", name}});
        };
        return Value::typedObject(
            "OCacheClass",
            {{"Global", Value::typedObject("OCacheClass", {{"Current Player", "BOB"}, {"Sound Volume", 0.6}})},
             {"Players", Value::typedObject("OCacheClass", {{"BOB", player("BOB", 10)}, {"ANN", player("ANN", -5)}})},
             {"custom_statistic_config", Value::object({{"levels", Value::array({"BOB", "ANN"})}, {"on", true}})},
             {"blob", Value::bytes({0, 1, 255})},
             {"nothing", nullptr}});
    }
};

Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

TEST_F(Amf3, EncodesScalarsAsTheFormatDefines) {
    struct Case {
        Value value;
        Bytes bytes;
    };
    // Integers take 29 bits in one to four bytes. The first three bytes carry 7 bits each and a
    // high bit meaning "more follows"; a fourth carries 8. So 128 splits into 1 and 0 and becomes
    // 81 00, and -1, all 29 bits set, becomes FF FF FF FF. A string header is its byte length
    // shifted left with the low bit set: "hé" has 3 UTF-8 bytes, hence 07.
    const Case cases[] = {
        {Value(), {0x00}},
        {Value(nullptr), {0x01}},
        {Value(false), {0x02}},
        {Value(true), {0x03}},
        {Value(0), {0x04, 0x00}},
        {Value(128), {0x04, 0x81, 0x00}},
        {Value(-1), {0x04, 0xFF, 0xFF, 0xFF, 0xFF}},
        {Value((1 << 28) - 1), {0x04, 0xBF, 0xFF, 0xFF, 0xFF}},
        {Value(-(1 << 28)), {0x04, 0xC0, 0x80, 0x80, 0x00}},
        {Value(1 << 28), {0x05, 0x41, 0xB0, 0, 0, 0, 0, 0, 0}},  // beyond 29 bits: a double
        {Value(2.0), {0x05, 0x40, 0x00, 0, 0, 0, 0, 0, 0}},      // a number stays a double
        {Value(""), {0x06, 0x01}},
        {Value("hé"), {0x06, 0x07, 'h', 0xC3, 0xA9}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(written(c.value), c.bytes) << c.value.describe();
        Value back = read(c.bytes);
        EXPECT_TRUE(back.strictEquals(c.value)) << c.value.describe();
        // The type needs its own check, since strictEquals has to hold across both number types: 1
        // << 28 goes out from an Int and comes back as a double.
        EXPECT_EQ(back.type() == Value::Type::Int, c.bytes[0] == 0x04) << c.value.describe();
    }
}

TEST_F(Amf3, ResolvesAllThreeReferenceTablesInHandMadeBytes) {
    // A header with its low bit clear is a reference, and the index is the rest. Strings are
    // numbered "P" 0, "x" 1, "a" 2, so 04 means string 2. Objects are numbered list 0, first P 1,
    // second P 2, so 02 means the first P. In 0x13 the two low bits announce a new object with new
    // traits, the next two say neither externalizable nor dynamic, and the rest counts one sealed
    // member.
    const Bytes bytes = {
        0x09, 0x0B, 0x01,                                // array of 5, no associative part
        0x0A, 0x13, 0x03, 'P', 0x03, 'x', 0x04, 0x01,    // object, new traits: class "P", sealed "x"
        0x0A, 0x01, 0x04, 0x02,                          // object, traits reference 0
        0x06, 0x03, 'a',                                 // "a"
        0x06, 0x04,                                      // string reference 2: "a"
        0x0A, 0x02,                                      // object reference 1: the first P
    };
    Value list = read(bytes);
    ASSERT_EQ(list.asArray().size(), 5u);
    const auto& first = list[0].asObject();
    EXPECT_EQ(first.alias, "P");
    EXPECT_EQ(first.sealedCount, 1u);
    EXPECT_FALSE(first.dynamic);
    EXPECT_EQ(first.get("x"), Value(1));
    EXPECT_EQ(list[1].asObject().alias, "P");
    EXPECT_EQ(list[1]["x"], Value(2));
    EXPECT_EQ(list[3], Value("a"));
    // The reference has to give the very same object, not an equal copy.
    EXPECT_EQ(list[4].objectRef(), list[0].objectRef());
    EXPECT_EQ(written(list), bytes);
}

TEST_F(Amf3, RefusesCyclesBothWaysAndKeepsSharingWithoutThem) {
    // Objects and arrays that refer to themselves or to an enclosing one; none may leak.
    const Bytes cyclic[] = {
        {0x0A, 0x0B, 0x01, 0x03, 'a', 0x0A, 0x00, 0x01},
        {0x0A, 0x0B, 0x17, 'O', 'C', 'a', 'c', 'h', 'e', 'C', 'l', 'a', 's', 's', 0x03, 'x', 0x0A, 0x00, 0x01},
        {0x09, 0x03, 0x01, 0x09, 0x03, 0x01, 0x09, 0x00},
        {0x10, 0x03, 0x00, 0x01, 0x10, 0x00},
    };
    // The third case, for example, is an array holding an array whose only item is 09 00, a
    // reference to object 0, the outer one.
    for (const auto& bytes : cyclic) EXPECT_NE(readError(bytes).find("makes a cycle"), std::string::npos);

    Value object = Value::object();
    // The cycle runs through an array, so the writer has to look at all enclosing values and not
    // just the direct parent.
    object.asObject().set("self", Value::array({object}));
    auto refused = amf3::write(object);
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().find("contains itself"), std::string::npos);
    // The object holds itself through shared references and would not be freed without this.
    breakCycles(object);

    // One array three times in a list is shared, and no cycle.
    const Bytes shared = {0x09, 0x07, 0x01, 0x09, 0x03, 0x01, 0x04, 0x01, 0x09, 0x02, 0x09, 0x02};
    // The outer list is object 0 and the inner array object 1, so each 09 02 means the inner one.
    Value list = read(shared);
    EXPECT_EQ(list[0].arrayRef(), list[1].arrayRef());
    EXPECT_EQ(list[2].arrayRef(), list[0].arrayRef());
    EXPECT_EQ(written(list), shared);
}

TEST_F(Amf3, RoundTripsASaveTreeWithTypedAndDynamicObjects) {
    Bytes bytes = written(saveTree());
    Value tree = read(bytes);
    const auto& root = tree.asObject();
    EXPECT_EQ(root.alias, "OCacheClass");
    EXPECT_TRUE(root.dynamic);
    EXPECT_EQ(root.sealedCount, 0u);
    EXPECT_EQ(tree["Global"]["Current Player"], Value("BOB"));
    EXPECT_DOUBLE_EQ(tree["Global"]["Sound Volume"].toNumber(), 0.6);
    const auto& bob = tree["Players"]["BOB"].asObject();
    EXPECT_EQ(bob.alias, "OPlayerClass");
    EXPECT_FALSE(bob.dynamic);
    EXPECT_EQ(bob.sealedCount, 3u);
    std::vector<std::string> order;
    for (const auto& [name, member] : bob.members) order.push_back(name);
    // The tree was built as iScore, iGParams, iName; the registered class puts them in this order.
    EXPECT_EQ(order, (std::vector<std::string>{"iName", "iScore", "iGParams"}));
    EXPECT_EQ(tree["Players"]["ANN"]["iScore"], Value(-5));
    // Sharing survives the trip: both players still hold one array, so a change through one would
    // show in the other.
    EXPECT_EQ(tree["Players"]["ANN"]["iGParams"].arrayRef(), bob.get("iGParams").arrayRef());
    EXPECT_EQ(tree["Players"]["ANN"]["iGParams"][2], Value("level"));
    EXPECT_EQ(tree["custom_statistic_config"]["levels"][1], Value("ANN"));
    EXPECT_EQ(tree["blob"].asBytes(), (Bytes{0, 1, 255}));
    EXPECT_TRUE(tree["nothing"].isNull());
    // Class names, traits and repeated strings go out once and are referenced after.
    EXPECT_EQ(occurrences(bytes, "OPlayerClass"), 1u);
    EXPECT_EQ(occurrences(bytes, "OCacheClass"), 1u);
    EXPECT_EQ(occurrences(bytes, "iScore"), 1u);
    // The tree holds "BOB" four times: as a dynamic member's value, a member's name, a sealed
    // member's value and an array item. All of them draw on one string table.
    EXPECT_EQ(occurrences(bytes, "BOB"), 1u);
    EXPECT_EQ(written(tree), bytes);
}

TEST_F(Amf3, KeepsUnknownClassesAndMembersThroughReadAndWrite) {
    // Written by a later version that knows more: a new field of a known class, a class of its own.
    amf3::registerClassAlias({"OPlayerClass", {"iName", "iScore", "iGParams", "iBadge"}, false});
    amf3::registerClassAlias({"FutureClass", {"a", "b"}, true});
    // Covers a field added to a sealed class, and a class with both sealed members and a dynamic
    // one.
    Value tree = Value::array({
        Value::typedObject("OPlayerClass", {{"iName", "BOB"}, {"iScore", 3}, {"iGParams", nullptr}, {"iBadge", "gold"}}),
        Value::typedObject("FutureClass", {{"a", 1}, {"b", 2}, {"extra", "kept"}}),
    });
    Bytes original = written(tree);
    // Clearing before SetUp also drops FutureClass, which SetUp alone would leave registered.
    amf3::clearClassAliases();
    SetUp();  // this version's classes only

    Value back = read(original);
    EXPECT_EQ(back[0]["iBadge"], Value("gold"));
    EXPECT_EQ(back[1].asObject().alias, "FutureClass");
    EXPECT_EQ(back[1]["extra"], Value("kept"));
    // Equal bytes mean the writer used the four sealed names that came with the object, not the
    // three now registered for OPlayerClass.
    EXPECT_EQ(written(back), original);
}

// Sealed values are stored by position without names, so a gap would shift the values after it.
// The writer fills absent members with undefined, and the reader returns all three.
TEST_F(Amf3, WritesAMissingSealedMemberAsUndefined) {
    Value player = Value::typedObject("OPlayerClass", {{"iName", "BOB"}});
    Value back = read(written(player));
    EXPECT_EQ(back.asObject().members.size(), 3u);
    EXPECT_TRUE(back["iScore"].isUndefined());
}

TEST_F(Amf3, ReadsDatesXmlAndVectorsAsPlainValues) {
    auto one = [](const Bytes& bytes) { return read(bytes); };
    EXPECT_EQ(one({0x08, 0x01, 0x42, 0x6D, 0x1A, 0x94, 0xA2, 0x00, 0x00, 0x00}), Value(1e12));
    EXPECT_EQ(one({0x0B, 0x09, '<', 'a', '/', '>'}), Value("<a/>"));
    EXPECT_EQ(one({0x07, 0x09, '<', 'a', '/', '>'}), Value("<a/>"));
    Value ints = one({0x0D, 0x05, 0x00, 0, 0, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(ints.asArray().items, (std::vector<Value>{1, -1}));
    // The same four bytes gave -1 in the signed vector above. Unsigned, they are 4294967295, too
    // large for an Int, so the item is a double.
    EXPECT_EQ(one({0x0E, 0x03, 0x00, 0xFF, 0xFF, 0xFF, 0xFF})[0], Value(4294967295.0));
    EXPECT_EQ(one({0x0F, 0x03, 0x00, 0x3F, 0xF8, 0, 0, 0, 0, 0, 0})[0], Value(1.5));
    Value objects = one({0x10, 0x05, 0x00, 0x01, 0x04, 0x01, 0x06, 0x03, 'a'});
    EXPECT_EQ(objects.asArray().items, (std::vector<Value>{1, "a"}));
    EXPECT_EQ(one({0x0C, 0x07, 1, 2, 3}).asBytes(), (Bytes{1, 2, 3}));
    // A date takes a place in the object table like any complex value.
    Value dated = one({0x09, 0x07, 0x01, 0x08, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0x09, 0x01, 0x01, 0x09, 0x04});
    EXPECT_EQ(dated[0], Value(0.0));
    // The outer array is object 0, the date 1 and the empty array 2, which is what 09 04 refers
    // to. Were the date not counted, index 2 would not exist yet.
    EXPECT_EQ(dated[2].arrayRef(), dated[1].arrayRef());
}

TEST_F(Amf3, RefusesWhatItCannotWrite) {
    struct Case {
        Value value;
        const char* error;
    };
    Value deep = Value::array();
    for (int i = 0; i < 300; ++i) deep = Value::array({deep});
    Value keyed = Value::array();
    // In AMF 3 an empty name ends the list of named members, so a member with that name would cut
    // the list short. The rule holds for an array's named part as well as for objects.
    keyed.asArray().named.set("", 1);
    const Case cases[] = {
        {Value::object({{"", 1}}), "empty member name"},
        {keyed, "empty member name"},
        {Value::object({{"f", rt::Function([](auto) { return Value(); })}}), "function"},
        {deep, "nested too deeply"},
    };
    for (const auto& c : cases) {
        auto bytes = amf3::write(c.value);
        // This has to stop the test, because the next line reads an error that only a refused
        // write has.
        ASSERT_FALSE(bytes) << c.error;
        EXPECT_NE(bytes.error().find(c.error), std::string::npos) << bytes.error();
    }
}

TEST_F(Amf3, RefusesHostileBytesWithAnError) {
    Bytes deep;
    // Each round opens an array of one item, and the null added below is the innermost value. The
    // bytes are well formed, so depth alone is the reason to refuse them.
    for (int i = 0; i < 300; ++i) deep = deep + Bytes{0x09, 0x03, 0x01};
    deep.push_back(0x01);
    Bytes textBomb = {0x09, 0x81, 0x0D, 0x01, 0x06, 0x80, 0xC0, 0x80, 0x01};  // 70 items, a 1 MiB string
    textBomb.resize(textBomb.size() + (1 << 20), 'x');
    // Each pair of bytes refers to string 0 and stands for another 1 MiB. About 1 MiB of input
    // would thus grow to 70 MiB of text if every item got its own copy.
    for (int i = 1; i < 70; ++i) textBomb = textBomb + Bytes{0x06, 0x00};
    struct Case {
        Bytes bytes;
        const char* error;
    };
    // Lengths and counts are claims that the remaining bytes must bear out: 06 FF FF FF 7F
    // announces a string of 268435391 bytes and nothing follows. In 0A 05 the low bits 01 mean an
    // object with known traits, and the rest, 1, is an index into a table that is still empty.
    const Case cases[] = {
        {{}, "past the end"},
        {{0x06, 0xFF, 0xFF, 0xFF, 0x7F}, "past the end"},
        {{0x09, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}, "past the end"},
        {{0x06, 0x02}, "string reference 1 out of range"},
        {{0x0A, 0x05}, "traits reference 1 out of range"},
        {{0x09, 0x02}, "object reference 1 out of range"},
        {{0x0A, 0x07, 0x03, 'X'}, "externalizable class \"X\""},
        {{0x11, 0x01, 0x00}, "dictionaries are not supported"},
        {{0x12}, "unknown type marker 18"},
        {deep, "nested too deeply"},
        {textBomb, "too much text"},
    };
    for (const auto& c : cases) {
        std::string error = readError(c.bytes);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST_F(Amf3, SurvivesEveryPrefixAndRandomByteFlipsOfAValidFile) {
    const Bytes valid = written(saveTree());
    // Starts with the empty input and stops one byte short of the whole. Each cut loses at least
    // the end of the root object, so no prefix may pass as complete.
    for (std::size_t size = 0; size < valid.size(); ++size) {
        EXPECT_FALSE(amf3::read(std::span(valid.data(), size))) << "prefix of " << size;
    }
    std::mt19937 random(20240611);
    std::uniform_int_distribution<std::size_t> position(0, valid.size() - 1);
    // A flip of 0 would change nothing, so the range starts at 1.
    std::uniform_int_distribution<int> flip(1, 255), flips(1, 3);
    int decoded = 0, refused = 0;
    for (int mutation = 0; mutation < 4000; ++mutation) {
        Bytes bytes = valid;
        for (int n = flips(random); n > 0; --n) bytes[position(random)] ^= static_cast<std::uint8_t>(flip(random));
        auto value = amf3::read(bytes);
        if (!value) {
            ++refused;
            continue;
        }
        ++decoded;
        (void)amf3::write(*value);  // whatever the reader makes, the writer takes or refuses
        breakCycles(*value);
    }
    // Both outcomes must be common, or the loop would exercise only the refusals or only the
    // writer.
    EXPECT_GT(decoded, 100);
    EXPECT_GT(refused, 100);
}
