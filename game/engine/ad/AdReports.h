#pragma once
// What the advert views report for analytics: a banner of the in-game advert shown or tapped, a game
// of the more-games window tapped. The views call these; whoever owns analytics installs the
// forwarding once at start (install). Until then, and for a report left empty, nothing happens.
#include <functional>
#include <string>

struct AdReports {
    std::function<void()> showedIngameBannerWindow = {};
    std::function<void(const std::string& gameId)> clickBannerInGame = {};
    // The game's position counts from 1 over the whole strip; 0 is the more-games window's banner.
    std::function<void(const std::string& gameId, int position)> clickBannerInMoregames = {};

    static void install(AdReports reports);
    static const AdReports& current();
};
