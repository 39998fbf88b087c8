#pragma once
// A banner network that records what it is asked and, when it loads, reports a banner loaded at once
// for every request and gone for every destroy; one that does not load reports nothing. Installed into
// an adapter for the holder's lifetime, with the desktop's client back afterwards.
#include <memory>
#include <string>
#include <vector>

#include "engine/ad/BannerNetwork.h"

class FakeBannerNetwork final : public BannerNetwork {
public:
    explicit FakeBannerNetwork(bool loads) : loads_(loads) {}

    std::vector<std::string> starts, topRequests, centreRequests, destroyed;

    void start(const std::string& unitId) override { starts.push_back(unitId); }
    void requestTop(const std::string& unit) override { Request(topRequests, unit); }
    void requestCentre(const std::string& unit) override { Request(centreRequests, unit); }
    void destroy(const std::string& unit) override {
        destroyed.push_back(unit);
        if (loads_) report(false);
    }
    // The banner goes by itself (its user closed it, or the network took it back).
    void goes() { report(false); }

private:
    void Request(std::vector<std::string>& requests, const std::string& unit) {
        requests.push_back(unit);
        if (loads_) report(true);
    }

    bool loads_;
};

// Installs a fake network into the adapter (AdMobCustom or FlurryAdCustom) for its lifetime.
template <class Adapter>
class InstalledBanners {
public:
    explicit InstalledBanners(bool loads) {
        auto fake = std::make_unique<FakeBannerNetwork>(loads);
        network = fake.get();
        Adapter::install(std::move(fake));
    }
    ~InstalledBanners() { Adapter::install(nullptr); }
    InstalledBanners(const InstalledBanners&) = delete;
    InstalledBanners& operator=(const InstalledBanners&) = delete;

    FakeBannerNetwork* network;
};
