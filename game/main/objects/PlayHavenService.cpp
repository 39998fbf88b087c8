/*
 * Sets up the content-placement client on first use and hands placement requests to it. A request
 * first passes through init, which either completes once or returns early with mIsInted still
 * false, so the next request tries again. What the client reports later comes back through two
 * static handlers, which act on the "more_games" placement alone.
 */
#include "main/objects/PlayHavenService.h"

#include <optional>
#include <utility>

#include "UI.h"
#include "engine/core/OGlobal.h"
#include "engine/core/OSupportSystem.h"
#include "rt/Event.h"
#include "rt/Timeout.h"

namespace {

using Credentials = ContentPlacementNetwork::Credentials;

// Half a pair counts as none, so the client is never handed a token without its secret.
std::optional<Credentials> pair(const std::string& token, const std::string& secret) {
    if (token.empty() || secret.empty()) return std::nullopt;
    return Credentials{token, secret};
}

}  // namespace

PlayHavenService::PlayHavenService(std::string iosToken, std::string iosSecret, std::string androidToken,
                                   std::string androidSecret)
    : iosToken_(std::move(iosToken)),
      iosSecret_(std::move(iosSecret)),
      androidToken_(std::move(androidToken)),
      androidSecret_(std::move(androidSecret)) {}

void PlayHavenService::init() {
    auto& network = ContentPlacementNetwork::instance();
    if (mIsInted || !network.isSupported()) return;
    auto ios = pair(iosToken_, iosSecret_);
    auto android = pair(androidToken_, androidSecret_);
    // One platform's pair is enough to go on.
    if (!ios && !android) return;
    network.create(std::move(ios), std::move(android));
    // The handlers are static and hold no pointer to this object. They are in place before the
    // opening is reported.
    network.listen({.displayed = {}, .dismissed = onDismissed, .failed = onFailed});
    activation_ = std::make_shared<rt::EventDispatcher>();
    // The client is looked up at each activation, so one installed later is the one that hears it.
    activation_->addEventListener(
        rt::Event::ACTIVATE, [](rt::Event&) { ContentPlacementNetwork::instance().applicationActivated(); });
    network.reportOpening();
    // Set last: an exception on the way here leaves the flag false, and the next call starts over.
    mIsInted = true;
}

bool PlayHavenService::ready() {
    init();
    return mIsInted;
}

bool PlayHavenService::showPlacement(const std::string& id) {
    if (!ready()) return false;
    ContentPlacementNetwork::instance().contentRequest(id, true);
    OGlobal::Lock(false);
    // The callback captures nothing, so the lock is released even if this object is gone by then.
    rt::setTimeout([] { OGlobal::Unlock(); }, LOCK_MS);
    return true;
}

void PlayHavenService::preloadContent(const std::string& id) {
    if (ready()) ContentPlacementNetwork::instance().preload(id);
}

void PlayHavenService::onDismissed(const std::string& placement, ContentPlacementNetwork::Dismissal reason) {
    // A dismissal by the content or by its close button opens nothing.
    if (reason == ContentPlacementNetwork::Dismissal::ApplicationInBackground &&
        placement == MORE_GAMES_PLAISMENT)
        OSupportSystem::showMoreGames();
}

// The player stays in the application after all: the leaving mark of the press is taken back.
void PlayHavenService::onFailed(const std::string& placement) {
    if (placement != MORE_GAMES_PLAISMENT) return;
    UI::moreGamesClicked = false;
    OSupportSystem::showMoreGames();
}
