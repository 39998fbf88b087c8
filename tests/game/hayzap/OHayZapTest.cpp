#include "hayzap/OHayZap.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "hayzap/InterstitialNetwork.h"
#include "rt/Trace.h"

namespace {

class FakeInterstitials final : public InterstitialNetwork {
public:
    bool failAds = false;
    std::vector<int> startFlags;
    int shown = 0;

    void startSocial(int flags) override { startFlags.push_back(flags); }
    void startAds(int flags) override {
        if (failAds) throw std::runtime_error("ads refused");
        startFlags.push_back(flags);
    }
    void showInterstitial() override { ++shown; }
};

class OHayZapTest : public testing::Test {
protected:
    OHayZapTest() {
        auto fake = std::make_unique<FakeInterstitials>();
        network = fake.get();
        InterstitialNetwork::install(std::move(fake));
        OHayZap::iHeyZapInit = false;
    }
    ~OHayZapTest() override {
        InterstitialNetwork::install(nullptr);
        OHayZap::iHeyZapInit = false;
    }

    FakeInterstitials* network;
};

TEST_F(OHayZapTest, BothPartsStartedShowInterstitials) {
    OHayZap::getInstance().init();
    EXPECT_TRUE(OHayZap::iHeyZapInit);
    EXPECT_EQ(network->startFlags, (std::vector<int>{1, 1}));
    OHayZap::getInstance().showInterstentialAD();
    EXPECT_EQ(network->shown, 1);
}

TEST_F(OHayZapTest, AFailedStartLeavesInterstitialsOff) {
    network->failAds = true;
    rt::TraceCapture trace;
    OHayZap::getInstance().init();
    EXPECT_FALSE(OHayZap::iHeyZapInit);
    OHayZap::getInstance().showInterstentialAD();
    EXPECT_EQ(network->shown, 0);
}

TEST_F(OHayZapTest, TheDesktopHasNoNetwork) {
    InterstitialNetwork::install(nullptr);
    rt::TraceCapture trace;
    OHayZap::getInstance().init();
    EXPECT_FALSE(OHayZap::iHeyZapInit);
    OHayZap::getInstance().showInterstentialAD();
}

}  // namespace
