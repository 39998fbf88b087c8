#pragma once
// The second banner network's stub: like AdMobCustom it never reports a loaded banner.
#include <string>

struct FlurryAdCustom {
    FlurryAdCustom() = delete;

    static void init() {}
    static void showAdTopBig(const std::string& /*adSpace*/ = "") { adLoaded_ = adRectLoaded_ = false; }
    static void showAdCenterBig(const std::string& /*adSpace*/ = "") {
        adLoaded_ = false;
        adRectLoaded_ = true;
    }
    static void destroyAd(const std::string& /*adSpace*/) {}
    static bool adLoaded() { return adLoaded_; }
    static bool adRectLoaded() { return adRectLoaded_; }
    static bool flurryShowed() { return false; }

private:
    static inline bool adLoaded_ = false;
    static inline bool adRectLoaded_ = false;
};
