#pragma once
// The more-games offer: online, the "more_games" content placement; where that request cannot go out
// (offline, no placement network in this build, or a network not set up), the system's own more-games
// window, so that the offer always shows something. A button press marks the coming departure, and
// only when the placement went out: the player leaves the application for it.
#include "UI.h"
#include "com/quillmoor/extension/Networkinfo/AirNetworkInfo.h"
#include "engine/core/OSupportSystem.h"
#include "main/objects/PlayHavenService.h"

inline void ShowMoreGamesOffer(bool pressed = true) {
    const bool placed = AirNetworkInfo::networkInfo().isConnected() && UI::iPlayHaven &&
                        UI::iPlayHaven->showPlacement(PlayHavenService::MORE_GAMES_PLAISMENT);
    if (placed) {
        if (pressed) UI::moreGamesClicked = true;
    } else {
        OSupportSystem::showMoreGames();
    }
}
