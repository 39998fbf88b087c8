#include "engine/core/OSupportSystem.h"

#include <exception>

#include "engine/ad/OAdController.h"
#include "engine/core/OConfiguration.h"
#include "engine/core/OGlobal.h"
#include "engine/core/ORateSystem.h"
#include "engine/core/OStatisticSystem.h"
#include "engine/game/OGame.h"
#include "engine/game/OneMore.h"
#include "engine/interface/OApplication.h"
#include "rt/Event.h"
#include "rt/Timeout.h"
#include "rt/Trace.h"

namespace {

// These numbers are stored in the game's custom data, so changing one would change the meaning of
// existing saves.
constexpr int kRateUndecided = 0;
constexpr int kRateRated = 1;
constexpr int kRateDeclined = 2;

// The game is held weakly, so each use must lock it and cope with its absence. moreGamesWatch
// means something only while moreGames is set.
struct Support {
    std::weak_ptr<OGame> game;
    OApplication* application = nullptr;
    OSupportSystem::RateConfiguration rate;
    std::unique_ptr<ORateSystem> rateDialog;
    OSupportSystem::AdConfiguration ads;
    std::shared_ptr<OIObject> moreGames;
    rt::EventDispatcher::ListenerId moreGamesWatch = 0;
};

// Never destroyed: the window and the dialog it holds must not outlive the runtime's own statics.
Support& support() {
    static auto* instance = new Support;
    return *instance;
}

// The root still alive (it clears sInstance when it goes).
OApplication* application() {
    auto* root = support().application;
    // The kept pointer is only compared, not followed, until it is known to be the current
    // instance.
    return root && root == OApplication::sInstance ? root : nullptr;
}

// The countdown starts at -1 so that "never set" differs from 0, which levelComplete raises to 1
// after a loss.
int defaultOf(std::string_view name) { return name == OSupportSystem::LEVELS_TO_SHOW_RATE ? -1 : 0; }

// Does nothing without a game or player data. The member is set on the value prPlayerData returned
// and is not handed back, so this relies on that value sharing the game's own object.
void setCounter(std::string_view name, int value) {
    auto game = support().game.lock();
    if (!game) return;
    rt::Value data = game->prPlayerData();
    if (!data.isObject()) return;
    data.asObject().set(name, value);
    game->SaveCache();
}

void setRateStatus(int status) {
    if (auto game = support().game.lock()) game->SetCustomData(OSupportSystem::RATE_STATUS, status);
}

void onRateAnswer(int answer) {
    auto& rate = support().rate;
    switch (answer) {
        case 0:
            OStatisticSystem::clickCancelInRateWindow();
            // Rated is final: a later cancel or "later" leaves it as it is. Declined is not, since
            // "later" turns it back to undecided.
            if (OSupportSystem::rateStatus() != kRateRated) setRateStatus(kRateDeclined);
            break;
        case 1:
            OStatisticSystem::clickRateInRateWindow();
            setRateStatus(kRateRated);
            break;
        case 2:
            OStatisticSystem::clickSkipInRateWindow();
            if (OSupportSystem::rateStatus() != kRateRated) {
                setCounter(OSupportSystem::LEVELS_TO_SHOW_RATE, rate.remindLevel);
                setRateStatus(kRateUndecided);
            }
            break;
        default:
            break;
    }
}

void closeMoreGames() {
    auto& state = support();
    // The state is emptied before anything else, so a nested call returns at once and the root is
    // unlocked once per window. The local pointer keeps the window alive through its removal and
    // Free.
    auto window = std::exchange(state.moreGames, nullptr);
    if (!window) return;
    window->removeEventListener(std::exchange(state.moreGamesWatch, 0));
    if (auto* parent = window->parent()) parent->removeChild(window.get());
    window->Free();
    if (auto* root = application()) root->Unlock();
}

}  // namespace

void OSupportSystem::setMainConfiguration(const std::shared_ptr<OGame>& game) { support().game = game; }

void OSupportSystem::setMainConfiguration(OApplication& root, const std::shared_ptr<OGame>& game) {
    support().application = &root;
    setMainConfiguration(game);
}

void OSupportSystem::setRateConfiguration(RateConfiguration configuration) {
    auto& state = support();
    // The dialog is made before the configuration is moved into the state, because the move can
    // leave these strings empty.
    state.rateDialog = configuration.dialogClass ? configuration.dialogClass(configuration.gameAppId,
                                                                             configuration.gameName,
                                                                             configuration.storeUrl)
                                                 : nullptr;
    state.rate = std::move(configuration);
    // Has an effect only if the game was already given through setMainConfiguration.
    check();
}

