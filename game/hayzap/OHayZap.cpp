/*
 * Starts the advert network and lets interstitials through only after a successful start.
 */
#include "hayzap/OHayZap.h"

#include <exception>
#include <string>

#include "hayzap/InterstitialNetwork.h"
#include "rt/Trace.h"

OHayZap& OHayZap::getInstance() {
    static OHayZap instance;
    return instance;
}

void OHayZap::init() {
    try {
        InterstitialNetwork::instance().startSocial(FLAGS);
        InterstitialNetwork::instance().startAds(FLAGS);
        // Reached only when both parts have started: if startAds throws, the flag stays as it was,
        // although the social part is running.
        iHeyZapInit = true;
    } catch (const std::exception& error) {
        rt::trace(std::string("[HeyZap] ") + error.what());
    }
}

void OHayZap::showInterstentialAD() {
    if (iHeyZapInit) InterstitialNetwork::instance().showInterstitial();
}
