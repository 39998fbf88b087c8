#include "hayzap/OHayZap.h"

#include "rt/Trace.h"

OHayZap& OHayZap::getInstance() {
    static OHayZap instance;
    return instance;
}

void OHayZap::init() { iHeyZapInit = false; }

void OHayZap::showInterstentialAD() {
    if (!iHeyZapInit) rt::trace("[HeyZap] no interstitial network: nothing shown");
}
