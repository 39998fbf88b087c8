#pragma once
// The interstitial advert network's adapter, one instance. init starts the network's social and ads
// parts; a failure leaves interstitials off for the run, and an interstitial asked for while they
// are off shows nothing. Showing one returns at once: the game neither waits nor pauses for it.
class OHayZap {
public:
    static OHayZap& getInstance();

    void init();
    void showInterstentialAD();

    static inline bool iHeyZapInit = false;

private:
    static constexpr int FLAGS = 1;
};
