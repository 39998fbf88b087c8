/*
 * Holds the installed content client and decides when the game's opening is reported again. A
 * network's client calls the content methods, which pass events on to the listeners; dismissals
 * also leave the time that applicationActivated compares with the last report.
 */
#include "main/objects/ContentPlacementNetwork.h"

#include "rt/Clock.h"

namespace {

class UnavailableNetwork final : public ContentPlacementNetwork {
public:
    bool isSupported() const override { return false; }
    void create(std::optional<Credentials>, std::optional<Credentials>) override {}
    void contentRequest(const std::string&, bool) override {}
    void preload(const std::string&) override {}

protected:
    void sendOpening() override {}
};

std::unique_ptr<ContentPlacementNetwork>& installed() {
    static std::unique_ptr<ContentPlacementNetwork> network = std::make_unique<UnavailableNetwork>();
    return network;
}

}  // namespace

ContentPlacementNetwork& ContentPlacementNetwork::instance() { return *installed(); }

void ContentPlacementNetwork::install(std::unique_ptr<ContentPlacementNetwork> network) {
    installed() = network ? std::move(network) : std::make_unique<UnavailableNetwork>();
}

void ContentPlacementNetwork::reportOpening() {
    // The first report also arms applicationActivated, which does nothing until this time is set.
    lastReportMs_ = rt::getTimer();
    sendOpening();
}

void ContentPlacementNetwork::applicationActivated() {
    if (!lastReportMs_) return;  // not created yet
    const std::int64_t now = rt::getTimer();
    // With a report at 9000 and a dismissal at 10000, activation at 12000 sends nothing, since
    // exactly 2000 ms is not enough; at 12001 it reports.
    const bool longAgo = !lastDismissalMs_ || (now - *lastDismissalMs_ > OPENING_REPEAT_MS &&
                                               now - *lastReportMs_ > OPENING_REPEAT_MS);
    if (longAgo) reportOpening();
}

void ContentPlacementNetwork::contentDisplayed(const std::string& placement) {
    if (listeners_.displayed) listeners_.displayed(placement);
}

void ContentPlacementNetwork::contentDismissed(const std::string& placement, Dismissal reason) {
    // The time is noted even when no listener is set, because the repeat rule depends on it.
    lastDismissalMs_ = rt::getTimer();
    if (listeners_.dismissed) listeners_.dismissed(placement, reason);
}

void ContentPlacementNetwork::contentFailed(const std::string& placement) {
    if (listeners_.failed) listeners_.failed(placement);
}
