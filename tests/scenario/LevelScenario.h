#pragma once
// The whole program on the headless host with a real rating client talking to a scripted rating
// server, opened on the in-game screen for a saved player at a given level. Taps go through the
// host's pointer at the stage point of each item shape's centre, as a player's would.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ShellScenario.h"
#include "engine/multipleer/OMultiplayerGlobal.h"
#include "engine/multipleer/RatingServerSettings.h"
#include "main/objects/ogame/OGGame.h"
#include "main/objects/olevels/OEmbedsLevels.h"
#include "main/objects/olevels/OLLevels.h"
#include "main/objects/sendreceive/OReceiver.h"
#include "main/windows/OWGame.h"
#include "rt/Stage.h"
#include "ScriptedRating.h"

// Analytics that log the level events.
class LevelAnalytics final : public OStatisticSystem {
public:
    static inline std::vector<std::string> log;

protected:
    void _startLevel(int level, int picture, bool multiplayer) override {
        log.push_back("start " + std::to_string(level) + " " + std::to_string(picture) + (multiplayer ? " mp" : ""));
    }
    void _endLevel(bool complete, bool beforeOpponent) override {
        log.push_back(std::string("end ") + (complete ? "won" : "lost") + (beforeOpponent ? " before" : ""));
    }
};

class LevelScenario : public ShellScenario {
protected:
    void SetUp() override {
        ShellScenario::SetUp();
        LevelAnalytics::log.clear();
        Partner::MakeAnalytics = [] { return std::make_unique<LevelAnalytics>(); };
    }

    void TearDown() override {
        commands_.reset();
        ShellScenario::TearDown();
        client_.reset();
    }

    void Online(bool online) {
        network_->interfaces.clear();
        if (!online) return;
        rt::NetworkInterface eth;
        eth.name = "eth0";
        eth.active = true;
        network_->interfaces.push_back(eth);
    }

    // A saved player "Ann" who has finished `level` levels.
    void SavePlayerAt(int level) {
        OGlobal::AppName("Zorbinth");
        OFileSystem::init<OFileSystemANDROID>();
        {
            OCGame game;
            game.prPlayerName("Ann");
            for (int i = 0; i < level; ++i) game.NextLevel();
            game.SaveCache();
        }
        ResetStatics();
    }

    // Starts the program with the real rating client and opens the in-game screen from the main menu.
    void OpenGame(int level, bool online) {
        Online(online);
        SavePlayerAt(level);
        host_ = std::make_unique<rt::HeadlessHost>(1280, 800);
        host_->start([this](rt::Application& application) {
            preloader_ = std::make_shared<Preloader>();
            preloader_->addEventListener(rt::Event::ADDED, [this](rt::Event& event) {
                if (!dynamic_cast<Zorbinth*>(event.target()) || client_) return;
                client_ = std::make_shared<OMultiplayerGlobal>(server_.baseUrl(), UI::sGameId,
                                                               std::string(RatingServerSettings::gameSecureCode));
                UI::iMP = client_;
            });
            application.stage().setColor(0x1B2838);
            application.stage().addChild(preloader_);
        });
        ASSERT_TRUE(RunUntilApplication());
        host_->runFrames(3);
        root()->prMenuItem(UI::miGameMP);
        root()->CurrentWindow()->prVisible(false);
        ASSERT_TRUE(RunUntil([this] { return game() != nullptr; })) << "window " << current();
    }

    // The in-game screen, also while a window lies above it.
    OWGame* game() const {
        const auto& layer = root()->LayerWindow();
        for (int i = 0; layer && i < layer->numChildren(); ++i) {
            if (auto* screen = dynamic_cast<OWGame*>(layer->getChildAt(i).get())) return screen;
        }
        return nullptr;
    }
    int state() const { return game()->State(); }

    // Runs until the screen is in that state; false after the time limit (virtual ms).
    bool RunUntilState(int wanted, std::int64_t limitMs = 30000) {
        const std::int64_t end = host_->clock().nowMs() + limitMs;
        while (host_->clock().nowMs() < end) {
            if (game() && state() == wanted) return true;
            host_->runFrames(1);
        }
        return game() && state() == wanted;
    }

