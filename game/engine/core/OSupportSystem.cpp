#include "engine/core/OSupportSystem.h"

#include "engine/game/OGame.h"

namespace {

constexpr std::string_view kLevelsPlayed = "countLevelsPlayed";
constexpr std::string_view kLevelsWon = "countLevelsWon";

std::weak_ptr<OGame>& configuredGame() {
    static std::weak_ptr<OGame> game;
    return game;
}

}  // namespace

void OSupportSystem::setMainConfiguration(const std::shared_ptr<OGame>& game) { configuredGame() = game; }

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
