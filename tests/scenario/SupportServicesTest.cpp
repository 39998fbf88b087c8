// The support system in the whole program: the more-games window above the locked application root,
// the main menu's Rate button under the lock, and the "main_menu" placement from the third launch on.
#include <gtest/gtest.h>

#include "MenuScenario.h"
#include "engine/interface/OMoreGames.h"
#include "engine/interface/elements/OButton.h"
#include "main/windows/OWNativeAlert.h"

namespace {

class SupportServices : public MenuScenario {
protected:
    void SetUp() override {
        MenuScenario::SetUp();
        SavePlayer("ANNA", "en", "en");
    }
    // The window that lies directly above the application root, if any.
    std::shared_ptr<OMoreGames> WindowAboveRoot() const {
        auto* above = root()->parent();
        auto top = above->getChildAt(above->numChildren() - 1);
        return std::dynamic_pointer_cast<OMoreGames>(top);
    }
    // One more start of the program on the same save.
    void Relaunch() {
        preloader_.reset();
        host_.reset();
        rating_.reset();
        ResetStatics();
        StartAtFirstWindow();
    }
};

// Offline, and online in this build, which has no content-placement network, alike.
TEST_F(SupportServices, TheMoreGamesWindowLiesAboveTheLockedRootUntilItHides) {
    StartAtFirstWindow();
    for (bool online : {false, true}) {
        SCOPED_TRACE(online ? "online" : "offline");
        if (online) network_->interfaces.push_back({.name = "eth0", .active = true});
        auto menu = Current<OWMenu>();
        ASSERT_TRUE(menu);
        Tap(menu->iMoreGames);
        Settle();
        auto window = WindowAboveRoot();
        ASSERT_TRUE(window);
        EXPECT_TRUE(OSupportSystem::isMoreGamesShown());
        EXPECT_FALSE(UI::moreGamesClicked) << "the player stays in the application";
        EXPECT_FALSE(root()->prActive());
        EXPECT_FALSE(menu->prActive());
        const int children = root()->parent()->numChildren();
        OSupportSystem::showMoreGames();
        EXPECT_EQ(root()->parent()->numChildren(), children) << "one window at a time";

        Key(rt::Keyboard::BACK);  // the window's own close
        Settle();
        EXPECT_FALSE(OSupportSystem::isMoreGamesShown());
        EXPECT_EQ(window->parent(), nullptr);
        EXPECT_TRUE(root()->prActive());
        EXPECT_TRUE(menu->prActive());
    }
    ExpectBackAtMenu();
}

TEST_F(SupportServices, TheRateButtonAsksInTheGamesOwnBoxAndHoldsTheLockUntilTheAnswerIsIn) {
    StartAtFirstWindow();
    struct Case {
        const char* answer;
        bool back;
        int rateStatus;
    };
    const Case cases[] = {{"No thank you", false, 2}, {"Back: later", true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        auto menu = Current<OWMenu>();
        Tap(menu->iRate);
        EXPECT_TRUE(OGlobal::IsLock());
        host_->runUntil(host_->clock().nowMs() + 600);
        auto box = OWNativeAlert::Current();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->prRequest().title, "Rate Vandrel Numbers?");
        c.back ? Key(rt::Keyboard::BACK) : Tap(box->iButtons[0]);
        Settle(3);
        EXPECT_FALSE(OWNativeAlert::Current());
        EXPECT_EQ(UI::iGAME->GetCustomData("rateStatus"), rt::Value(c.rateStatus));
        host_->runUntil(host_->clock().nowMs() + 250);
        EXPECT_FALSE(OGlobal::IsLock());
        EXPECT_EQ(Current<OWMenu>(), menu) << "the menu stays, and no exit question opens";
        EXPECT_TRUE(menu->prActive());
    }
    ExpectBackAtMenu();
}

TEST_F(SupportServices, TheMainMenuPlacementComesFromTheThirdLaunchOn) {
    // Each start counts this version's launch before the menu asks whether the placement is due.
    for (bool shows : {false, false, true, true}) {
        if (root()) {
            Relaunch();
        } else {
            StartAtFirstWindow();
        }
        ASSERT_TRUE(Current<OWMenu>());
        EXPECT_EQ(UI::iGAME->isShowPlayHaven(), shows);
    }
}

}  // namespace
