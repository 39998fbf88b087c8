// The content-placement adapter on a fake network: when it creates the client and with which
// credentials, the lock of a placement request, the dismissal reasons, and the client's rule for
// repeating the game's opening report when the application comes back.
#include "main/objects/PlayHavenService.h"

#include "UI.h"

#include "../../engine/EngineTest.h"
#include "FakeContentPlacementNetwork.h"
#include "rt/TimerQueue.h"
#include "rt/Trace.h"

namespace {

using Dismissal = ContentPlacementNetwork::Dismissal;

// The fake network, the service under test and the clock start afresh for each test, and time
// moves only when a test moves it.
class PlayHavenServiceTest : public EngineTest {
protected:
    // Moving the clock fires nothing by itself, so the due timers are run after it has moved.
    void RunFor(std::int64_t ms) {
        clock_->advance(ms);
        rt::TimerQueue::instance().runDue();
    }
    // Stands in for the application coming back: the event goes to whatever listens for
    // activation, the network client included once it exists.
    static void Activate() {
        rt::Event activate(rt::Event::ACTIVATE);
        rt::EventDispatcher::broadcast(activate);
    }

    // The order of these members matters: network is read out of installed, so installed must be
    // built first. Destruction runs backwards, so the service goes before the fake is uninstalled.
    InstalledPlacementNetwork installed;
    FakeContentPlacementNetwork& network = *installed.network;
    PlayHavenService service{"ios-token", "ios-secret", "android-token", "android-secret"};
};

// A pair counts when it has both token and secret, and one such pair is enough for a client. In
// the fourth row the iOS token and the Android secret do not add up to a pair, so nothing is
// created.
TEST_F(PlayHavenServiceTest, TheClientGetsTheCompletePairsOnly) {
    struct Case {
        PlayHavenService service;
        bool created, ios, android;
    };
    Case cases[] = {
        {PlayHavenService("t", "s", "T", "S"), true, true, true},
        {PlayHavenService("t", "s", "", ""), true, true, false},
        {PlayHavenService("", "", "T", "S"), true, false, true},
        {PlayHavenService("t", "", "", "S"), false, false, false},
        {PlayHavenService(), false, false, false},
    };
    for (auto& c : cases) {
        // All rows share one fake, so its records are cleared first. The fourth row creates
        // nothing and would otherwise still show the Android pair of the third.
        network.creations = 0;
        network.iosPair = network.androidPair = std::nullopt;
        c.service.init();
        EXPECT_EQ(c.service.mIsInted, c.created);
        EXPECT_EQ(network.creations, c.created ? 1 : 0);
        EXPECT_EQ(network.iosPair.has_value(), c.ios);
        EXPECT_EQ(network.androidPair.has_value(), c.android);
    }
    EXPECT_EQ(network.androidPair->token, "T");
}

TEST_F(PlayHavenServiceTest, APlacementIsRequestedAndHoldsTheLockWithoutOverlayFor200ms) {
    // The preload comes first and already brings up the client and its opening report; the two
    // placements after it reuse both, yet each sends its own request.
    service.preloadContent(PlayHavenService::UPSELL_PLAISMENT);
    service.showPlacement(PlayHavenService::MAIN_MENU_PLAISMENT);
    service.showPlacement(PlayHavenService::MAIN_MENU_PLAISMENT);
    EXPECT_EQ(network.creations, 1) << "the client is created once";
    EXPECT_EQ(network.openings, 1);
    EXPECT_EQ(network.preloads, std::vector<std::string>{"upsell"});
    EXPECT_EQ(network.requests, (std::vector<std::string>{"main_menu", "main_menu"}));
    EXPECT_TRUE(OGlobal::IsLock());
    // The fake never reports the placement as displayed, so time alone ends the lock: it still
    // holds at 199 ms and is gone at 199 + 1 = 200 ms.
    RunFor(199);
    EXPECT_TRUE(OGlobal::IsLock());
    RunFor(1);
    EXPECT_FALSE(OGlobal::IsLock());
}

TEST_F(PlayHavenServiceTest, AnUnsupportedNetworkMakesEveryCallDoNothing) {
    network.supported = false;
    service.showPlacement(PlayHavenService::MORE_GAMES_PLAISMENT);
    service.preloadContent(PlayHavenService::MORE_GAMES_PLAISMENT);
    EXPECT_FALSE(service.mIsInted);
    EXPECT_EQ(network.creations, 0);
    EXPECT_TRUE(network.requests.empty());
    EXPECT_TRUE(network.preloads.empty());
    EXPECT_FALSE(OGlobal::IsLock());
    // The same service is used on purpose: its earlier refusal must leave nothing behind that
    // keeps it from creating the client now.
    network.supported = true;
    service.showPlacement(PlayHavenService::MORE_GAMES_PLAISMENT);
    EXPECT_TRUE(service.mIsInted) << "each call asks again";
}

TEST_F(PlayHavenServiceTest, OnlyAMoreGamesPlacementLeftForTheBackgroundOpensTheOwnWindow) {
    service.init();
    struct Case {
        const char* placement;
        Dismissal reason;
        bool ownWindow;
    };
    // The rows vary one condition at a time: the right placement with the other reasons, then the
    // right reason with another placement.
    const Case cases[] = {
        {"more_games", Dismissal::ApplicationInBackground, true},
        {"more_games", Dismissal::ByCloseButton, false},
        {"more_games", Dismissal::ByContent, false},
        {"upsell", Dismissal::ApplicationInBackground, false},
        {"main_menu", Dismissal::ByCloseButton, false},
    };
    for (const auto& c : cases) {
        // A new capture per row keeps the window's trace of one row from counting for the next.
        // The text sought has a space, so the placement name "more_games" alone would not match
        // it.
        rt::TraceCapture trace;
        network.showAndDismiss(c.placement, c.reason);
        EXPECT_EQ(trace.contains("more games"), c.ownWindow) << c.placement << " " << int(c.reason);
    }
}

TEST_F(PlayHavenServiceTest, AFailedMoreGamesPlacementOpensTheOwnWindowAndTakesBackTheLeavingMark) {
    EXPECT_TRUE(service.showPlacement(PlayHavenService::MORE_GAMES_PLAISMENT));
    for (const char* placement : {"upsell", "more_games"}) {
        // The mark is set by hand before each failure: "upsell" must leave it set, "more_games"
        // must clear it.
        UI::moreGamesClicked = true;
        rt::TraceCapture trace;
        network.fail(placement);
        const bool moreGames = std::string_view(placement) == "more_games";
        EXPECT_EQ(trace.contains("more games"), moreGames) << placement;
        EXPECT_EQ(UI::moreGamesClicked, !moreGames) << placement;
    }
    // The mark is static and outlives the fixture, so it is put back for the tests that follow.
    UI::moreGamesClicked = false;
    network.supported = false;
    EXPECT_FALSE(PlayHavenService().showPlacement(PlayHavenService::MORE_GAMES_PLAISMENT));
}

TEST_F(PlayHavenServiceTest, TheOpeningIsReportedAgainOnReturnUnlessADismissalOrReportIsRecent) {
    Activate();
    EXPECT_EQ(network.openings, 0) << "nothing before the client exists";
    // The creation reports the opening once and the two activations once each, which makes 3 with
    // the clock standing still: a recent report holds nothing back until a placement has been
    // dismissed.
    service.init();
    Activate();
    Activate();
    EXPECT_EQ(network.openings, 3) << "always while nothing was dismissed";
    // After 5000 ms the last report is too old to matter, so the dismissal alone decides the next
    // steps. More than 2000 ms must have passed: 2000 is refused, 2001 reports.
    clock_->advance(5000);
    network.showAndDismiss("upsell", Dismissal::ByCloseButton);
    clock_->advance(2000);
    Activate();
    EXPECT_EQ(network.openings, 3) << "the dismissal lies only 2000 ms back";
    clock_->advance(1);
    Activate();
    EXPECT_EQ(network.openings, 4);
    // The dismissal is now 3501 ms old and no longer counts, but the report is 1500 ms old and
    // does; 1500 + 501 = 2001 ms lets the next one through.
    clock_->advance(1500);
    Activate();
    EXPECT_EQ(network.openings, 4) << "the last report lies only 1500 ms back";
    clock_->advance(501);
    Activate();
    EXPECT_EQ(network.openings, 5);
}

}  // namespace
