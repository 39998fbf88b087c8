#pragma once
// The analytics facade that screens and services call, and the base of the analytics objects behind
// it. Every call made before init is ignored, so callers test nothing. The base's operations are
// empty: this build has no analytics service, and the analytics object that reports events to one
// takes its place through init.
#include <memory>
#include <string>

class OGame;

class OStatisticSystem {
public:
    virtual ~OStatisticSystem() = default;

    // Installs the analytics object for the run, which keeps the game state and starts its session with
    // the analytics key (a secret: never traced).
    static void init(std::unique_ptr<OStatisticSystem> analytics, std::shared_ptr<OGame> game,
                     std::string key);
    static bool isInit() { return _instance != nullptr; }
    static void pauseSession();
    static void resumeSession();
    // The game has started in that language, on the configuration's platform.
    static void gameLoaded(const std::string& language);
    // A level starts: its number as shown, its picture (from 1) and whether a ghost plays it.
    static void startLevel(int level, int picture, bool multiplayer);
    // A level ends: won or not, and whether the player finished before a ghost that plays it.
    static void endLevel(bool complete, bool beforeOpponent);
    // Back to no analytics object (test isolation).
    static void reset() { _instance.reset(); }

protected:
    virtual void _startSession(const std::string& key) {}
    virtual void _pauseSession() {}
    virtual void _resumeSession() {}
    virtual void _gameLoaded(int platformId, const std::string& language) {}
    virtual void _startLevel(int level, int picture, bool multiplayer) {}
    virtual void _endLevel(bool complete, bool beforeOpponent) {}

    std::shared_ptr<OGame> _game;

private:
    static inline std::unique_ptr<OStatisticSystem> _instance;
};
