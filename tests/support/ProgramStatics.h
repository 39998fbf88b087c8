#pragma once
// The program's static services put back to their state before any start, and a save from an earlier
// run, for whatever starts the whole program more than once in one process (scenario tests, the bench).
#include <filesystem>
#include <string>

#include "UI.h"
#include "Zorbinth.h"
#include "engine/ad/OAdController.h"
#include "engine/core/OConfiguration.h"
#include "engine/core/OFileSystem.h"
#include "engine/core/OFileSystemANDROID.h"
#include "engine/core/OGlobal.h"
#include "engine/core/OShare.h"
#include "engine/core/OSound.h"
#include "engine/core/OStatisticSystem.h"
#include "engine/core/OSupportSystem.h"
#include "engine/game/OCGame.h"
#include "engine/interface/ONativeAlert.h"
#include "main/util/SConfig.h"
#include "rt/Amf3.h"
#include "rt/ArtRegistry.h"
#include "rt/MainLoop.h"
#include "rt/Random.h"
#include "rt/SoundMixer.h"

inline void resetProgramStatics(const std::filesystem::path& dataDir) {
    UI::Reset();
    OShare::reset();
    ONativeAlert::reset();
    OAdController::reset();
    OConfiguration::reset();
    OFileSystem::reset();
    OStatisticSystem::reset();
    OSound::Reset();
    rt::SoundMixer::close();
    SConfig::language = "en";
    SConfig::AREA.clear();
    SConfig::list_language.clear();
    Zorbinth::musicStartPlay = false;
    OSupportSystem::autoShowMoreGames = true;
    OSupportSystem::reset();
    OGlobal::Unlock();
    OGlobal::ClearLocalCache();
    OGlobal::prStage(nullptr);
    rt::MainLoop::instance().reset();
    rt::ArtRegistry::instance().reset();
    rt::ArtRegistry::instance().setArtDirectory(dataDir / "art");
    rt::amf3::clearClassAliases();
    rt::Random::seed(7);
    rt::Random::setFake({});
}

// A save from an earlier run with one current player who has finished `levels` levels; the statics
// are put back afterwards. An empty language keeps the saved one unset.
// The game state with the current player's level set at once, as that many played levels leave it.
struct GameAtLevel : OCGame {
    void Level(int level) {
        if (auto entry = ModeEntry()) entry->iLevel(level);
    }
};

inline void savePlayer(const std::filesystem::path& dataDir, const std::string& name, int levels = 0,
                       const std::string& deviceLanguage = "", const std::string& language = "") {
    OGlobal::AppName("Zorbinth");
    OFileSystem::init<OFileSystemANDROID>();
    {
        GameAtLevel game;
        game.prPlayerName(name);
        if (!deviceLanguage.empty()) game.prSysLang(deviceLanguage);
        if (!language.empty()) game.prLang(language);
        game.Level(levels);
        game.SaveCache();
    }
    resetProgramStatics(dataDir);
}
