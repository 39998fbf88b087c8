#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "main/objects/multyplayer/GameRecordEvent.h"
#include "main/objects/ogame/OGGame.h"
#include "main/objects/sendreceive/Command.h"

namespace {

using Commands = std::vector<std::string>;

// A play field reduced to what the rules see of it, resolving finds the way the real one does.
class FakeField final : public IGField {
public:
    FakeField(OGGame& rules, int& freed) : rules_(rules), freed_(freed) {}

    const std::string& recordString() const override { return record; }
    void prVisible(bool visible) override { shown.push_back(visible); }
    void Free() override { ++freed_; }

    void find(int index, bool last) {
        rules_.CalculateScore();
        rules_.Sender().SendCommand(Command::RemoveObject, {index});
        record += GameRecordEvent{.delay = 0, .index = index}.encoded();
        if (last) rules_.State(OGGame::stLevelComplite);
        rules_.Sender().SendCommand(Command::CurrentObjectSound);
    }

    std::string record;
    std::vector<bool> shown;

private:
    OGGame& rules_;
    int& freed_;
};

class OGGameTest : public ::testing::Test {
protected:
    static constexpr double kWidth = 640, kHeight = 600;

    OGGameTest() {
        for (auto name : {Command::ChangeTime, Command::TimeEnd, Command::DecreaseTime, Command::AddScoreSound,
                          Command::RemoveObject, Command::CurrentObjectSound})
            receiver.AddListener(name, [this, name](std::span<const rt::Value> args) {
                log.push_back(std::string(name) + (args.empty() ? "" : " " + args[0].toString()));
            });
    }

    OGGame& start(int seconds, OReceiver* to) {
        game = std::make_unique<OGGame>(level, seconds, to, kWidth, kHeight,
                                        [this](const rt::Value& data, OGGame& rules, double width, double height) {
                                            EXPECT_EQ(data, level);
                                            EXPECT_EQ(width, kWidth);
                                            EXPECT_EQ(height, kHeight);
                                            auto made = std::make_shared<FakeField>(rules, freed);
                                            field = made.get();
                                            return made;
                                        });
        runs = 0;
        return *game;
    }
    OGGame& start(int seconds) { return start(seconds, &receiver); }

    // Steps the rules up to the given logic run and gives the commands of that last run.
    Commands runTo(int run) {
        while (runs < run) {
            log.clear();
            game->OnEnterFrame();
            ++runs;
        }
        return log;
    }

    Commands take() { return std::exchange(log, {}); }

    rt::Value level = rt::Value::array({"mask", "picture", rt::Value::array(), 5});
    OReceiver receiver;
    Commands log;
    std::unique_ptr<OGGame> game;
    FakeField* field = nullptr;
    int freed = 0;
    int runs = 0;
};

TEST_F(OGGameTest, StartsRunningWithTheWholeClockShown) {
    OGGame& rules = start(300);
    EXPECT_EQ(rules.Field().get(), field);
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
        log.clear();
        rules.Miss();
        EXPECT_EQ(take(), (Commands{"DecreaseTime 10", "ChangeTime " + std::to_string(c.left)})) << c.seconds;
        EXPECT_EQ(rules.State(), OGGame::stWaitClick);
        runTo(c.runsBefore + 1);
        EXPECT_EQ(rules.State(), c.left == 0 ? OGGame::stLevelFailed : OGGame::stWaitClick) << c.seconds;
    }
}

TEST_F(OGGameTest, CompletionFixesTheTimeBonusAndCountsItIntoTheScore) {
    OGGame& rules = start(300);
    for (int index = 0; index < 4; ++index) field->find(index, false);
    const int completedAt = (300 - 37) * OGGame::iOneTime;
    runTo(completedAt);
    log.clear();
    field->find(4, true);
    EXPECT_EQ(take(), (Commands{"RemoveObject 4", "CurrentObjectSound"}));
    EXPECT_EQ(rules.State(), OGGame::stLevelComplite);
    EXPECT_EQ(rules.TimeBonusScore(), 370);
    EXPECT_EQ(rules.Score(), 500);

    struct Case {
        int run;  // after completion
        Commands sent;
        int score;
    };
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
    OGGame& rules = start(1);
    runTo(OGGame::iOneTime);
    ASSERT_EQ(rules.State(), OGGame::stLevelFailed);
    field->find(0, true);
    EXPECT_EQ(rules.State(), OGGame::stLevelComplite);
    EXPECT_EQ(rules.Score(), 100);
    EXPECT_EQ(rules.TimeBonusScore(), 0);
    EXPECT_EQ(runTo(OGGame::iOneTime + 6), Commands{});
    EXPECT_EQ(rules.Score(), 100);
}

TEST_F(OGGameTest, WithoutAReceiverTheClockRunsUnseen) {
    OGGame& rules = start(300, nullptr);
    field->find(2, false);
    rules.Miss();
    runTo(290 * OGGame::iOneTime);
    EXPECT_EQ(take(), Commands{});
    EXPECT_EQ(rules.State(), OGGame::stLevelFailed);
    EXPECT_EQ(rules.Score(), 100);
}

TEST_F(OGGameTest, OwnsItsFieldUntilFreed) {
    OGGame& rules = start(300);
    field->find(3, false);
    EXPECT_EQ(rules.prRecord(), "AAAAD");
    rules.prVisible(false);
    rules.prVisible(true);
    EXPECT_EQ(field->shown, (std::vector<bool>{false, true}));

    rules.Free();
    rules.Free();
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(rules.Field(), nullptr);
    EXPECT_EQ(rules.prRecord(), "");
    rules.prVisible(true);  // no field left to show

    start(300);
    game.reset();  // dropping the rules frees the field
    EXPECT_EQ(freed, 2);
}

}  // namespace