void OSupportSystem::setAdConfiguration(AdConfiguration configuration) {
    OConfiguration::setPlatformId(configuration.platformId);
    OAdController::init(configuration.gameId, configuration.platformId, configuration.adServerUrl,
                        configuration.language);
    support().ads = std::move(configuration);
}

const OSupportSystem::RateConfiguration& OSupportSystem::rateConfiguration() { return support().rate; }

const OSupportSystem::AdConfiguration& OSupportSystem::adConfiguration() { return support().ads; }

void OSupportSystem::showRateDialog(std::function<void(int)> callback) {
    if (!support().rateDialog) return;
    // The lock is taken at once, not after the delay, so it covers the wait as well. Each path
    // from here must release it once, including the one where the dialog has gone.
    OGlobal::Lock();
    OStatisticSystem::showedRateWindow();
    rt::setTimeout([callback = std::move(callback)] {
        // Looked up again rather than captured, because reset or a new rate configuration may have
        // removed or replaced the dialog during the 500 ms.
        auto* dialog = support().rateDialog.get();
        if (!dialog) return OGlobal::Unlock();
        dialog->showDialog([callback](int answer) {
            onRateAnswer(answer);
            // The callback gets the stored status, not the answer: starting from undecided, answer
            // 0 gives 2, answer 1 gives 1 and answer 2 gives 0.
            if (callback) callback(rateStatus());
            rt::setTimeout([] { OGlobal::Unlock(); }, RATE_UNLOCK_DELAY_MS);
        });
    }, RATE_SHOW_DELAY_MS);
}

int OSupportSystem::rateStatus() {
    auto game = support().game.lock();
    rt::Value status = game ? game->GetCustomData(RATE_STATUS) : rt::Value();
    return status.isNumber() ? status.toInt() : kRateUndecided;
}

void OSupportSystem::showMoreGames() {
    auto& state = support();
    auto* root = application();
    // A second call while the window is open stops here, so the root is locked only once.
    if (state.moreGames) return;
    if (!state.ads.windowClass || !root) return rt::trace("[OSupportSystem] more games window not configured");
    OStatisticSystem::showedMoregamesWindow();
    auto window = state.ads.windowClass(state.ads.gameName);
    // Leaves before the lock is taken, so a factory that makes no window has nothing to undo.
    if (!window) return;
    state.moreGames = window;
    root->Lock();
    if (auto* parent = root->parent()) parent->addChild(window);
    state.moreGamesWatch = window->addEventListener(rt::Event::ENTER_FRAME, [](rt::Event&) {
        if (support().moreGames && !support().moreGames->visible()) closeMoreGames();
    });
}

void OSupportSystem::hideMoreGames() {
    // Only hides the window. The frame listener then frees it and unlocks the root, so
    // isMoreGamesShown stays true until that frame.
    if (auto& window = support().moreGames) window->prVisible(false);
}

bool OSupportSystem::isMoreGamesShown() { return support().moreGames != nullptr; }

int OSupportSystem::counter(std::string_view name) {
    auto game = support().game.lock();
    rt::Value data = game ? game->prPlayerData() : rt::Value();
    if (!data.isObject()) return defaultOf(name);
    const rt::Value& stored = data.asObject().get(name);
    if (stored.isNumber()) return stored.toInt();
    // An absent counter is stored with its default, so the first read of a counter also writes and
    // saves.
    setCounter(name, defaultOf(name));
    return defaultOf(name);
}

void OSupportSystem::levelComplete(bool won) {
    setCounter(LEVELS_PLAYED, oneMore(counter(LEVELS_PLAYED)));
    if (int left = counter(LEVELS_TO_SHOW_RATE); left > 0) setCounter(LEVELS_TO_SHOW_RATE, left - 1);
    if (won) {
        setCounter(LEVELS_WON, oneMore(counter(LEVELS_WON)));
    } else if (counter(LEVELS_TO_SHOW_RATE) == 0) {
        setCounter(LEVELS_TO_SHOW_RATE, 1);
    }
}

void OSupportSystem::check() {
    try {
        auto game = support().game.lock();
        if (!game || game->prPlayerName().empty()) return;
        int level = game->prLevel();
        // The counters only move up here: level 12 with 9 played sets both to 12, while level 9
        // with 12 played changes nothing.
        if (level <= counter(LEVELS_PLAYED)) return;
        setCounter(LEVELS_PLAYED, level);
        setCounter(LEVELS_WON, level);
    } catch (const std::exception&) {
        // A damaged save must not stop the choice of a player; the counters catch up next time.
    }
}

void OSupportSystem::reset() {
    // Must come before the state is replaced, because closing needs the window and the root kept
    // there to unlock it.
    closeMoreGames();
    auto& state = support();
    state = Support{};
}
