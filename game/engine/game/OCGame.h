#pragma once
// This game's state: 3 game modes and score tables of 5 rows per mode, the player's language and
// the device language last seen for the player, and a launch counter per application version.
#include <string>

#include "engine/game/OGame.h"

class OCGame : public OGame {
public:
    // Reads the save file and hands the stored volumes to the sound player.
    OCGame();

    // The current player's language; "" when the player has none stored, the configuration's current
    // language when there is no player. Setting stores it in the player; nothing without one.
    std::string prLang() const;
    void prLang(std::string code);
    // The device language last seen for the current player, stored as the configuration's current
    // language when the player has none yet; that language when there is no player.
    std::string prSysLang();
    // Stores it for the current player; nothing without one.
    void prSysLang(std::string code);

    // Counts one launch of this version (the first launch ever counts 1, the first of a later version
    // 0) and saves.
    void addCounter();
    // Whether this version has been counted at more than 2 launches; a missing count is stored at 0.
    bool isShowPlayHaven();

private:
    // The installed build's version as a member name: "1.2.3" gives "1_2_3".
    std::string getAppVersion() const;
    // The launch counts by version, or null when there is none yet.
    rt::Value LaunchCounts() const;
};
