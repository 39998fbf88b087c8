#pragma once
// The support system: the rate prompt, the more-games window and the per-player level counters.
//
// So far: the configuration that the main class gives it at start (the application root and the game
// state, the rate prompt's settings, the more-games settings, which fix the platform id), the flag
// that would open the more-games window on every focus loss, and the check of the level counters
// that the game state calls when a player is chosen. The counters live in the current player's data
// of its mode: "countLevelsPlayed" and "countLevelsWon", 0 when absent. The more-games window itself
// is not there yet: asking for it writes a trace line.
#include <memory>
#include <string>

class OApplication;
class OGame;

struct OSupportSystem {
    OSupportSystem() = delete;

    // What the rate prompt is given at start.
    struct RateConfiguration {
        std::string gameAppId;
        std::string gameName;
        int rateLevel = 0;
        int remindLevel = 0;
        std::string storeUrl;
    };
    // What the more-games window and the ad list service are given at start.
    struct AdConfiguration {
        int gameId = 0;
        std::string gameName;
        int platformId = 0;
        std::string adServerUrl;
        std::string language;
    };

    // Opens the more-games window on every focus loss while true; the main class switches it off.
    static inline bool autoShowMoreGames = true;

    // The game state whose counters are kept (held weakly: the registry owns it).
    static void setMainConfiguration(const std::shared_ptr<OGame>& game);
    // The same, with the application root above which the more-games window will open.
    static void setMainConfiguration(OApplication& root, const std::shared_ptr<OGame>& game);
    static void setRateConfiguration(RateConfiguration configuration);
    // Makes the configuration's platform id the one given and keeps the settings.
    static void setAdConfiguration(AdConfiguration configuration);
    static const RateConfiguration& rateConfiguration();
    static const AdConfiguration& adConfiguration();

    static void showMoreGames();
    // When the current player has played more levels than counted, both counters become its level,
    // each change saved.
    static void check();
    // A level has ended, won or not; its counters come with the rate prompt.
    static void levelComplete(bool won) {}
};
