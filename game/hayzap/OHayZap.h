#pragma once
// The interstitial advert network's adapter, one instance. The desktop has no such network, so init
// leaves it off, and an interstitial asked for while it is off shows nothing (a trace line says so).
class OHayZap {
public:
    static OHayZap& getInstance();

    // Starts the network; it stays off where there is none.
    void init();
    void showInterstentialAD();

    static inline bool iHeyZapInit = false;
};