    template <class Done>
    bool RunUntil(Done done, std::int64_t limitMs = 5000) {
        const std::int64_t end = host_->clock().nowMs() + limitMs;
        while (!done() && host_->clock().nowMs() < end) host_->runFrames(1);
        return done();
    }

    void RunMs(std::int64_t ms) { host_->runUntil(host_->clock().nowMs() + ms); }

    // Records the level's commands beside the screen.
    void SpyCommands() {
        log_.clear();
        commands_ = std::make_unique<OReceiver>();
        for (auto name : {"RemoveObject", "CurrentObjectSound", "WrongObjectSound", "DecreaseTime"}) {
            commands_->AddListener(name, [this, name](std::span<const rt::Value>) { log_.push_back(name); });
        }
        game()->iGame->Sender().AddReceiver(commands_.get());
    }

    // The stage point of the centre of the item shape of that list row.
    rt::Point ItemCentre(int index) const {
        const auto& field = game()->iGame->Field();
        const std::string name = ItemName(index);
        auto shape = Find(*field, name);
        EXPECT_TRUE(shape) << name;
        if (!shape) return {};
        const rt::Rectangle box = shape->getBounds(host_->application().stage().sharedAs<rt::Stage>().get());
        return {box.x + box.width / 2, box.y + box.height / 2};
    }

    std::string ItemName(int index) const {
        return OEmbedsLevels::LEVELS()[OLLevels::pictureIndex(game()->iLevelVal)][2][index][1].toString();
    }
    int ItemCount() const {
        return static_cast<int>(OEmbedsLevels::LEVELS()[OLLevels::pictureIndex(game()->iLevelVal)][2].asArray().size());
    }

    static std::shared_ptr<rt::DisplayObject> Find(rt::DisplayObject& object, const std::string& name) {
        auto* container = dynamic_cast<rt::DisplayObjectContainer*>(&object);
        if (!container) return nullptr;
        for (int i = 0; i < container->numChildren(); ++i) {
            auto child = container->getChildAt(i);
            if (child->name() == name) return child;
            if (auto found = Find(*child, name)) return found;
        }
        return nullptr;
    }

    // A tap as a finger makes it: press, a short hold, release; then the field's resolution delay.
    void Tap(rt::Point at) {
        host_->mouseDown(at);
        RunMs(60);
        host_->mouseUp(at);
        RunMs(OGField::iDelay + 100);
    }

    // Past the level-start banner to the goal, then the click that starts the play.
    void StartPlay() {
        ASSERT_TRUE(RunUntilState(OWGame::stShowGoal));
        host_->click({100, 100});
        host_->runFrames(2);
        ASSERT_EQ(state(), OWGame::stPlay);
    }

    // Six misses empty a 60-second clock: the level is lost.
    void LoseByMisses() {
        for (int miss = 0; miss < 6; ++miss) {
            Tap(kBarePoint);
            RunMs(600);  // no double click
        }
        host_->runFrames(2);
    }

    // A stage point of the picture that no item covers in the levels played here.
    static constexpr rt::Point kBarePoint{6, 794};

    void FindAll() {
        for (int i = 0; i < ItemCount(); ++i) Tap(ItemCentre(i));
        host_->runFrames(2);
    }

    int Tmp(const char* key) const { return UI::iGAME->Read(OGame::catTmp, key).toInt(); }

    void Snapshot(const std::string& name) {
        std::filesystem::create_directories(ZORBINTH_ARTEFACTS_DIR);
        host_->writeSnapshot(std::string(ZORBINTH_ARTEFACTS_DIR) + "/" + name + ".png");
    }

    ScriptedRating server_{UI::sGameId};
    std::shared_ptr<OMultiplayerGlobal> client_;
    std::unique_ptr<OReceiver> commands_;
    std::vector<std::string> log_;
};
