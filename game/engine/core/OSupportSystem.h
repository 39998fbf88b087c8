#pragma once
// The support system: the rate prompt, the more-games window and the per-player level counters.
//
// First slice: the configuration with the game state and the check of the level counters that the
// game state calls when a player is chosen. The counters live in the current player's data of its
// mode: "countLevelsPlayed" and "countLevelsWon", 0 when absent.
#include <memory>

class OGame;

struct OSupportSystem {
    OSupportSystem() = delete;

    // The game state whose counters are kept (held weakly: the registry owns it).
    static void setMainConfiguration(const std::shared_ptr<OGame>& game);
    // When the current player has played more levels than counted, both counters become its level,
    // each change saved.
    static void check();
};
