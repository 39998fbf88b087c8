/*
 * Shows the in-house banner on a headless stage and follows it from the request through drawing
 * and a click to the kill. The entry comes from the shipped game data by way of the ad list
 * service, while a fake opener and report callbacks record what happens. Service, opener, reports
 * and stage are installed globally, so the fixture takes each of them out again.
 */
#include "engine/ad/OQuillmoorAd.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ad/AdReports.h"
#include "engine/ad/AdRotator.h"
#include "engine/ad/OAdController.h"
#include "engine/core/OGlobal.h"
#include "game/MainLoopPasses.h"
#include "rt/Bitmap.h"
#include "rt/HeadlessHost.h"
#include "rt/MainLoop.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "rt/UrlOpener.h"
#include "support/AdServer.h"
#include "support/TempRoots.h"

namespace {

class InHouseBanner : public TempRoots {
protected:
    void SetUp() override {
        TempRoots::SetUp();
        rt::MainLoop::instance().reset();
        // Has to come before init, which picks the folder that the list is read from.
        rt::files::setRoots(ZORBINTH_DATA_DIR, storageDir());  // the built-in list and its pictures
        OAdController::reset();
        OAdController::init(42, 5, server.baseUrl(), "en");
        // The list is read on the loop and not within init, and without an entry the banner would
        // have nothing to show.
        ASSERT_TRUE(pumpUntil([] { return !OAdController::instanse()->getGameDataRandom().isNull(); }));
        auto opener = std::make_unique<rt::FakeUrlOpener>();
        // install takes ownership of the fake, so this pointer is good only until TearDown
        // installs another opener.
        urls = opener.get();
        rt::UrlOpener::install(std::move(opener));
        AdReports::install({.showedIngameBannerWindow = [this] { ++shown; },
                            .clickBannerInGame = [this](const std::string& id) { clicked.push_back(id); }});
        OGlobal::prStage(host.application().stagePointer());
        // The scale depends on the size of the stage, so the stage has to be set first.
        OGlobal::Rescale(*layer);
        host.stage().addChild(layer);
    }
    void TearDown() override {
        OAdController::reset();
        // The callbacks capture this fixture and must be gone before it is destroyed.
        AdReports::install({});
        rt::UrlOpener::install(rt::makeDesktopUrlOpener());
        OGlobal::prStage(nullptr);
        TempRoots::TearDown();
    }

    AdServer server;
    rt::HeadlessHost host{1280, 800};
    std::shared_ptr<rt::Sprite> layer = std::make_shared<rt::Sprite>();
    rt::FakeUrlOpener* urls = nullptr;
    int shown = 0;
    std::vector<std::string> clicked;
};

}  // namespace

TEST_F(InHouseBanner, ShowsADrawnBannerCentredInItsAreaUntilKilled) {
    auto ad = std::make_shared<OQuillmoorAd>(rt::Rectangle{0, 0, 800, 300});
    AdRotator rotator(std::nullopt, AdsList::Adverts{ad});
    rotator.Init(layer);
    int finished = 0;
    rotator.ShowInterLevelAd([&] { ++finished; });
    ASSERT_EQ(layer->numChildren(), 1);
    EXPECT_EQ(shown, 1);
    auto banner = std::dynamic_pointer_cast<rt::Sprite>(layer->getChildAt(0));
    // The banner's sprite is on the layer at once, but its picture arrives only after some passes
    // of the loop.
    ASSERT_TRUE(pumpUntil([&] { return banner->numChildren() == 1; }));

    const double scale = OGlobal::Scale();  // 1280 x 800 is wider than 4:3: 800 / 600
    const rt::Rectangle box = banner->getChildAt(0)->getBounds(banner.get());
    // The picture of 512 x 256 sits in the middle of the 800 x 300 area: (800 - 512) / 2 = 144 and
    // (300 - 256) / 2 = 22, all multiplied by the scale.
    EXPECT_DOUBLE_EQ(box.width, 512 * scale);
    EXPECT_DOUBLE_EQ(box.height, 256 * scale);
    EXPECT_DOUBLE_EQ(box.x, 144 * scale);
    EXPECT_DOUBLE_EQ(box.y, 22 * scale);

    // Mouse events take stage coordinates, so the middle of the area is converted from those of
    // the layer.
    const rt::Point middle = layer->localToGlobal({400 * scale, 150 * scale});
    host.mouseDown(middle);
    host.mouseUp(middle);
    host.runFrames(1);
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(urls->opened.size(), 1u);
    EXPECT_TRUE(urls->opened[0].starts_with("https://go.example.com/redirect?"));

    rotator.KillInterLevelAd();
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(finished, 1);
}
