// Leaving and returning: analytics, muting, the save, and the advert draw by draw, network, modal lock
// and the more-games flag.
#include <gtest/gtest.h>

#include "ShellScenario.h"
#include "game/hayzap/FakeInterstitialNetwork.h"
#include "game/main/objects/FakeContentPlacementNetwork.h"
#include "main/objects/PlayHavenService.h"
#include "engine/ad/OAdController.h"
#include "rt/Clock.h"

namespace {

class Focus : public ShellScenario {
protected:
    void SetUp() override {
        ShellScenario::SetUp();
        SavePlayer("ANNA", "en", "en");
        PlugStandIns({UI::miEnterNameFirst, UI::miMenu});
        auto interstitials = std::make_unique<FakeInterstitialNetwork>();
        // Ownership passes to InterstitialNetwork on the next line; this pointer only observes the
        // fake, and stays valid until TearDown installs null.
        interstitials_ = interstitials.get();
        InterstitialNetwork::install(std::move(interstitials));
        StartToFirstWindow();
        UI::iPlayHaven = std::make_shared<PlayHavenService>("token", "secret", "token", "secret");
        // No ad service here: its failed update would trace the same words as the offline offer.
        OAdController::reset();
    }
    void TearDown() override {
        // The shell is taken down first, while the network installed for it still exists.
        ShellScenario::TearDown();
        InterstitialNetwork::install(nullptr);
    }
    void SetOnline(bool online) {
        // Offline is an empty interface list; online is a list with one entry.
        network_->interfaces.clear();
        if (online) network_->interfaces.push_back({"eth0", "eth0", 1500, "", true, false, {}});
    }
    void Leave() {
        host_->deactivate();
        host_->runFrames(1);
    }
    FakeInterstitialNetwork* interstitials_ = nullptr;
    InstalledPlacementNetwork placements_;

    void Return() {
        host_->runUntil(rt::getTimer() + 300);  // a placement's lock has gone again
        host_->activate();
        host_->runFrames(1);
    }
};

TEST_F(Focus, TheDrawDecidesTheAdvertsUnlessTheLockOrTheMoreGamesFlagStandsInTheWay) {
    int marker = 0;
    // One draw for each outcome: 0 shows nothing, 3 lies in the range of the more-games offer, and
    // 7 in that of the interstitial. With the three flags this makes 24 cases.
    for (double draw : {0.0, 3.0, 7.0}) {
        for (bool online : {false, true}) {
            for (bool locked : {false, true}) {
                for (bool clicked : {false, true}) {
                    SCOPED_TRACE(testing::Message()
                                 << "draw " << draw << (online ? " online" : " offline")
                                 << (locked ? " locked" : "") << (clicked ? " clicked" : ""));
                    // The root scales the random number by ten, so 0.3 here becomes a draw of 3 in
                    // mRandom.
                    rt::Random::setFake([draw] { return draw / 10; });
                    SetOnline(online);
                    // No draw can give -1, so finding it afterwards proves that nothing was drawn.
                    root()->mRandom = -1;
                    UI::moreGamesClicked = clicked;
                    if (locked) OGlobal::Lock(false);
                    // A new key for each case, so that a marker saved by an earlier case cannot
                    // pass for this one's save.
                    std::string key = "marker" + std::to_string(++marker);
                    UI::iGAME->Write(OGame::catGlobal, key, 1);
                    trace_.clear();
                    SpyAnalytics::log.clear();

                    Leave();
                    // The lock blocks the whole handling, the save included. The more-games flag
                    // blocks only the draw: the game is still saved, and the flag is used up.
                    bool handled = !locked;
                    bool drawn = handled && !clicked;
                    EXPECT_EQ(SaveHolds(key), handled);
                    EXPECT_EQ(UI::moreGamesClicked, clicked && !handled);
                    EXPECT_DOUBLE_EQ(root()->mRandom, drawn ? draw : -1);
                    // The same draw has two forms: offline the more-games panel is shown, online a
                    // placement is requested and takes the lock.
                    bool offer = drawn && draw > 0 && draw < 5;
                    EXPECT_EQ(OSupportSystem::isMoreGamesShown(), offer && !online);
                    EXPECT_EQ(OGlobal::IsLock(), locked || (offer && online)) << "a placement holds the lock";

                    Return();
                    EXPECT_EQ(interstitials_->shown, drawn && draw >= 5 ? 1 : 0);
                    // The fake lives as long as the test, so its count must start again at zero
                    // for the next case.
                    interstitials_->shown = 0;
                    // Analytics hears of the leave and the return in every case, even when the
                    // lock stops everything else.
                    EXPECT_EQ(SpyAnalytics::log, (std::vector<std::string>{"pause", "resume"}));
                    if (clicked && locked) {
                        EXPECT_TRUE(UI::moreGamesClicked)
                            << "an unhandled leave leaves the flag for the next";
                    }
                    // Removes what the case left behind, whether lock or panel, so the next one
                    // starts from a known state.
                    OGlobal::Unlock();
                    OSupportSystem::hideMoreGames();
                    host_->runFrames(2);
                    EXPECT_FALSE(OSupportSystem::isMoreGamesShown());
                }
            }
        }
    }
}

TEST_F(Focus, SoundComesBackAtTheFirstPressAndAMutedPlayerStaysMuted) {
    for (bool mutedBefore : {false, true}) {
        SCOPED_TRACE(mutedBefore ? "muted before" : "sound on before");
        OSound::Mute(mutedBefore);
        Leave();
        EXPECT_TRUE(OSound::Mute());
        // By now the sound is already muted. If this loss stored the mute state again, the earlier
        // setting would be lost and the press below could not bring the sound back.
        rt::Event secondLoss(rt::Event::DEACTIVATE);  // a second loss changes nothing
        rt::EventDispatcher::broadcast(secondLoss);
        Return();
        EXPECT_TRUE(OSound::Mute()) << "until the first press on this platform";
        host_->click({10, 10});
        host_->runFrames(1);
        EXPECT_EQ(OSound::Mute(), mutedBefore);
    }
}

TEST_F(Focus, ALossDuringPlayReachesThePlayScreen) {
    int losses = 0;
    // The fourth entry is called when the program loses focus while this window is current; the
    // Back and Menu entries are left empty.
    Zorbinth::Windows()[UI::miGameMP] = {[] { return New<OWindow>(); }, {}, {}, [&](OWindow&) { ++losses; }};
    root()->OnPress(nullptr, UI::miGameMP);
    root()->CurrentWindow()->prVisible(false);
    host_->runFrames(2);
    ASSERT_EQ(current(), UI::miGameMP);
    Leave();
    EXPECT_EQ(losses, 1);
}

}  // namespace
