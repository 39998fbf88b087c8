#pragma once
// The second banner network's adapter: like AdMobCustom, over a client of its own, which can also
// take a banner down again by its ad space name.
#include <memory>
#include <string>

#include "engine/ad/BannerAdapter.h"

struct FlurryAdCustom {
    FlurryAdCustom() = delete;

    static void init() { adapter().start(""); }
    static void showAdTopBig(const std::string& adSpace = "") { adapter().showTop(adSpace); }
    static void showAdCenterBig(const std::string& adSpace = "") { adapter().showCentre(adSpace); }
    static void destroyAd(const std::string& adSpace) { adapter().destroy(adSpace); }
    static bool adLoaded() { return adapter().adLoaded(); }
    static bool adRectLoaded() { return adapter().adRectLoaded(); }
    static bool flurryShowed() { return false; }

    // Null installs the desktop's client.
    static void install(std::unique_ptr<BannerNetwork> network) { adapter().install(std::move(network)); }

private:
    static BannerAdapter& adapter() {
        static BannerAdapter banners;
        return banners;
    }
};
