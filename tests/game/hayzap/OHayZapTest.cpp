/*
 * Checks that interstitials are shown only after both parts of the network have started. Each test
 * installs a fake network, or none, calls init on the shared OHayZap instance and then asks for an
 * interstitial. The static flag iHeyZapInit carries the outcome from one call to the other, so the
 * fixture clears it before and after each test.
 */
#include "hayzap/OHayZap.h"

#include <gtest/gtest.h>

#include "FakeInterstitialNetwork.h"
#include "rt/Trace.h"

namespace {

class OHayZapTest : public testing::Test {
protected:
    OHayZapTest() {
        auto fake = std::make_unique<FakeInterstitialNetwork>();
        // The raw pointer is taken first because install receives the ownership.
        network = fake.get();
        InterstitialNetwork::install(std::move(fake));
        OHayZap::iHeyZapInit = false;
    }
    ~OHayZapTest() override {
        InterstitialNetwork::install(nullptr);
        OHayZap::iHeyZapInit = false;
    }

    FakeInterstitialNetwork* network;
};

TEST_F(OHayZapTest, BothPartsStartedShowInterstitials) {
    OHayZap::getInstance().init();
    EXPECT_TRUE(OHayZap::iHeyZapInit);
    EXPECT_EQ(network->startFlags, (std::vector<int>{1, 1}));
    OHayZap::getInstance().showInterstentialAD();
    EXPECT_EQ(network->shown, 1);
}

TEST_F(OHayZapTest, AFailedStartLeavesInterstitialsOff) {
    // The fake now throws from startAds; init must let no exception out and must leave the flag
    // false.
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
