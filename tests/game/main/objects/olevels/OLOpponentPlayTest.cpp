// The ghost's replay of a game record on its panel, tick by tick of its 20 ms timer.
#include "main/objects/olevels/OLOpponentPlay.h"

#include <string>
#include <vector>

#include "../../../engine/display/DisplayTest.h"
#include "rt/TimerQueue.h"

namespace {

constexpr int kItems = 10;

rt::Value ItemList(int count) {
    rt::Value rows = rt::Value::array();
    for (int number = 1; number <= count; ++number) {
        rows.asArray().push(rt::Value::array({number, "n" + std::to_string(number)}));
    }
    return rows;
}

struct Snapshot {
    int score, state;
    bool operator==(const Snapshot&) const = default;
};

class OpponentPlay : public DisplayTest {
protected:
    OpponentPlay() { rt::TimerQueue::instance().reset(); }
    ~OpponentPlay() override { rt::TimerQueue::instance().reset(); }

    // The panel after each of `ticks` timer ticks.
    std::vector<Snapshot> Ticks(int ticks) {
        std::vector<Snapshot> seen;
        for (int i = 0; i < ticks; ++i) {
            clock_->advance(OLOpponentPlay::iTimerDelay);
            rt::TimerQueue::instance().runDue();
            seen.push_back({panel->Score(), panel->State()});
        }
        return seen;
    }
    // The ticks, counted from 1, on which the panel changed.
    std::vector<int> ChangingTicks(int ticks) {
        std::vector<int> changes;
        Snapshot last{panel->Score(), panel->State()};
        const std::vector<Snapshot> seen = Ticks(ticks);
        for (std::size_t i = 0; i < seen.size(); ++i) {
            if (seen[i] != last) changes.push_back(static_cast<int>(i) + 1);
            last = seen[i];
        }
        return changes;
    }

    std::shared_ptr<OMPGame> panel = std::make_shared<OMPGame>(ItemList(kItems));
};

}  // namespace

TEST_F(OpponentPlay, TheWorkedExampleLandsOnTheFirstTicksPastItsDelays) {
    // Item 7 found 1234 ms after the start, then the completion with no delay.
    OLOpponentPlay replay(panel, "4TAAHAAAB");
    EXPECT_EQ(replay.State(), OLOpponentPlay::stPlay);
    EXPECT_EQ(ChangingTicks(70), (std::vector<int>{62, 63})) << "1240 ms is the first tick past 1234 ms";
    EXPECT_EQ(panel->Score(), 100);
    EXPECT_EQ(panel->DigitsPanel()->Digit(7), nullptr);
    EXPECT_NE(panel->DigitsPanel()->Digit(6), nullptr);
    EXPECT_EQ(panel->State(), OMPGame::stLevelComplite);
    EXPECT_EQ(replay.State(), OLOpponentPlay::stEnd);
}

TEST_F(OpponentPlay, ADelayCountsFromTheTickThatAppliedThePreviousEvent) {
    // 20 ms is not more than 20 ms: each of these waits two ticks from the one before.
    OLOpponentPlay replay(panel, "UAAAAUAAAB");
    EXPECT_EQ(ChangingTicks(6), (std::vector<int>{2, 4}));
}

TEST_F(OpponentPlay, TwoZeroDelaysLandOnSuccessiveTicks) {
    OLOpponentPlay replay(panel, "AAAAAAAAAB");
    EXPECT_EQ(Ticks(3), (std::vector<Snapshot>{{100, OMPGame::stStart}, {200, OMPGame::stStart},
                                               {200, OMPGame::stStart}}));
    EXPECT_EQ(replay.State(), OLOpponentPlay::stEnd);
}

TEST_F(OpponentPlay, TheGhostsEndIsTheRecordsLastWord) {
    struct Case {
        const char* record;
        std::vector<Snapshot> afterFourTicks;
    } cases[] = {
        {"AAAB", {{0, OMPGame::stLevelComplite}}},
        {"AAAAA" "AAAC", {{100, OMPGame::stStart}, {100, OMPGame::stLevelFailed}}},
        // A lost level's record holds only finds: the ghost plays on until the level ends.
        {"AAAAAAAAAB", {{100, OMPGame::stStart}, {200, OMPGame::stStart}}},
        // What stands behind the end is played too, and codes no one writes are passed over.
        {"AAABAAAAC", {{0, OMPGame::stLevelComplite}, {100, OMPGame::stLevelComplite}}},
        {"AAAB" "AAAD" "AAAAC", {{0, OMPGame::stLevelComplite}, {0, OMPGame::stLevelComplite},
                                 {100, OMPGame::stLevelComplite}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        panel = std::make_shared<OMPGame>(ItemList(kItems));
        OLOpponentPlay replay(panel, c.record);
        std::vector<Snapshot> expected = c.afterFourTicks;
        expected.resize(4, expected.back());
        EXPECT_EQ(Ticks(4), expected);
        EXPECT_EQ(replay.State(), OLOpponentPlay::stEnd);
    }
}

TEST_F(OpponentPlay, ARecordIsPlayedUpToItsFirstFault) {
    const char* faulty[] = {
        "AAAAA" "AAAAA" "AAAAB",  // item 0 found twice
        "AAAAA" "AAAAK" "AAAAB",  // item 10 of a list of ten
        "AAAAA" "AA",             // a truncated event
        "AAAAA" "A,AAB" "AAAB",   // a character outside the alphabet
        "AAAAA" "AAAA",           // a find without its index
    };
    for (const char* record : faulty) {
        SCOPED_TRACE(record);
        panel = std::make_shared<OMPGame>(ItemList(kItems));
        OLOpponentPlay replay(panel, record);
        EXPECT_EQ(Ticks(10).back(), (Snapshot{100, OMPGame::stStart}));
        EXPECT_EQ(replay.State(), OLOpponentPlay::stEnd);
        EXPECT_EQ(panel->DigitsPanel()->numChildren(), kItems - 1);
    }
}

TEST_F(OpponentPlay, WithoutARecordOrAPanelTheGhostStaysIdle) {
    OLOpponentPlay empty(panel, "");
    OLOpponentPlay noPanel(nullptr, "AAAB");
    EXPECT_EQ(Ticks(5).back(), (Snapshot{0, OMPGame::stStart}));
    EXPECT_EQ(empty.State(), OLOpponentPlay::stNone);
    EXPECT_EQ(noPanel.State(), OLOpponentPlay::stNone);
    EXPECT_EQ(panel->DigitsPanel()->numChildren(), kItems);
}

TEST_F(OpponentPlay, NothingIsPlayedOnceTheReplayIsFreedOrItsPanelIsGone) {
    OLOpponentPlay freed(panel, "AAAAA");
    freed.Free();
    EXPECT_EQ(Ticks(3).back(), (Snapshot{0, OMPGame::stStart}));

    OLOpponentPlay orphaned(panel, "AAAAA");
    panel.reset();
    rt::TimerQueue::instance().runDue();
    clock_->advance(100);
    rt::TimerQueue::instance().runDue();  // the timer ticks on a panel that is no more
    EXPECT_EQ(orphaned.State(), OLOpponentPlay::stPlay);
}
