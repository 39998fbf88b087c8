#pragma once
// An interstitial network that starts (or refuses its ads part, on the test's word) and counts the
// interstitials it is asked to show.
#include <stdexcept>
#include <vector>

#include "hayzap/InterstitialNetwork.h"

class FakeInterstitialNetwork final : public InterstitialNetwork {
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
