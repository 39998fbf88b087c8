/*
 * Checks the text form of a recorded game by writing events with GameRecordEvent::encoded and
 * reading them back through GameRecordReader. A record is the events' texts joined without
 * separators, so the reader finds the next event only by decoding the one before, and a fault ends
 * the reading. The fixed cases pin the format and the kinds of fault. The last test damages random
 * records and compares what is read with the events that lie before the damage.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "main/objects/multyplayer/AIConvertChar.h"
#include "main/objects/multyplayer/GameRecordEvent.h"
#include "main/objects/multyplayer/GameRecordReader.h"
#include "rt/Trace.h"

namespace {

using Event = GameRecordEvent;

constexpr int kItems = 50;

// The index is stored from 0, so index 7 stands for the eighth row of the item list.
Event find(std::int64_t delay, int index) { return {.delay = delay, .code = Event::comSelectNumber, .index = index}; }
Event ending(std::int64_t delay, int code) { return {.delay = delay, .code = code}; }

std::string write(const std::vector<Event>& events) {
    std::string record;
    for (const auto& event : events) record += event.encoded();
    return record;
}

// The reader needs the number of items to tell a valid index from one outside the list.
std::vector<Event> readAll(const std::string& record, int itemCount = kItems) {
    GameRecordReader reader(record, itemCount);
    std::vector<Event> events;
    while (auto event = reader.next()) events.push_back(*event);
    return events;
}

TEST(GameRecord, WritesAFindAndTheCompletionThatFollowsIt) {
    // The find is 4TA for the delay, A for the code and H for index 7; the completion is AAA and B
    // and has no index.
    EXPECT_EQ(write({find(1234, 7), ending(0, Event::comLevelComplete)}), "4TAAHAAAB");
}

TEST(GameRecord, ACompletedLevelReadsBackEventByEvent) {
    const std::vector<Event> play = {find(15230, 3),  find(2104, 0), find(61, 12), find(0, 49),
                                     find(238327, 7), ending(0, Event::comLevelComplete)};
    const std::string record = write(play);
    // Five finds take five characters each and the completion four, 29 in all.
    ASSERT_EQ(record.size(), 5u * 5 + 4);
    EXPECT_EQ(record.substr(record.size() - 4), "AAAB");

    GameRecordReader reader(record, kItems);
    for (const auto& expected : play) EXPECT_EQ(reader.next(), expected);
    EXPECT_EQ(reader.next(), std::nullopt);
    EXPECT_EQ(reader.next(), std::nullopt);  // stays used up
}

// The three characters hold at most 238327 ms, so the 300000 ms pause reads back shorter than it
// was.
TEST(GameRecord, ALongPauseIsWrittenAsTheLongestDelay) {
    const std::string record = write({find(300000, 4), ending(0, Event::comLevelFailed)});
    EXPECT_EQ(record, "999AEAAAC");
    EXPECT_EQ(readAll(record), (std::vector<Event>{find(238327, 4), ending(0, Event::comLevelFailed)}));
}

TEST(GameRecord, TheEmptyRecordHoldsNoEvents) { EXPECT_TRUE(readAll("").empty()); }

TEST(GameRecordReader, ReadsUnknownCodesAndEventsBehindTheEndAsTheyStand) {
    // Code 3 is unknown and is read as an event without an index, so the find after it still
    // starts at the right character. The find behind the completion is also returned; judging such
    // events is not the reader's task.
    const std::vector<Event> events = {ending(5, 3), find(1, 2), ending(2, Event::comLevelComplete), find(3, 4)};
    EXPECT_EQ(readAll(write(events)), events);
}

TEST(GameRecordReader, EndsTheReadablePartAtTheFirstFault) {
    // The two finds fill characters 0 to 9, so the fault's event starts at 10 in each case. They
    // also use up indexes 1 and 2, which the case of an index found twice relies on.
    const std::string good = write({find(100, 1), find(200, 2)});  // two events, then the fault
    struct Case {
        const char* fault;
        std::string tail;
        int itemCount;
    };
    const Case cases[] = {
        {"foreign character in a delay", "AA,AC" + write({find(9, 3)}), kItems},
        {"foreign character in a code", "AAA-C", kItems},
        {"foreign character in an index", "AAAA " + write({find(9, 3)}), kItems},
        {"index at the end of the list", write({find(9, 5)}), 5},
        {"index beyond the list", write({find(9, 61), find(9, 3)}), kItems},
        {"index found twice", write({find(9, 1), find(9, 2)}), kItems},
        {"delay cut short", "AA", kItems},
        {"find without its index", "AAAA", kItems},
        {"code cut short", "BAA", kItems},
    };
    for (const auto& c : cases) {
        // A fresh capture for each case keeps an earlier case's message from satisfying the check.
        rt::TraceCapture trace;
        EXPECT_EQ(readAll(good + c.tail, c.itemCount), readAll(good)) << c.fault;
        EXPECT_TRUE(trace.contains("unreadable from character 10")) << c.fault;
    }
}

// Records from outside may be anything: a damaged record keeps every event that lies wholly before the
// damage, a truncated one is exactly those events, and neither yields an index outside the list or one
// found twice.
TEST(GameRecordReader, SurvivesDamagedRecords) {
    // The constant seed makes a failing round come up again on the next run.
    std::mt19937 random(20240517);
    std::vector<int> order(kItems);
    for (int i = 0; i < kItems; ++i) order[i] = i;
    // Most replacement bytes are from the alphabet, so damage can also leave a record that reads
    // well but says something else.
    const std::string bytes = std::string(AIConvertChar::ABC) + ",; \x80\xFF";
    rt::TraceCapture trace;

    for (int round = 0; round < 500; ++round) {
        // Taking the indexes from a shuffled list gives finds without repeats.
        std::shuffle(order.begin(), order.end(), random);
        std::vector<Event> play;
        for (int i = 0, finds = 1 + static_cast<int>(random() % kItems); i < finds; ++i)
            play.push_back(find(random() % 300000, order[i]));
        play.push_back(ending(random() % 100, Event::comLevelComplete));
        std::string record = write(play);

        const std::size_t damageAt = random() % record.size();
        std::vector<Event> intact;
        // An event is intact if it ends at or before the damaged character. With finds of five
        // characters, damage at 10 leaves two of them and damage at 9 leaves one.
        for (std::size_t length = 0; const auto& event : play) {
            if ((length += event.encoded().size()) > damageAt) break;
            intact.push_back(event);
        }
        // The intact events go through writing and reading too, because delays above 238327 are
        // shortened on the way and would not equal the originals.
        const std::vector<Event> expected = readAll(write(intact));
        const bool truncated = round % 2 == 1;
        if (truncated) record.resize(damageAt);
        else record[damageAt] = bytes[random() % bytes.size()];

        const std::vector<Event> read = readAll(record);
        // A cut record must give exactly the intact events. A replaced character may still be
        // valid, so there more events can follow and only the beginning is compared.
        if (truncated) {
            EXPECT_EQ(read, expected) << record;
        }
        // std::equal reads as many events from read as expected has, so the size must be asserted
        // first.
        ASSERT_GE(read.size(), expected.size()) << record;
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), read.begin())) << record;
        std::vector<bool> seen(kItems);
        for (const auto& event : read) {
            if (!event.isFind()) continue;
            // The bounds are tested before seen is indexed, and the ASSERT stops the test before
            // the assignment below could write outside it.
            ASSERT_TRUE(event.index >= 0 && event.index < kItems && !seen[event.index]) << record;
            seen[event.index] = true;
        }
    }
}

}  // namespace
