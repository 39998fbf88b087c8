// The main menu's top banners over fake banner networks: the greeting and the player button give way
// while either network shows a banner and come back when it has gone; the second network's banner is
// taken down by a press and asked for again when the menu is active again.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "MenuScenario.h"
#include "Partner.h"
#include "engine/ad/AdMobCustom.h"
#include "engine/ad/FlurryAdCustom.h"
#include "engine/interface/elements/OButton.h"
#include "game/engine/ad/FakeBannerNetwork.h"
#include "main/objects/SButtonBitmap.h"
#include "main/windows/OWOptions.h"

namespace {

class MenuBanners : public MenuScenario {
protected:
    void SetUp() override {
        MenuScenario::SetUp();
        SavePlayer("ANNA", "en", "en");
    }
    // The two greeting lines and the player button, all shown (true), all hidden (false) or neither.
    std::optional<bool> Greeting() const {
        auto menu = menu_.lock();
        const bool lines[] = {menu->iWelcome->visible(), menu->iTextChange->visible(), menu->iBName->visible()};
        if (lines[0] == lines[1] && lines[1] == lines[2]) return lines[0];
        return std::nullopt;
    }
    void StartAtMenu() {
        StartAtFirstWindow();
        menu_ = Current<OWMenu>();
        ASSERT_TRUE(menu_.lock());
    }
    std::weak_ptr<OWMenu> menu_;
};

TEST_F(MenuBanners, TheGreetingHidesWhileTheFirstNetworksBannerShowsAndComesBackWhenItGoes) {
    InstalledBanners<AdMobCustom> banners(true);
    StartAtMenu();
    EXPECT_EQ(banners.network->topRequests, std::vector<std::string>{Partner::AD_MOB_ID_ANDROID_BANNER});
    EXPECT_EQ(Greeting(), false);
    EXPECT_TRUE(AdMobCustom::visible);
    Snapshot("main-menu-under-a-top-banner");
    banners.network->goes();
    host_->runFrames(1);
    EXPECT_EQ(Greeting(), true);
}

TEST_F(MenuBanners, APressTakesTheSecondNetworksBannerDownAndReactivationAsksAgain) {
    InstalledBanners<FlurryAdCustom> banners(true);
    StartAtMenu();
    EXPECT_EQ(Greeting(), false);
    Tap(Current<OWMenu>()->iOptions);
    WaitForImageButton();
    Settle();
    auto options = Current<OWOptions>();
    ASSERT_TRUE(options);
    EXPECT_EQ(banners.network->destroyed, std::vector<std::string>{Partner::FLURRY_BUNNER_TOP});
    EXPECT_FALSE(AdMobCustom::visible) << "follows the menu's active state";
    EXPECT_EQ(Greeting(), true);
    Tap(options->iAccept);
    options.reset();
    Settle();
    EXPECT_TRUE(AdMobCustom::visible);
    EXPECT_EQ(banners.network->topRequests, std::vector<std::string>(2, Partner::FLURRY_BUNNER_TOP));
    EXPECT_EQ(Greeting(), false);
}

TEST_F(MenuBanners, WithoutALoadedBannerTheGreetingStays) {
    InstalledBanners<AdMobCustom> banners(false);
    StartAtMenu();
    EXPECT_EQ(banners.network->topRequests.size(), 1u);
    EXPECT_EQ(Greeting(), true);
}

}  // namespace
