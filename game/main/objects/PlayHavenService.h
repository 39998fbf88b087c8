#pragma once
// The content-placement adapter: shows the advert network's content units by placement id.
//
// So far it keeps its four credentials (build settings, empty here; secrets, never traced) and holds
// the global lock, without overlay, for 200 ms from each request to show a placement, so that the
// placement's opening does not run the application root's leaving and returning hooks. The network
// itself is not reached yet.
#include <string>

class PlayHavenService {
public:
    static constexpr const char* MAIN_MENU_PLAISMENT = "main_menu";
    static constexpr const char* MORE_GAMES_PLAISMENT = "more_games";
    static constexpr const char* UPSELL_PLAISMENT = "upsell";

    // How long a placement request holds the global lock.
    static constexpr int LOCK_MS = 200;

    explicit PlayHavenService(std::string iosToken = "", std::string iosSecret = "",
                              std::string androidToken = "", std::string androidSecret = "");

    void showPlacement(const std::string& id);

private:
    std::string iosToken_;
    std::string iosSecret_;
    std::string androidToken_;
    std::string androidSecret_;
};
