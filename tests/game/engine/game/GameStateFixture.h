#pragma once
// A game state on a temporary storage folder through the file back end, with a fixed wall clock and
// random sequence, a language the test sets, and the volumes it applies recorded.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/OFileSystemANDROID.h"
#include "engine/game/OCGame.h"
#include "rt/Amf3.h"
#include "rt/Random.h"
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
    }
    void TearDown() override {
        OFileSystem::reset();
        rt::System::reset();
        rt::amf3::clearClassAliases();
        TempRoots::TearDown();
    }

    // One start of the program: the game state is made and reads the save file.
    std::shared_ptr<OCGame> start(std::string version = "1.0.0") {
        GameStateContext context;
        context.saveName = kSaveName;
        context.stageWidth = 1280;
        context.stageHeight = 800;
        context.currentLanguage = [this] { return language; };
        context.applySoundVolume = [this](double volume) { applied.push_back("sound " + rt::numberToString(volume)); };
        context.applyMusicVolume = [this](double volume) { applied.push_back("music " + rt::numberToString(volume)); };
        context.appVersion = std::move(version);
        return OCGame::Create(std::move(context));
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
    std::string language = "de";
    std::vector<std::string> applied;
};
