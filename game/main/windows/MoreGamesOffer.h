#pragma once
// The more-games offer of the menu buttons: online, the "more_games" content placement, marking that
// the player is about to leave the application; offline, the system's own more-games window.
#include "UI.h"
#include "com/quillmoor/extension/Networkinfo/AirNetworkInfo.h"
#include "engine/core/OSupportSystem.h"
#include "main/objects/PlayHavenService.h"

inline void ShowMoreGamesOffer() {
    if (AirNetworkInfo::networkInfo().isConnected()) {
        UI::moreGamesClicked = true;
        UI::iPlayHaven->showPlacement(PlayHavenService::MORE_GAMES_PLAISMENT);
    } else {
        OSupportSystem::showMoreGames();
    }
}
