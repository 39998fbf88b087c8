/*
 * Keeps the two banner flags in step with requests to the network and with the news it reports.
 */
#include "engine/ad/BannerAdapter.h"

void BannerAdapter::install(std::unique_ptr<BannerNetwork> network) {
    network_ = network ? std::move(network) : BannerNetwork::desktop();
    adLoaded_ = adRectLoaded_ = false;
    network_->listen([this](bool loaded) { adLoaded_ = loaded; });
}

void BannerAdapter::showTop(const std::string& unit) {
    // Cleared before the request, so a report arriving during the call is kept.
    adLoaded_ = adRectLoaded_ = false;
    network_->requestTop(unit);
}

void BannerAdapter::showCentre(const std::string& unit) {
    adLoaded_ = false;
    adRectLoaded_ = true;
    network_->requestCentre(unit);
}
