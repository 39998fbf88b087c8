// The banner adapters' flags over their networks: what each request clears and sets, what the
// network's news changes, and the desktop's client, which loads nothing.
#include <gtest/gtest.h>

#include "FakeBannerNetwork.h"
#include "engine/ad/AdMobCustom.h"
#include "engine/ad/FlurryAdCustom.h"

namespace {

struct Flags {
    bool loaded, rect;
    bool operator==(const Flags&) const = default;
};

template <class Adapter>
Flags FlagsOf() {
    return {Adapter::adLoaded(), Adapter::adRectLoaded()};
}

// The top banner clears both flags before it loads; the rectangle is marked at its request; the
// network's news alone says whether a banner is there.
template <class Adapter>
void ExpectFlagsFollowRequestsAndNews() {
    for (bool loads : {false, true}) {
        SCOPED_TRACE(loads ? "a network that loads" : "a network that never loads");
        InstalledBanners<Adapter> banners(loads);
        EXPECT_EQ(FlagsOf<Adapter>(), (Flags{false, false}));
        Adapter::showAdCenterBig("rect");
        EXPECT_EQ(FlagsOf<Adapter>(), (Flags{loads, true}));
        Adapter::showAdTopBig("top");
        EXPECT_EQ(FlagsOf<Adapter>(), (Flags{loads, false}));
        banners.network->goes();
        EXPECT_EQ(FlagsOf<Adapter>(), (Flags{false, false}));
        EXPECT_EQ(banners.network->centreRequests, std::vector<std::string>{"rect"});
        EXPECT_EQ(banners.network->topRequests, std::vector<std::string>{"top"});
    }
    Adapter::showAdCenterBig("rect");
    EXPECT_EQ(FlagsOf<Adapter>(), (Flags{false, true})) << "the desktop's client loads nothing";
}

TEST(BannerAdapters, TheFlagsFollowTheRequestsAndTheNetworksNews) {
    ExpectFlagsFollowRequestsAndNews<AdMobCustom>();
    ExpectFlagsFollowRequestsAndNews<FlurryAdCustom>();
}

TEST(BannerAdapters, EachAdapterHasItsOwnNetwork) {
    InstalledBanners<AdMobCustom> first(true);
    InstalledBanners<FlurryAdCustom> second(true);
    AdMobCustom::init("unit");
    FlurryAdCustom::showAdTopBig("space");
    EXPECT_TRUE(FlurryAdCustom::adLoaded());
    EXPECT_FALSE(AdMobCustom::adLoaded());
    FlurryAdCustom::destroyAd("space");
    EXPECT_FALSE(FlurryAdCustom::adLoaded()) << "taken down";
    EXPECT_EQ(first.network->starts, std::vector<std::string>{"unit"});
    EXPECT_TRUE(second.network->starts.empty());
    EXPECT_EQ(second.network->destroyed, std::vector<std::string>{"space"});
}

}  // namespace
