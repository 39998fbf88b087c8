/*
 * Holds the one installed advert client and falls back to a client whose start calls throw, so
 * instance() has an object to return even before any install.
 */
#include "hayzap/InterstitialNetwork.h"

#include <stdexcept>

namespace {

class UnavailableNetwork final : public InterstitialNetwork {
public:
    void startSocial(int) override { throw std::runtime_error("no interstitial network on this platform"); }
    void startAds(int) override { throw std::runtime_error("no interstitial network on this platform"); }
    void showInterstitial() override {}
};

std::unique_ptr<InterstitialNetwork>& installed() {
    static std::unique_ptr<InterstitialNetwork> network = std::make_unique<UnavailableNetwork>();
    return network;
}

}  // namespace

InterstitialNetwork& InterstitialNetwork::instance() { return *installed(); }

void InterstitialNetwork::install(std::unique_ptr<InterstitialNetwork> network) {
    // The former client is destroyed here, so references taken from instance() earlier end with
    // it; null brings the fallback back.
    installed() = network ? std::move(network) : std::make_unique<UnavailableNetwork>();
}
