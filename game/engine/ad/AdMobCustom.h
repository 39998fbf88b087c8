#pragma once
// The banner network's stub: it never reports a loaded banner, so no banner ever shows and the
// callers' branches for one never run.
#include <string>

struct AdMobCustom {
    AdMobCustom() = delete;

    static void init(const std::string& /*unitId*/) {}
    static void showAdTopBig(const std::string& /*unitId*/ = "") { adLoaded_ = adRectLoaded_ = false; }
    static void showAdCenterBig(const std::string& /*unitId*/ = "") {
        adLoaded_ = false;
        adRectLoaded_ = true;
    }
    static bool adLoaded() { return adLoaded_; }
    static bool adRectLoaded() { return adRectLoaded_; }

    // Has no effect: there is no banner to hide.
    static inline bool visible = true;

private:
    static inline bool adLoaded_ = false;
    static inline bool adRectLoaded_ = false;
};
