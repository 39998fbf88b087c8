#pragma once
// A game state on a temporary storage folder through the file back end, with a fixed wall clock and
// random sequence, the application name and a 1280 x 800 stage in the global state, the
// configuration's language at "de", and a silent sound player, so that the volumes the game state
// hands over show. Everything but the application name, which cannot be unset, is put back after
// each test.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/OFileSystemANDROID.h"
#include "engine/core/OGlobal.h"
#include "engine/core/OSound.h"
#include "engine/game/OCGame.h"
#include "main/util/SConfig.h"
#include "rt/Amf3.h"
#include "rt/Random.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "rt/System.h"
#include "support/TempRoots.h"

class GameStateFixture : public TempRoots {
protected:
    static constexpr const char* kSaveName = "Brackenfold_Zorbinth";

    void SetUp() override {
        TempRoots::SetUp();
        OFileSystem::reset();
        OFileSystem::init<OFileSystemANDROID>();
        auto source = std::make_unique<rt::FakeSystemSource>();
        system = source.get();
        rt::System::install(std::move(source));
        rt::Random::seed(11);
        OGlobal::AppName("Zorbinth");
        useStage(1280, 800);
        SConfig::language = "de";
        OSound::Reset();
        OSound::SoundVolume(0);
        OSound::MusicVolume(0);
    }
    void TearDown() override {
        OSound::Reset();
        SConfig::language = "en";
        useStage(800, 600);  // the design scale back at 1
        OGlobal::prStage(nullptr);
        OFileSystem::reset();
        rt::System::reset();
        rt::amf3::clearClassAliases();
        TempRoots::TearDown();
    }

    // One start of the program: the game state is made and reads the save file.
    static std::shared_ptr<OCGame> start() { return std::make_shared<OCGame>(); }
    // A stage of that size, known to the global state, with its rectangle computed.
    static void useStage(int width, int height) {
        OGlobal::prStage(std::make_shared<rt::Stage>(width, height));
        rt::Sprite scratch;
        OGlobal::Rescale(scratch);
    }

    // Runs the operations the screens use; none may fail on any tree.
    static void exercise(OCGame& game) {
        game.prPlayerNames();
        game.prScore();
        game.prSysLang();
        game.addCounter();
        game.isShowPlayHaven();
        for (int row = 0; row < 6; ++row) {
            game.GetLocalScores(0, row);
            game.GetPersonalScores(0, row);
        }
        game.NextLevel();
        game.AddScoreInTable(15);
        game.DeletePlayer("BOB");
        game.prPlayerName("ALICE");
        game.prPlayersData();
    }

    std::filesystem::path saveFile() const { return storageDir() / kSaveName; }
    rt::Bytes savedBytes() const {
        std::string content = contentOf(saveFile());
        return rt::Bytes(content.begin(), content.end());
    }
    void writeSave(const rt::Bytes& bytes) const { put(saveFile(), std::string(bytes.begin(), bytes.end())); }
    // The tree in the save file.
    rt::Value savedTree() const {
        auto tree = rt::amf3::read(savedBytes());
        EXPECT_TRUE(tree) << tree.error();
        return tree ? *tree : rt::Value();
    }

    rt::FakeSystemSource* system = nullptr;
};
