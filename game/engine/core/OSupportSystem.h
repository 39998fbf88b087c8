#pragma once
// The support system: the rate prompt, the game's own more-games window and the per-player level
// counters, configured once by the main class at start and then called by any screen.
//
// The rate prompt runs under the global lock, from the request until 200 ms after the answer; the
// answer sets "rateStatus" in the game state's custom data (0 undecided, 1 rated for good, 2 declined)
// and, for "later", the player's countdown. The more-games window opens above the application root,
// which is locked while the window shows; on the first frame after the window hid itself it is freed
// and the root unlocked. The counters live in the current player's data of its mode:
// "countLevelsToShowRate" (-1 when absent), "countLevelsPlayed" and "countLevelsWon" (0 when absent);
// without player data they read as those defaults and are not written. Every write saves.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class OApplication;
class OGame;
class OIObject;
class ORateSystem;

struct OSupportSystem {
    OSupportSystem() = delete;

    static constexpr std::int64_t RATE_SHOW_DELAY_MS = 500;
    static constexpr std::int64_t RATE_UNLOCK_DELAY_MS = 200;
    static constexpr std::string_view RATE_STATUS = "rateStatus";
    static constexpr std::string_view LEVELS_TO_SHOW_RATE = "countLevelsToShowRate";
    static constexpr std::string_view LEVELS_PLAYED = "countLevelsPlayed";
    static constexpr std::string_view LEVELS_WON = "countLevelsWon";

    // Makes the rate dialog from the store package id, the game name and the store page address.
    using RateDialogClass =
        std::function<std::unique_ptr<ORateSystem>(const std::string&, const std::string&, const std::string&)>;
    // The rate dialog class Dialog, made with those three.
    template <class Dialog>
    static RateDialogClass rateDialogClass() {
        return [](const std::string& storeId, const std::string& gameName, const std::string& storeUrl) {
            return std::make_unique<Dialog>(storeId, gameName, storeUrl);
        };
    }
    // Makes the more-games window with the game name.
    using MoreGamesWindowClass = std::function<std::shared_ptr<OIObject>(const std::string&)>;

    // What the rate prompt is given at start; without a dialog class there is no rate prompt.
    struct RateConfiguration {
        std::string gameAppId;
        std::string gameName;
        int rateLevel = 0;
        int remindLevel = 0;
        std::string storeUrl;
        RateDialogClass dialogClass;
    };
    // What the more-games window and the ad list service are given at start.
    struct AdConfiguration {
        int gameId = 0;
        std::string gameName;
        int platformId = 0;
        std::string adServerUrl;
        std::string language;
        MoreGamesWindowClass windowClass;
    };

    // Opens the more-games window on every focus loss while true; the main class switches it off.
    static inline bool autoShowMoreGames = true;

    // The game state whose counters are kept (held weakly: the registry owns it).
    static void setMainConfiguration(const std::shared_ptr<OGame>& game);
    // The same, with the application root above which the more-games window opens.
    static void setMainConfiguration(OApplication& root, const std::shared_ptr<OGame>& game);
    // Makes the rate dialog, keeps the counts, then catches the counters up (check).
    static void setRateConfiguration(RateConfiguration configuration);
    // Makes the configuration's platform id the one given, starts the ad list service and keeps the
    // window settings.
    static void setAdConfiguration(AdConfiguration configuration);
    static const RateConfiguration& rateConfiguration();
    static const AdConfiguration& adConfiguration();

    // Locks, reports the rate window, and shows the rate dialog 500 ms later; the callback gets the
    // "rateStatus" after the answer.
    static void showRateDialog(std::function<void(int rateStatus)> callback = nullptr);
    // There is no automatic rate prompt: always false.
    static bool isNeedShowRateDialog() { return false; }
    static int rateStatus();

    static void showMoreGames();
    static void hideMoreGames();
    static bool isMoreGamesShown();

    // A level ended: counts it played (and won), and moves the rate countdown.
    static void levelComplete(bool won);
    // When the current player has played more levels than counted, both counters become its level,
    // each change saved.
    static void check();
    // The current player's counter, its default when absent or without player data.
    static int counter(std::string_view name);

    // Forgets the root, the window and the rate dialog (test isolation).
    static void reset();
};
