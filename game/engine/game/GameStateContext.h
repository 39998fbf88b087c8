#pragma once
// What the game state takes from the rest of the program. The UI registry fills it in: the save
// file's name is the application name of the global state, the stage size is the global state's
// stage rectangle at that moment, the language is the configuration's current one (read each time
// it is needed), the two volumes go to the sound player, and the version is the installed build's,
// which keys the launch counter.
#include <functional>
#include <string>

#include "rt/System.h"

struct GameStateContext {
    std::string saveName;
    double stageWidth = 0;
    double stageHeight = 0;
    std::function<std::string()> currentLanguage = [] { return std::string("en"); };
    std::function<void(double)> applySoundVolume = [](double) {};
    std::function<void(double)> applyMusicVolume = [](double) {};
    std::string appVersion = rt::System::version();
};
