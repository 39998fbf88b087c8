// The game record reader on mutated records: the events it reads are, written again, the record's
// beginning; every find names a new item of the level's list; reading always ends.
#include <gtest/gtest.h>

#include <bitset>

#include "main/objects/multyplayer/GameRecordReader.h"
#include "rt/Trace.h"
#include "support/Fuzz.h"

namespace {

// Field values at the edges of the alphabet and of the event codes.
const std::vector<std::string> kRecordTokens = {"A", "B", "C", "9", "AAA", "999", "AAAA", "AAAB", "AAAC", "AAAAA",
                                                "AAAA9", "*", ",", "\xC3\xA9", "none,none"};

bool readRecord(fuzz::Input input) {
    const std::string record(fuzz::text(input));
    rt::TraceCapture quiet;
    bool whole = false;  // read to its end with the largest list
    // The smallest list, the largest of a level, and more items than a record can name.
    for (int itemCount : {1, 50, 100}) {
        GameRecordReader reader(record, itemCount);
        std::string readBack;
        std::bitset<AIConvertChar::Base> found;
        for (std::size_t events = 0; auto event = reader.next(); ++events) {
            if (events > record.size() / 4) {
                ADD_FAILURE() << "more events than the record can hold";
                return false;
            }
            if (event->isFind()) {
                EXPECT_LT(event->index, itemCount);
                EXPECT_FALSE(found.test(static_cast<std::size_t>(event->index))) << "item " << event->index << " twice";
                found.set(static_cast<std::size_t>(event->index));
            }
            readBack += event->encoded();
        }
        EXPECT_TRUE(record.starts_with(readBack)) << "the events read are not the record's";
        whole = readBack.size() == record.size();
    }
    return whole;
}

}  // namespace

TEST(GameRecordFuzz, ReadsOnlyWhatTheRecordSays) {
    fuzz::run({.name = "game-record",
               .folder = fuzz::folder("game", "game-record"),
               .dictionary = kRecordTokens,
               .target = readRecord,
               .runs = 20000});
}
