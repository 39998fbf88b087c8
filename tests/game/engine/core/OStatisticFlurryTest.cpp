/*
 * Drives the static OStatisticSystem with a recording back end and compares the exact event lines
 * that come out, then repeats part of this with the desktop back end, whose output is read from
 * the trace and from a log file. Two time sources are under the tests' control: the virtual clock
 * times a level, and system->epoch gives the wall time since the first start. What must outlive a
 * run is kept in the game's custom data under "statistic_config", so a second run() on the same
 * game acts as a restart. Each test has to call run() or runDesktop() before events can flow.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/OConfiguration.h"
#include "engine/core/OStatisticFlurry.h"
#include "engine/core/OStatisticFlurryDesktop.h"
#include "game/engine/game/GameStateFixture.h"
#include "rt/Clock.h"
#include "rt/Files.h"
#include "rt/Trace.h"
#include "rt/Xml.h"

namespace {

// The epoch counts milliseconds while time_start is stored in minutes, so 28'000'000 * 60'000 ms
// is expected back as 28'000'000.
constexpr double kMinuteMs = 60'000;

// Analytics that write each event as "name key=value|key=value".
class RecordedAnalytics final : public OStatisticFlurry {
public:
    // Static because init() takes ownership of the instance and the test keeps no pointer to it.
    // The list therefore outlives each test and has to be cleared in SetUp.
    static inline std::vector<std::string> events;

protected:
    // Parameters keep the order they were passed in, so the expected lines check order as well as
    // content. An event without parameters is its bare name, with no space after it.
    void logEvent(const std::string& name, const Parameters& parameters) override {
        std::string line = name;
        for (std::size_t i = 0; i < parameters.size(); ++i)
            line += (i ? "|" : " ") + parameters[i].first + "=" + parameters[i].second;
        events.push_back(line);
    }
};

class AnalyticsTest : public GameStateFixture {
protected:
    void SetUp() override {
        GameStateFixture::SetUp();
        // The clock must be in place before any level starts, since level times are differences
        // between two of its readings.
        rt::setClock(clock);
        OConfiguration::init(rt::XmlNode(), rt::XmlNode());
        // Comes back as the two-digit "platform=05" in the game_loaded event.
        OConfiguration::setPlatformId(5);
        system->epoch = 28'000'000 * kMinuteMs;  // a whole minute
        RecordedAnalytics::events.clear();
        // The flag is static, so it is forced off here and a test that wants the file turns it on
        // itself.
        OStatisticFlurryDesktop::logToFile = false;
        game = start();
        game->prPlayerName("ALICE");
    }
    // Analytics was handed the game, so it is reset before the base fixture takes its own state
    // down.
    void TearDown() override {
        OStatisticSystem::reset();
        OStatisticFlurryDesktop::logToFile = builtLogToFile;
        OConfiguration::reset();
        rt::setClock(std::make_shared<rt::RealClock>());
        GameStateFixture::TearDown();
    }

    // A new run of the program on the same device.
    void run() { OStatisticSystem::init(std::make_unique<RecordedAnalytics>(), game, ""); }
    // The events sent by the action.
    template <class Action>
    std::vector<std::string> sent(Action action) {
        // Drops what earlier steps sent, so that the result holds the events of this action alone.
        RecordedAnalytics::events.clear();
        action();
        return RecordedAnalytics::events;
    }
    rt::Value config() const { return game->GetCustomData("statistic_config"); }

    std::shared_ptr<rt::VirtualClock> clock = std::make_shared<rt::VirtualClock>(1000);
    std::shared_ptr<OCGame> game;
    // Read while the fixture is constructed, before SetUp overwrites the flag. Reading it in SetUp
    // after that point would make TearDown restore the wrong value.
    const bool builtLogToFile = OStatisticFlurryDesktop::logToFile;
};

using Events = std::vector<std::string>;

// SetUp does not call run(), so each of these calls meets a system without a back end and must
// leave the stored config absent too.
TEST_F(AnalyticsTest, NothingIsSentOrStoredBeforeInit) {
    OStatisticSystem::gameLoaded("en");
    OStatisticSystem::nameEntered();
    OStatisticSystem::clickPlayButton();
    OStatisticSystem::startLevel(1, 1, false);
    OStatisticSystem::endLevel(true);
    OStatisticSystem::clickRateInRateWindow();
    EXPECT_TRUE(RecordedAnalytics::events.empty());
    EXPECT_TRUE(config().isNullish());
}

// The steps build on each other: levels started, the language and the start time carry over from
// one check to the next, so their order cannot be changed freely.
TEST_F(AnalyticsTest, AFreshDeviceSendsTheGoldenSequence) {
    run();
    EXPECT_EQ(sent([] { OStatisticSystem::gameLoaded("en"); }), Events{"game_loaded platform=05|language=en"});
    EXPECT_EQ(config()["time_start"].toNumber(), 28'000'000);
    EXPECT_EQ(sent([] { OStatisticSystem::nameEntered(); OStatisticSystem::nameEntered(); }),
              Events{"name_entered"});
    EXPECT_EQ(sent([] { OStatisticSystem::clickPlayButton(); OStatisticSystem::clickPlayButton(); }),
              Events{"play_started"});

    // 29'900 ms is 29.9 s and falls into the first bucket. Level 1 is new, so start and completion
    // each send a second, unique event. The win gives status 1 although the second argument is
    // true, because the level has no opponent.
    EXPECT_EQ(sent([&] {
                  OStatisticSystem::startLevel(1, 1, false);
                  clock->advance(29'900);
                  OStatisticSystem::endLevel(true, true);  // no opponent: not beaten
                  OStatisticSystem::endLevel(true);        // no level runs
              }),
              (Events{"level_started level=0001|opponent=0", "level_started_unique level=0001|opponent=0",
                      "level_complete level=0001|time=1: 00-30 sec|status=1|level_time=001 - 1: 00-30 sec"
                      "|level_status=001 - 1",
                      "level_complete_unique level=0001|time=1: 00-30 sec|status=1"
                      "|level_time=001 - 1: 00-30 sec|level_status=001 - 1"}));

    // Level 1 was already started and completed, so its unique events stay away, while level 2 is
    // new and sends them. Exactly 30 s belongs to bucket 2, and 61 s to bucket 3. With an
    // opponent, endLevel(true, true) gives status 0; a lost level gives 2.
    EXPECT_EQ(sent([&] {
                  OStatisticSystem::startLevel(1, 1, true);
                  clock->advance(30'000);
                  OStatisticSystem::endLevel(true, true);
                  OStatisticSystem::startLevel(2, 2, true);
                  clock->advance(61'000);
                  OStatisticSystem::endLevel(false);
              }),
              (Events{"level_started level=0001|opponent=1",
                      "level_complete level=0001|time=2: 30-60 sec|status=0|level_time=001 - 2: 30-60 sec"
                      "|level_status=001 - 0",
                      "level_started level=0002|opponent=1", "level_started_unique level=0002|opponent=1",
                      "level_complete level=0002|time=3: 01-02 min|status=2|level_time=002 - 3: 01-02 min"
                      "|level_status=002 - 2",
                      "level_complete_unique level=0002|time=3: 01-02 min|status=2"
                      "|level_time=002 - 3: 01-02 min|level_status=002 - 2"}));

    // Above 200 every third level is unique; the others still raise the highest level started.
    for (auto [level, unique] : {std::pair{200, true}, {201, false}, {202, false}, {203, true}}) {
        SCOPED_TRACE(level);
        // The init capture copies the structured binding into the lambda under the same name.
        auto events = sent([level = level] { OStatisticSystem::startLevel(level, 1, false); });
        std::string padded = "level=0" + std::to_string(level) + "|opponent=0";
        Events expected{"level_started " + padded};
        if (unique) expected.push_back("level_started_unique " + padded);
        EXPECT_EQ(events, expected);
        // The stored level rises for 201 and 202 too, although they send no unique event.
        EXPECT_EQ(config()["last_level_started"].toInt(), level);
    }

    // The minutes count from the stored start: 179 is still under three hours, 180 is exactly
    // three and moves to the next bucket, and -1 means the wall clock stands before the start,
    // which gives "null". The level is 203, the highest started so far.
    for (auto [minutes, label] : {std::pair{179.0, "04: 01-03 hour"}, {180.0, "05: 03-10 hour"},
                                  {-1.0, "null"}}) {
        system->epoch = (28'000'000 + minutes) * kMinuteMs;
        EXPECT_EQ(sent([] { OStatisticSystem::clickRateInRateWindow(); }),
                  Events{std::string("click_rate type=rate|level=0203|time=") + label});
    }
    // The language is already "en" from gameLoaded, so the first languageChanged sends nothing and
    // the second reports en to de.
    EXPECT_EQ(sent([] {
                  OStatisticSystem::clickSkipInRateWindow();
                  OStatisticSystem::clickCancelInRateWindow();
                  OStatisticSystem::languageChanged("en");
                  OStatisticSystem::languageChanged("de");
                  OStatisticSystem::clickBannerInMoregames("77", 2);
                  OStatisticSystem::showedRateWindow();
                  OStatisticSystem::clickRateInMainMenu();
              }),
              (Events{"click_rate type=skip", "click_rate type=cancel", "language_changed from=en|to=de",
                      "click_moregames id=77|position=2", "ad_showed type=rate",
                      "btn_click type=rate_in_mainmenu"}));

    // The next run: Play counts again, the name and the levels already seen do not.
    run();
    // Level 3 was never started here, but 203 is stored as the highest start, so it does not count
    // as unique.
    EXPECT_EQ(sent([] {
                  OStatisticSystem::clickPlayButton();
                  OStatisticSystem::nameEntered();
                  OStatisticSystem::startLevel(3, 3, false);
              }),
              (Events{"play_started", "level_started level=0003|opponent=0"}));
}

// No level has been started, so the level in the event comes from the player, who has none yet:
// 0000. The epoch has not moved since gameLoaded stored the start, so zero minutes land in the
// first bucket.
TEST_F(AnalyticsTest, ARateClickBeforeAnyLevelTakesThePlayersLevelCount) {
    run();
    OStatisticSystem::gameLoaded("en");
    EXPECT_EQ(sent([] { OStatisticSystem::clickRateInRateWindow(); }),
              Events{"click_rate type=rate|level=0000|time=01: 00-05 min"});
}

// durationLabel takes seconds and sinceStartLabel takes minutes: 3600 s is exactly 60 minutes, and
// 43199.5 minutes is half a minute short of 30 days (43200). Padding sets a minimum width, so a
// five-digit number passes through width 4 uncut.
TEST_F(AnalyticsTest, BucketsHoldTheirLowerEdgeOnly) {
    EXPECT_EQ(OStatisticFlurry::durationLabel(29.999), "1: 00-30 sec");
    EXPECT_EQ(OStatisticFlurry::durationLabel(3600), "8: 60-.. min");
    EXPECT_EQ(OStatisticFlurry::durationLabel(std::nan("")), "null");
    EXPECT_EQ(OStatisticFlurry::sinceStartLabel(43199.5), "10: 10-30 day");
    EXPECT_EQ(OStatisticFlurry::sinceStartLabel(1e9), "11: 30-.. day");
    EXPECT_EQ(OStatisticFlurry::padded(12345, 4), "12345");
}

class DesktopAnalyticsTest : public AnalyticsTest {
protected:
    // The key defaults to empty; the trace test passes a recognisable one to search for.
    void runDesktop(const std::string& key = "") {
        OStatisticSystem::init(std::make_unique<OStatisticFlurryDesktop>(), game, key);
    }
    std::filesystem::path logFile() const { return storageDir() / OStatisticFlurryDesktop::LOG_FILE; }
};

TEST_F(DesktopAnalyticsTest, EventsBecomeTraceLinesWithinTheServiceLimitsAndTheKeyIsNeverTraced) {
    // The capture has to start before init, or a key traced during init would go unnoticed.
    rt::TraceCapture trace;
    runDesktop("SECRET-KEY");
    OStatisticSystem::pauseSession();
    OStatisticSystem::resumeSession();
    OStatisticSystem::clickHelpButton();
    rt::Value twelve = rt::Value::object();
    // Of the twelve parameters p3 is then made 255 characters long and is left out. It takes up no
    // place among the ten that are kept, so p1, p2 and p4 to p11 appear and p12 is dropped.
    for (int i = 1; i <= 12; ++i) twelve.asObject().set("p" + std::to_string(i), i);
    twelve.asObject().set("p3", std::string(255, 'v'));
    OStatisticSystem::customEvent("many", twelve);
    // An overlong name drops the whole event, so no part of it may show up in the trace.
    OStatisticSystem::customEvent(std::string(255, 'n'));

    for (const auto& line : trace.lines()) EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
    EXPECT_TRUE(trace.contains("[Analytics] btn_click type=help"));
    EXPECT_TRUE(trace.contains("[Analytics] many p1=1 p2=2 p4=4 p5=5 p6=6 p7=7 p8=8 p9=9 p10=10 p11=11"));
    EXPECT_FALSE(trace.contains("p12"));
    EXPECT_FALSE(trace.contains("nnnn"));
    EXPECT_FALSE(std::filesystem::exists(logFile())) << "the file is kept only when asked for";
}

TEST_F(DesktopAnalyticsTest, TheLogFileKeepsJsonLinesUpToItsCap) {
    OStatisticFlurryDesktop::logToFile = true;
    runDesktop();
    OStatisticSystem::languageChanged("de");
    // No gameLoaded came first, so the previous language is still empty and "from" is an empty
    // string.
    EXPECT_EQ(contentOf(logFile()), "{\"event\":\"language_changed\",\"parameters\":{\"from\":\"\",\"to\":\"de\"}}\n");

    // A line takes 67 to 73 bytes, about 144'000 bytes in all. The oldest lines are given up for
    // new ones: the language_changed line must be gone and the last click must be present.
    for (int i = 0; i < 2000; ++i) OStatisticSystem::clickBannerInMoregames(std::to_string(i), i);
    std::string log = contentOf(logFile());
    EXPECT_LE(log.size(), OStatisticFlurryDesktop::LOG_CAP_BYTES);
    EXPECT_TRUE(log.ends_with("{\"event\":\"click_moregames\",\"parameters\":{\"id\":\"1999\",\"position\":\"1999\"}}\n"));
    EXPECT_TRUE(log.starts_with("{\"event\":\"click_moregames\"")) << "whole lines give way";
}

}  // namespace
