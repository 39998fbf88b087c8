#pragma once
// The interstitial advert network's client. Starting a part throws when the network cannot start;
// the desktop has no such network, so its client throws at once.
#include <memory>

class InterstitialNetwork {
public:
    virtual ~InterstitialNetwork() = default;

    virtual void startSocial(int flags) = 0;
    virtual void startAds(int flags) = 0;
    virtual void showInterstitial() = 0;

    // The installed client; the desktop's until one is installed.
    static InterstitialNetwork& instance();
    static void install(std::unique_ptr<InterstitialNetwork> network);
};
