/*
 * Forwards each static call to the one installed analytics object, or drops it when there is none.
 * init gives that object the game state before starting its session, so the session hook can
 * already use stored properties. getProperty and setProperty both go through config, which fetches
 * the shared record from the game's custom data.
 */
#include "engine/core/OStatisticSystem.h"

#include "engine/core/OConfiguration.h"
#include "engine/game/OGame.h"

void OStatisticSystem::init(std::unique_ptr<OStatisticSystem> analytics, std::shared_ptr<OGame> game,
                            std::string key) {
    _instance = std::move(analytics);
    // A null object is accepted and leaves every later call ignored, as before init.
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

void OStatisticSystem::click(std::string_view buttonId, const std::vector<rt::Value>& values) {
    if (_instance) _instance->_clickButton(buttonId, values);
}

void OStatisticSystem::showed(std::string_view windowId) {
    if (_instance) _instance->_showedWindow(windowId);
}

void OStatisticSystem::gameLoaded(const std::string& language) {
    // The platform id is read at this moment, so it must be set earlier, as
    // OSupportSystem::setAdConfiguration does.
    if (_instance) _instance->_gameLoaded(OConfiguration::prPlatformId(), language);
}

void OStatisticSystem::nameEntered() {
    if (_instance) _instance->_nameEntered();
}

void OStatisticSystem::languageChanged(const std::string& language) {
    if (_instance) _instance->_languageChanged(language);
}

void OStatisticSystem::startLevel(int level, int realLevel, bool opponent) {
    if (_instance) _instance->_startLevel(level, realLevel, opponent);
}

void OStatisticSystem::endLevel(bool won, bool beatOpponent) {
    if (_instance) _instance->_endLevel(won, beatOpponent);
}

void OStatisticSystem::customEvent(const std::string& name, const rt::Value& parameters, double timeMs) {
    if (_instance) _instance->_customEvent(name, parameters, timeMs);
}

// Needs a game state, which both callers check first. Anything stored that is not an object is
// replaced by an empty one, so even a read can write.
rt::Value OStatisticSystem::config() const {
    rt::Value record = _game->GetCustomData(CONFIG_KEY);
    if (record.isObject()) return record;
    record = rt::Value::object();
    _game->SetCustomData(CONFIG_KEY, record);
    return record;
}

rt::Value OStatisticSystem::getProperty(std::string_view key) const {
    if (!_game) return {};
    return config().asObject().get(key);
}

void OStatisticSystem::setProperty(std::string_view key, rt::Value value) {
    if (!_game) return;
    rt::Value record = config();
    record.asObject().set(key, std::move(value));
    // The edit above touches only the local record; handing it back is what passes the change to
    // the game state.
    _game->SetCustomData(CONFIG_KEY, record);
}
