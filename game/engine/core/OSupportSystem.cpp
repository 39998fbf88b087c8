#include "engine/core/OSupportSystem.h"

#include "engine/ad/OAdController.h"
#include "engine/core/OConfiguration.h"
#include "engine/game/OGame.h"
#include "rt/Trace.h"

namespace {

constexpr std::string_view kLevelsPlayed = "countLevelsPlayed";
constexpr std::string_view kLevelsWon = "countLevelsWon";

std::weak_ptr<OGame>& configuredGame() {
    static std::weak_ptr<OGame> game;
    return game;
}

OSupportSystem::RateConfiguration& rate() {
    static OSupportSystem::RateConfiguration configuration;
    return configuration;
}

OSupportSystem::AdConfiguration& ads() {
    static OSupportSystem::AdConfiguration configuration;
    return configuration;
}

}  // namespace

void OSupportSystem::setMainConfiguration(const std::shared_ptr<OGame>& game) { configuredGame() = game; }

void OSupportSystem::setMainConfiguration(OApplication&, const std::shared_ptr<OGame>& game) {
    setMainConfiguration(game);
}

void OSupportSystem::setRateConfiguration(RateConfiguration configuration) {
    rate() = std::move(configuration);
}

void OSupportSystem::setAdConfiguration(AdConfiguration configuration) {
    OConfiguration::setPlatformId(configuration.platformId);
    OAdController::init(configuration.gameId, configuration.platformId, configuration.adServerUrl,
                        configuration.language);
    ads() = std::move(configuration);
}

const OSupportSystem::RateConfiguration& OSupportSystem::rateConfiguration() { return rate(); }

const OSupportSystem::AdConfiguration& OSupportSystem::adConfiguration() { return ads(); }

void OSupportSystem::showMoreGames() { rt::trace("[AD] ERROR: more games not available"); }

void OSupportSystem::check() {
    auto game = configuredGame().lock();
    if (!game || game->prPlayerName().empty()) return;
    rt::Value counters = game->prPlayerData();
    if (!counters.isObject()) return;
    int level = game->prLevel();
    if (level <= counters[kLevelsPlayed].toInt()) return;
    for (auto counter : {kLevelsPlayed, kLevelsWon}) {
        counters.asObject().set(counter, level);
        game->SaveCache();
    }
}
