/*
 * Supplies the desktop's banner client, whose methods do nothing and never report, so its listener
 * is not called.
 */
#include "engine/ad/BannerNetwork.h"

namespace {

class NoBanners final : public BannerNetwork {
public:
    void start(const std::string&) override {}
    void requestTop(const std::string&) override {}
    void requestCentre(const std::string&) override {}
    void destroy(const std::string&) override {}
};

}  // namespace

std::unique_ptr<BannerNetwork> BannerNetwork::desktop() { return std::make_unique<NoBanners>(); }
