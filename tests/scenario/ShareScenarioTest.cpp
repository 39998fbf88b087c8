// The main menu's three share buttons in the whole program: each hands its address to the URL
// opener (a fake: nothing leaves the machine), holds the lock only for a while, and spares the next
// leaving its advert draw; a post while offline shows the no-connection alert instead.
#include <gtest/gtest.h>

#include "MenuScenario.h"
#include "engine/core/OGlobal.h"
#include "main/objects/SButtonBitmap.h"
#include "main/windows/OWNativeAlert.h"

namespace {

class ShareScenario : public MenuScenario {
protected:
    void SetUp() override {
        MenuScenario::SetUp();
        SavePlayer("ANNA", "en", "en");
        StartAtFirstWindow();
        ASSERT_TRUE(Current<OWMenu>());
    }
    // Taps the button, waits for its press and then for every lock to end.
    void Share(const std::shared_ptr<SButtonBitmap>& button) {
        UI::moreGamesClicked = false;
        Tap(button);
        WaitForImageButton();
        EXPECT_TRUE(UI::moreGamesClicked);
        host_->runUntil(host_->clock().nowMs() + 1100);
        EXPECT_FALSE(OGlobal::IsLock());
    }
};

TEST_F(ShareScenario, EachButtonOpensItsShareAddress) {
    network_->interfaces.push_back({.name = "eth0", .active = true});
    auto menu = Current<OWMenu>();
    Share(menu->iShareMail);
    Share(menu->iShareTwitter);
    Share(menu->iShareFacebook);
    ASSERT_EQ(opener_->opened.size(), 3u);
    EXPECT_EQ(opener_->opened[0].rfind(
                  "mailto:?subject=Check%20out%20Vandrel%20Numbers%20on%20the%20Android&body=", 0),
              0u)
        << opener_->opened[0];
    EXPECT_EQ(opener_->opened[1].rfind("https://twitter.com/intent/tweet?text=Hey%21%20I%20just%20played", 0),
              0u);
    EXPECT_EQ(opener_->opened[2].rfind("https://www.facebook.com/dialog/feed?", 0), 0u);
    EXPECT_FALSE(OWNativeAlert::Current());
    EXPECT_EQ(Current<OWMenu>(), menu) << "the menu stays";
}

TEST_F(ShareScenario, AnOfflinePostShowsTheAlertAndOpensNothing) {
    network_->interfaces = {{.name = "lo", .active = true, .loopback = true}};
    Share(Current<OWMenu>()->iShareFacebook);
    EXPECT_TRUE(opener_->opened.empty());
    auto box = OWNativeAlert::Current();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->prRequest().title, "Failed to connect to the Internet.");
    Tap(box->iButtons[0]);
    Settle(3);
    EXPECT_FALSE(OWNativeAlert::Current());
}

}  // namespace
