#pragma once
// A content-placement network that records what it is asked and shows and dismisses placements on
// the test's word. Installed for the fixture's lifetime, with the desktop's client back afterwards.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "main/objects/ContentPlacementNetwork.h"

class FakeContentPlacementNetwork final : public ContentPlacementNetwork {
public:
    bool supported = true;
    int creations = 0;
    std::optional<Credentials> iosPair, androidPair;
    std::vector<std::string> requests, preloads;
    int openings = 0;

    bool isSupported() const override { return supported; }
    void create(std::optional<Credentials> ios, std::optional<Credentials> android) override {
        ++creations;
        iosPair = std::move(ios);
        androidPair = std::move(android);
    }
    void contentRequest(const std::string& placement, bool showAtOnce) override {
        if (showAtOnce) requests.push_back(placement);
    }
    void preload(const std::string& placement) override { preloads.push_back(placement); }

    // The placement shows, then goes away for the reason.
    void showAndDismiss(const std::string& placement, Dismissal reason) {
        contentDisplayed(placement);
        contentDismissed(placement, reason);
    }
    void fail(const std::string& placement) { contentFailed(placement); }

protected:
    void sendOpening() override { ++openings; }
};

// Installs a fake network for its lifetime.
class InstalledPlacementNetwork {
public:
    InstalledPlacementNetwork() {
        auto fake = std::make_unique<FakeContentPlacementNetwork>();
        network = fake.get();
        ContentPlacementNetwork::install(std::move(fake));
    }
    ~InstalledPlacementNetwork() { ContentPlacementNetwork::install(nullptr); }
    InstalledPlacementNetwork(const InstalledPlacementNetwork&) = delete;
    InstalledPlacementNetwork& operator=(const InstalledPlacementNetwork&) = delete;

    FakeContentPlacementNetwork* network;
};
