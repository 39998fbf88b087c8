#pragma once
// The analytics facade that screens and services call, and the base of the analytics objects behind
// it. Every call made before init is ignored, so callers test nothing. The base's operations are
// empty; OStatisticFlurry turns them into events.
//
// A few facts outlive the run in the game state's custom data "statistic_config", shared by every
// player of the device: getProperty and setProperty read and write its members, each write saved.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rt/Value.h"

class OGame;

class OStatisticSystem {
public:
    // Button and window ids that travel from the facade to clickButton and showedWindow.
    static constexpr std::string_view BUTTON_HELP = "help";
    static constexpr std::string_view BUTTON_OPTIONS = "options";
    static constexpr std::string_view BUTTON_HIGHTSCORES = "hightscores";
    static constexpr std::string_view BUTTON_MOREGAMES = "moregames";
    static constexpr std::string_view BUTTON_SHARE = "share";
    static constexpr std::string_view BUTTON_LOGO = "logo";
    static constexpr std::string_view BUTTON_RATE_IN_MAINMENU = "rate_in_mainmenu";
    static constexpr std::string_view BUTTON_RATE_IN_RESULTS = "rate_in_results";
    static constexpr std::string_view BUTTON_PLAY = "play";
    static constexpr std::string_view BUTTON_BANNER_IN_MOREGAMES = "banner_in_moregames";
    static constexpr std::string_view BUTTON_BANNER_IN_GAME = "banner_in_game";
    static constexpr std::string_view BUTTON_RATE_IN_RATE = "rate_in_rate";
    static constexpr std::string_view BUTTON_SKIP_IN_RATE = "skip_in_rate";
    static constexpr std::string_view BUTTON_CANCEL_IN_RATE = "cancel_in_rate";
    static constexpr std::string_view WINDOW_MOREGAMES = "moregames";
    static constexpr std::string_view WINDOW_INGAME_BANNER = "ingame_banner";
    static constexpr std::string_view WINDOW_RATE = "rate";

    static constexpr std::string_view CONFIG_KEY = "statistic_config";

    virtual ~OStatisticSystem() = default;

    // Installs the analytics object for the run, which keeps the game state (may be null: then nothing
    // persists) and starts its session with the analytics key (a secret: never traced).
    static void init(std::unique_ptr<OStatisticSystem> analytics, std::shared_ptr<OGame> game,
                     std::string key);
    static bool isInit() { return _instance != nullptr; }
    // Back to no analytics object (test isolation).
    static void reset() { _instance.reset(); }

    static void pauseSession();
    static void resumeSession();

    static void clickHelpButton() { click(BUTTON_HELP); }
    static void clickOptionsButton() { click(BUTTON_OPTIONS); }
    static void clickHightScoresButton() { click(BUTTON_HIGHTSCORES); }
    static void clickShareButton() { click(BUTTON_SHARE); }
    static void clickRateInMainMenu() { click(BUTTON_RATE_IN_MAINMENU); }
    static void clickPlayButton() { click(BUTTON_PLAY); }
    static void clickMoregamesButton() { click(BUTTON_MOREGAMES); }
    static void clickLogoButton() { click(BUTTON_LOGO); }
    static void clickRateInResults() { click(BUTTON_RATE_IN_RESULTS); }
    static void clickBannerInMoregames(const rt::Value& gameId, int position) {
        click(BUTTON_BANNER_IN_MOREGAMES, {gameId, position});
    }
    static void clickBannerInGame(const rt::Value& gameId) { click(BUTTON_BANNER_IN_GAME, {gameId}); }
    static void clickRateInRateWindow() { click(BUTTON_RATE_IN_RATE); }
    static void clickSkipInRateWindow() { click(BUTTON_SKIP_IN_RATE); }
    static void clickCancelInRateWindow() { click(BUTTON_CANCEL_IN_RATE); }
    static void showedMoregamesWindow() { showed(WINDOW_MOREGAMES); }
    static void showedRateWindow() { showed(WINDOW_RATE); }
    static void showedIngameBannerWindow() { showed(WINDOW_INGAME_BANNER); }
    // The game has started in that language, on the configuration's platform.
    static void gameLoaded(const std::string& language);
    static void nameEntered();
    static void languageChanged(const std::string& language);
    // level: the player's level count + 1; realLevel: the catalogue picture, 1 to 10.
    static void startLevel(int level, int realLevel, bool opponent);
    static void endLevel(bool won, bool beatOpponent = false);
    static void customEvent(const std::string& name, const rt::Value& parameters = nullptr,
                            double timeMs = 0);

    // Members of "statistic_config"; without a game state reading gives undefined and writing does
    // nothing.
    rt::Value getProperty(std::string_view key) const;
    void setProperty(std::string_view key, rt::Value value);

protected:
    virtual void _startSession(const std::string& key) {}
    virtual void _pauseSession() {}
    virtual void _resumeSession() {}
    virtual void _clickButton(std::string_view buttonId, const std::vector<rt::Value>& values) {}
    virtual void _showedWindow(std::string_view windowId) {}
    virtual void _gameLoaded(int platformId, const std::string& language) {}
    virtual void _nameEntered() {}
    virtual void _languageChanged(const std::string& language) {}
    virtual void _startLevel(int level, int realLevel, bool opponent) {}
    virtual void _endLevel(bool won, bool beatOpponent) {}
    virtual void _customEvent(const std::string& name, const rt::Value& parameters, double timeMs) {}

    std::shared_ptr<OGame> _game;

private:
    static void click(std::string_view buttonId, const std::vector<rt::Value>& values = {});
    static void showed(std::string_view windowId);
    rt::Value config() const;

    static inline std::unique_ptr<OStatisticSystem> _instance;
};
