#pragma once
// What a banner adapter keeps over its network: `adLoaded` while the network reports a loaded
// banner, `adRectLoaded` once the centred rectangle has been asked for. Asking for a top banner
// clears both; asking for the rectangle clears `adLoaded` and sets `adRectLoaded`. Installing a
// network starts both flags afresh.
#include <memory>
#include <string>

#include "engine/ad/BannerNetwork.h"

class BannerAdapter {
public:
    BannerAdapter() { install(nullptr); }
    // The network's listener holds this adapter.
    BannerAdapter(const BannerAdapter&) = delete;
    BannerAdapter& operator=(const BannerAdapter&) = delete;

    // Null installs the desktop's client.
    void install(std::unique_ptr<BannerNetwork> network);

    void start(const std::string& unitId) { network_->start(unitId); }
    void showTop(const std::string& unit);
    void showCentre(const std::string& unit);
    void destroy(const std::string& unit) { network_->destroy(unit); }

    bool adLoaded() const { return adLoaded_; }
    bool adRectLoaded() const { return adRectLoaded_; }

private:
    std::unique_ptr<BannerNetwork> network_;
    bool adLoaded_ = false;
    bool adRectLoaded_ = false;
};
