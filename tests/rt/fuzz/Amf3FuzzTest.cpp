// The AMF 3 reader on mutated inputs: whatever it takes holds no cycle, and written back and read again
// gives the same bytes; whatever it refuses, it refuses without a crash or a leak.
#include <gtest/gtest.h>

#include "rt/Amf3.h"
#include "support/Fuzz.h"
#include "support/ValueGraph.h"

namespace amf3 = rt::amf3;

namespace {

using namespace std::string_literals;

// Markers with their commonest headers: inline and referenced strings, arrays, objects and traits.
const std::vector<std::string> kAmf3Tokens = {
    "\0"s, "\x01"s, "\x04\xFF\xFF\xFF\xFF"s, "\x05\x7F\xF8\0\0\0\0\0\0"s, "\x06\x01"s, "\x06\x00"s, "\x06\x02"s,
    "\x08\x01"s, "\x09\x01\x01"s, "\x09\x00"s, "\x09\x02"s, "\x0A\x0B\x01"s, "\x0A\x01"s, "\x0A\x00"s, "\x0A\x02"s,
    "\x0A\x13\x03P\x03x"s, "\x0A\x05"s, "\x0B\x03<"s, "\x0C\x03\xFF"s, "\x0D\x03\x00"s, "\x10\x03\x00\x01"s, "\x11"s,
    "\x17OCacheClass"s, "\x19OPlayerClass"s, "\xFF\xFF\xFF\x7F"s};

bool readWriteRead(fuzz::Input input) {
    auto value = amf3::read(input);
    if (!value) return false;
    EXPECT_FALSE(hasCycle(*value));
    auto written = amf3::write(*value);
    if (!written) {
        // The one thing the reader takes that the writer cannot express: a sealed member without a name.
        EXPECT_NE(written.error().find("empty member name"), std::string::npos) << written.error();
        return true;
    }
    auto again = amf3::read(*written);
    EXPECT_TRUE(again) << again.error();
    if (!again) return true;
    auto rewritten = amf3::write(*again);
    EXPECT_TRUE(rewritten && *rewritten == *written) << "read, written and read again, the value changed";
    return true;
}

}  // namespace

TEST(Amf3Fuzz, ReadWriteReadGivesTheSameValue) {
    amf3::registerClassAlias({"OCacheClass", {}, true});
    amf3::registerClassAlias({"OPlayerClass", {"iName", "iScore", "iGParams"}, false});
    fuzz::run({.name = "amf3",
               .folder = fuzz::folder("rt", "amf3"),
               .dictionary = kAmf3Tokens,
               .target = readWriteRead,
               .runs = 20000});
    amf3::clearClassAliases();
}
