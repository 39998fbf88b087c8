/*
 * Plays levels of OGGame in logic runs and compares the commands it sends its receiver with its
 * state and score. A test starts a game on a generated level, makes finds through the field and
 * misses through the rules, then steps to a chosen run and reads what was logged there. The
 * helpers share the game, its field, the log and the run count, so a game has to be started before
 * they are used.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FieldFixture.h"
#include "main/objects/ogame/OGGame.h"

namespace {

using Commands = std::vector<std::string>;

class OGGameTest : public FieldFixture {
protected:
    static constexpr double kWidth = 640, kHeight = 600;

    // A level of `items` items, n1 to n<items>, side by side.
    static rt::Value LevelOf(int items) {
        std::vector<FixtureShape> shapes;
        // Item i starts at x = 100 * i and is 50 wide, so neighbours stay 50 apart and the fifth
        // ends at 550.
        for (int i = 1; i <= items; ++i) shapes.push_back({"n" + std::to_string(i), {i * 100.0, 100, 50, 50}});
        return Level(600, 600, shapes);
    }

    // The run count goes back to zero because runTo counts from the start of the current game. The
    // log is left alone, so what the constructor sent can still be read.
    OGGame& start(int seconds, OReceiver* to, int items = 5) {
        game = std::make_unique<OGGame>(LevelOf(items), seconds, to, kWidth, kHeight);
        field = game->Field().get();
        runs = 0;
        return *game;
    }
    OGGame& start(int seconds) { return start(seconds, &receiver); }

    // A find of that item through the field, as a tap or the demo makes it.
    void find(int index) { field->OnClickToIndex(index, 0, 0); }

    // Steps the rules up to the given logic run and gives the commands of that last run.
    Commands runTo(int run) {
        // The target is an absolute run, not a number of steps: runTo(60) after runTo(59) steps
        // once. If the target is already reached, nothing is stepped or cleared.
        while (runs < run) {
            log.clear();
            game->OnEnterFrame();
            ++runs;
        }
        return log;
    }

    std::unique_ptr<OGGame> game;
    OGField* field = nullptr;
    int runs = 0;
};

TEST_F(OGGameTest, StartsRunningWithTheWholeClockShown) {
    OGGame& rules = start(300);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->scrollRect(), (rt::Rectangle{0, 0, kWidth, kHeight}));  // the view asked for, at scale 1
    EXPECT_EQ(take(), Commands{"ChangeTime 300"});
    EXPECT_EQ(rules.State(), OGGame::stWaitClick);
    EXPECT_EQ(rules.Score(), 0);
    EXPECT_EQ(rules.TimeBonusScore(), 0);
}

TEST_F(OGGameTest, TheClockCountsSecondsOfSixtyRunsAndFailsTheLevelAtZero) {
    struct Case {
        int run;
        Commands sent;
        int state;
    };
    // Run 15660 is second 261, which leaves 39 on the clock; TimeEnd goes out from there up to run
    // 300 * 60 = 18000. Runs must rise down the table, as runTo can't go back.
    const Case cases[] = {
        {1, {}, OGGame::stWaitClick},
        {59, {}, OGGame::stWaitClick},
        {60, {"ChangeTime 299"}, OGGame::stWaitClick},
        {15659, {}, OGGame::stWaitClick},
        {15660, {"ChangeTime 39", "TimeEnd"}, OGGame::stWaitClick},
        {15661, {"TimeEnd"}, OGGame::stWaitClick},
        {17999, {"TimeEnd"}, OGGame::stWaitClick},
        {18000, {"ChangeTime 0", "TimeEnd"}, OGGame::stLevelFailed},
        {18001, {}, OGGame::stLevelFailed},
        {18060, {}, OGGame::stLevelFailed},
    };
    OGGame& rules = start(300);
    for (const auto& c : cases) {
        EXPECT_EQ(runTo(c.run), c.sent) << "run " << c.run;
        EXPECT_EQ(rules.State(), c.state) << "run " << c.run;
    }
    EXPECT_EQ(rules.TimeBonusScore(), 0);
}

TEST_F(OGGameTest, AMissTakesTenSecondsAndOneThatEmptiesTheClockFailsTheNextRun) {
    struct Case {
        int seconds;
        int runsBefore;
        int left;
    };
    const Case cases[] = {
        {300, 17700, 0},  // 5 s left after 295 clock seconds
        {5, 0, 0},
        {10, 0, 0},
        {5, 59, 0},  // the next run is also a clock second
        {300, 0, 290},
    };
    for (const auto& c : cases) {
        OGGame& rules = start(c.seconds);
        runTo(c.runsBefore);
        // runTo(0) clears nothing, so without this line the ChangeTime sent at the start would be
        // taken for part of the miss.
        log.clear();
        rules.Miss();
        EXPECT_EQ(take(), (Commands{"DecreaseTime 10", "ChangeTime " + std::to_string(c.left)})) << c.seconds;
        // Even with the clock at 0 the miss itself leaves the state alone; the failure comes with
        // the next run.
        EXPECT_EQ(rules.State(), OGGame::stWaitClick);
        runTo(c.runsBefore + 1);
        EXPECT_EQ(rules.State(), c.left == 0 ? OGGame::stLevelFailed : OGGame::stWaitClick) << c.seconds;
    }
}

TEST_F(OGGameTest, CompletionFixesTheTimeBonusAndCountsItIntoTheScore) {
    OGGame& rules = start(300);
    for (int index = 0; index < 4; ++index) find(index);
    // 263 seconds are played and 37 are left, which makes a bonus of 37 * 10 = 370 beside the 5 *
    // 100 for the finds.
    const int completedAt = (300 - 37) * OGGame::iOneTime;
    runTo(completedAt);
    log.clear();
    find(4);
    EXPECT_EQ(take(), (Commands{"RemoveObject 4", "CurrentObjectSound"}));
    EXPECT_EQ(rules.State(), OGGame::stLevelComplite);
    EXPECT_EQ(rules.TimeBonusScore(), 370);
    EXPECT_EQ(rules.Score(), 500);

    struct Case {
        int run;  // after completion
        Commands sent;
        int score;
    };
    // Every sixth run moves one second from the clock into the score as 10 points, so run 37 * 6 =
    // 222 reaches 500 + 370 = 870 and later runs add nothing.
    const Case cases[] = {
        {1, {}, 500},
        {5, {}, 500},
        {6, {"ChangeTime 36", "AddScoreSound"}, 510},
        {7, {}, 510},
        {12, {"ChangeTime 35", "AddScoreSound"}, 520},
        {37 * 6, {"ChangeTime 0", "AddScoreSound"}, 870},
        {38 * 6, {}, 870},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(runTo(completedAt + c.run), c.sent) << "run " << c.run;
        EXPECT_EQ(rules.Score(), c.score) << "run " << c.run;
    }
    EXPECT_EQ(rules.TimeBonusScore(), 370);
    EXPECT_EQ(rules.State(), OGGame::stLevelComplite);
}

TEST_F(OGGameTest, AFindAfterTheLevelFailedStillScoresButEarnsNoTimeBonus) {
    OGGame& rules = start(1, &receiver, 1);
    runTo(OGGame::iOneTime);
    ASSERT_EQ(rules.State(), OGGame::stLevelFailed);
    find(0);
    EXPECT_EQ(rules.State(), OGGame::stLevelComplite);
    EXPECT_EQ(rules.Score(), 100);
    EXPECT_EQ(rules.TimeBonusScore(), 0);
    // Six runs would be enough for the first step of a bonus count, so an empty log here shows
    // that none is running.
    EXPECT_EQ(runTo(OGGame::iOneTime + 6), Commands{});
    EXPECT_EQ(rules.Score(), 100);
}

TEST_F(OGGameTest, WithoutAReceiverTheClockRunsUnseen) {
    OGGame& rules = start(300, nullptr);
    find(2);
    rules.Miss();
    // The miss took 10 of the 300 seconds, so the clock is empty after 290.
    runTo(290 * OGGame::iOneTime);
    EXPECT_EQ(take(), Commands{});
    EXPECT_EQ(rules.State(), OGGame::stLevelFailed);
    EXPECT_EQ(rules.Score(), 100);
}

TEST_F(OGGameTest, OwnsItsFieldUntilFreed) {
    OGGame& rules = start(300);
    find(3);
    // Four characters of delay, all zero, then D for index 3.
    EXPECT_EQ(rules.prRecord(), "AAAAD");
    rules.prVisible(false);
    EXPECT_FALSE(field->visible());
    rules.prVisible(true);
    EXPECT_TRUE(field->visible());

    // A second owner keeps the field alive past Free, so that its emptied child list can still be
    // looked at.
    std::shared_ptr<OGField> held = rules.Field();
    rules.Free();
    rules.Free();
    EXPECT_EQ(held->numChildren(), 0);
    EXPECT_EQ(rules.Field(), nullptr);
    EXPECT_EQ(rules.prRecord(), "");
    rules.prVisible(true);  // no field left to show

    start(300);
    held = game->Field();
    game.reset();  // dropping the rules frees the field
    EXPECT_EQ(held->numChildren(), 0);
}

}  // namespace
