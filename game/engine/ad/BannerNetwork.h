#pragma once
// A banner advert network's client: asked for a banner across the top of the screen or a rectangle
// in its middle, it reports when a banner has loaded and when it has gone. The desktop has no banner
// network: its client loads nothing.
#include <functional>
#include <memory>
#include <string>

class BannerNetwork {
public:
    virtual ~BannerNetwork() = default;

    virtual void start(const std::string& unitId) = 0;
    virtual void requestTop(const std::string& unit) = 0;
    virtual void requestCentre(const std::string& unit) = 0;
    virtual void destroy(const std::string& unit) = 0;

    // Hears the network's news: true when a banner has loaded, false when it has gone.
    void listen(std::function<void(bool loaded)> listener) { listener_ = std::move(listener); }

    // The desktop's client.
    static std::unique_ptr<BannerNetwork> desktop();

protected:
    void report(bool loaded) {
        if (listener_) listener_(loaded);
    }

private:
    std::function<void(bool)> listener_;
};
