#include "engine/core/OStatisticSystem.h"

#include "engine/core/OConfiguration.h"

void OStatisticSystem::init(std::unique_ptr<OStatisticSystem> analytics, std::shared_ptr<OGame> game,
                            std::string key) {
    _instance = std::move(analytics);
    if (!_instance) return;
    _instance->_game = std::move(game);
    _instance->_startSession(key);
}

void OStatisticSystem::pauseSession() {
    if (_instance) _instance->_pauseSession();
}

void OStatisticSystem::resumeSession() {
    if (_instance) _instance->_resumeSession();
}

void OStatisticSystem::gameLoaded(const std::string& language) {
    if (_instance) _instance->_gameLoaded(OConfiguration::prPlatformId(), language);
}

void OStatisticSystem::startLevel(int level, int picture, bool multiplayer) {
    if (_instance) _instance->_startLevel(level, picture, multiplayer);
}

void OStatisticSystem::endLevel(bool complete, bool beforeOpponent) {
    if (_instance) _instance->_endLevel(complete, beforeOpponent);
}
