// The in-game screen's banner calls over fake banner networks: the centred rectangle asked for at the
// connection unless one has loaded, the second network's full-screen banner taken down at the goal,
// and the full-screen cover between levels while a banner has loaded, closed by Back or by the
// screen's reactivation.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LevelScenario.h"
#include "engine/ad/AdMobCustom.h"
#include "engine/ad/FlurryAdCustom.h"
#include "game/engine/ad/FakeBannerNetwork.h"
#include "main/windows/OWBanner.h"
#include "main/windows/OWResults.h"
#include "rt/Keyboard.h"

namespace {

class LevelBanner : public LevelScenario {
protected:
    // Loses a 60-second level and closes its results dialog.
    void LoseAndCloseResults() {
        StartPlay();
        LoseByMisses();
        ASSERT_TRUE(RunUntilState(OWGame::stLevelNotComplete, 1000));
        host_->click({100, 100});
        ASSERT_TRUE(RunUntilState(OWGame::stShowResults, 1000));
        RunMs(3000);
        auto* results = dynamic_cast<OWResults*>(game()->iInfo.get());
        ASSERT_TRUE(results);
        results->OnPress(nullptr, results->iButtons.at(0));
    }
    // Runs to the next level's goal; whether the cover came between.
    bool CoverOnTheWayToTheGoal() {
        bool cover = false;
        while (host_->clock().nowMs() < start_ + 120000 && state() != OWGame::stShowGoal) {
            cover = cover || state() == OWGame::stBanner;
            host_->runFrames(1);
        }
        return cover;
    }
    std::int64_t start_ = 0;
};

// Back and a reactivation close the cover and the same screen plays on; its close cross opens a new
// game screen, as it does wherever the cover shows.
TEST_F(LevelBanner, ALoadedCentreBannerBringsTheCoverWhichBackReactivationOrItsCrossCloses) {
    enum class Close { Back, Reactivation, Cross };
    for (Close close : {Close::Back, Close::Reactivation, Close::Cross}) {
        SCOPED_TRACE(static_cast<int>(close));
        InstalledBanners<AdMobCustom> centre(true);
        InstalledBanners<FlurryAdCustom> fullScreen(false);
        OpenGame(45, false);
        start_ = host_->clock().nowMs();
        LoseAndCloseResults();
        EXPECT_EQ(centre.network->centreRequests,
                  std::vector<std::string>{Partner::AD_MOB_ID_ANDROID_IAB_MRECT});
        EXPECT_EQ(fullScreen.network->destroyed, std::vector<std::string>{Partner::FLURRY_FULLSCREEN});

        ASSERT_TRUE(RunUntilState(OWGame::stBanner, 2000));
        ASSERT_TRUE(dynamic_cast<OWBanner*>(game()->iInfo.get()));
        EXPECT_TRUE(OWBanner::showed);
        RunMs(2500);
        const std::weak_ptr<OWindow> screen = root()->CurrentWindow();
        switch (close) {
            case Close::Back:
                Snapshot("ingame-banner-cover");
                host_->keyDown(rt::Keyboard::BACK);
                host_->runFrames(1);
                host_->keyUp(rt::Keyboard::BACK);
                break;
            case Close::Reactivation:
                game()->prActive(false);
                game()->prActive(true);
                break;
            case Close::Cross: host_->click({1280 - 45, 45}); break;
        }
        ASSERT_TRUE(RunUntilState(OWGame::stShowGoal));
        EXPECT_FALSE(OWBanner::showed) << "removed and freed";
        EXPECT_EQ(current(), UI::miGameMP);
        EXPECT_EQ(screen.lock() == root()->CurrentWindow(), close != Close::Cross)
            << "the same screen plays on, or a new one";
        EXPECT_EQ(root()->LayerWindow()->numChildren(), 1);
        EXPECT_EQ(centre.network->centreRequests.size(), 1u) << "a banner and its rectangle are loaded";
        EXPECT_EQ(fullScreen.network->destroyed.size(), 2u);
        TearDown();
        SetUp();
    }
}

TEST_F(LevelBanner, WithoutALoadedBannerTheNextLevelFollowsTheResults) {
    InstalledBanners<AdMobCustom> centre(false);
    OpenGame(45, false);
    start_ = host_->clock().nowMs();
    LoseAndCloseResults();
    EXPECT_FALSE(CoverOnTheWayToTheGoal());
    EXPECT_EQ(state(), OWGame::stShowGoal);
    EXPECT_EQ(centre.network->centreRequests.size(), 2u) << "asked for again at every level";
}

}  // namespace
