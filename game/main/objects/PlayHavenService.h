#pragma once
// The content-placement adapter: shows the advert network's content units by placement id.
//
// It keeps its four credentials (build settings, empty here; secrets, never traced). Until the
// network client exists and the game's opening has been reported, every call first tries to get
// there; where the network is not supported (the desktop) each call does nothing. A request to show a
// placement holds the global lock, without overlay, for 200 ms, so that the placement's opening does
// not run the application root's leaving and returning hooks. A "more_games" placement dismissed
// because the application went to the background, or one that fails, opens the system's own
// more-games window.
#include <memory>
#include <string>

#include "main/objects/ContentPlacementNetwork.h"
#include "rt/EventDispatcher.h"

class PlayHavenService {
public:
    static constexpr const char* MAIN_MENU_PLAISMENT = "main_menu";
    static constexpr const char* MORE_GAMES_PLAISMENT = "more_games";
    static constexpr const char* UPSELL_PLAISMENT = "upsell";

    // How long a placement request holds the global lock.
    static constexpr int LOCK_MS = 200;

    explicit PlayHavenService(std::string iosToken = "", std::string iosSecret = "",
                              std::string androidToken = "", std::string androidSecret = "");

    void init();
    // Whether the request went out to the network (false where it is not supported or not set up).
    bool showPlacement(const std::string& id);
    void preloadContent(const std::string& id);

    bool mIsInted = false;

private:
    // Initialises when needed; whether the network can be used.
    bool ready();
    static void onDismissed(const std::string& placement, ContentPlacementNetwork::Dismissal reason);
    static void onFailed(const std::string& placement);

    std::string iosToken_;
    std::string iosSecret_;
    std::string androidToken_;
    std::string androidSecret_;
    // Hears the application's activation for the network client's repeated opening report.
    std::shared_ptr<rt::EventDispatcher> activation_;
};
