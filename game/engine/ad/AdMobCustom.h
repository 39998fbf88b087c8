#pragma once
// The first banner network's adapter. Its desktop client never loads a banner, so `adLoaded` stays
// false there and the callers' branches for a loaded banner do not run.
#include <memory>
#include <string>

#include "engine/ad/BannerAdapter.h"

struct AdMobCustom {
    AdMobCustom() = delete;

    static void init(const std::string& unitId) { adapter().start(unitId); }
    static void showAdTopBig(const std::string& unitId = "") { adapter().showTop(unitId); }
    static void showAdCenterBig(const std::string& unitId = "") { adapter().showCentre(unitId); }
    static bool adLoaded() { return adapter().adLoaded(); }
    static bool adRectLoaded() { return adapter().adRectLoaded(); }

    // A plain flag that the main menu keeps equal to its active state; it has no effect here.
    static inline bool visible = true;

    // Null installs the desktop's client.
    static void install(std::unique_ptr<BannerNetwork> network) { adapter().install(std::move(network)); }

private:
    static BannerAdapter& adapter() {
        static BannerAdapter banners;
        return banners;
    }
};
