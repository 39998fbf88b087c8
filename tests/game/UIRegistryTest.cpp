// The registry's initialisation: its services in their order, the sounds, the presets, the lists,
// and the empty table slots until the first layout-set switch.
#include <gtest/gtest.h>

#include <set>

#include "UI.h"
#include "engine/core/OFileSystem.h"
#include "engine/display/effects/OEffects.h"
#include "engine/game/GameStateFixture.h"
#include "game/main/objects/FakeContentPlacementNetwork.h"
#include "main/objects/PlayHavenService.h"
#include "rt/Clock.h"
#include "rt/Fonts.h"
#include "rt/TimerQueue.h"

namespace {

// What the registry had made when the game state read the save file.
struct SeenAtSaveRead {
    bool read = false, gelRegistered = false, soundsRegistered = false, ratingClient = false,
         placements = false;
};
// A global, because the file system creates the storage object itself and the test has no other
// way to get at what it saw.
SeenAtSaveRead seen;

class RecordingStorage final : public OFileSystem {
protected:
    rt::Value _readFile(std::string_view name, std::string_view kind) override {
        // Only the first read is recorded. Later reads happen when more services exist and would
        // overwrite the picture of the moment that matters.
        if (!seen.read) {
            seen = {true, OEffects::GetEffect("GEL") != nullptr, UI::OSBubbleBang07 != nullptr,
                    UI::iMP != nullptr, UI::iPlayHaven != nullptr};
        }
        // Answers each read with null, so nothing saved earlier can influence the run.
        return nullptr;
    }
};

class Registry : public GameStateFixture {
protected:
    void SetUp() override {
        GameStateFixture::SetUp();
        rt::files::setRoots(ZORBINTH_DATA_DIR, storageDir());
        rt::Fonts::registerDirectory(ZORBINTH_DATA_DIR "/fonts");
        // Services and the play list are static, so they are cleared before each test as well as
        // after it. Otherwise Init could find itself already done.
        UI::Reset();
        OSound::PlayListClear();
    }
    void TearDown() override {
        UI::Reset();
        OSound::PlayListClear();
        GameStateFixture::TearDown();
    }
};

TEST_F(Registry, ServicesAreMadeInTheirOrderAfterTheSkinAndTheSounds) {
    // The recording storage has to be in place before Init, since the save file is read while Init
    // is still making the services.
    OFileSystem::reset();
    OFileSystem::init<RecordingStorage>();
    // Cleared after the storage is installed, so a read before Init is not taken for the game
    // state's.
    seen = {};
    UI::Init();
    ASSERT_TRUE(seen.read) << "the game state reads the save file at its construction";
    EXPECT_TRUE(seen.gelRegistered);
    EXPECT_TRUE(seen.soundsRegistered);
    EXPECT_FALSE(seen.ratingClient) << "the rating client comes after the game state";
    EXPECT_FALSE(seen.placements) << "the content-placement adapter comes last";
    // The two services that were null during the read exist now, which shows that they were made
    // later in the same call.
    EXPECT_NE(UI::iGAME, nullptr);
    EXPECT_NE(UI::iMP, nullptr);
    EXPECT_NE(UI::iPlayHaven, nullptr);
}

TEST_F(Registry, InitRunsOnceAndKeepsItsServices) {
    UI::Init();
    auto game = UI::iGAME;
    auto client = UI::iMP;
    UI::Init();
    EXPECT_EQ(UI::iGAME, game);
    EXPECT_EQ(UI::iMP, client);
    // A second full run would add the track again, so a single entry shows that the repeated call
    // changed nothing.
    EXPECT_EQ(OSound::PlayList(), std::vector<std::string>{"music.mp3"});
}

TEST_F(Registry, TheSevenEffectsAreRegisteredInOrder) {
    UI::Init();
    const OSound::Effect effects[] = {UI::OSBubbleBang01, UI::OSBubbleBang02, UI::OSBubbleBang03,
                                      UI::OSBubbleBang04, UI::OSBubbleBang05, UI::OSBubbleBang06,
                                      UI::OSBubbleBang07};
    for (int i = 0; i < 7; ++i) {
        ASSERT_NE(effects[i], nullptr);
        // The names count from 1 and the array from 0, so effects[0] must be UI_OSBubbleBang01.
        EXPECT_EQ(effects[i]->name(), "UI_OSBubbleBang0" + std::to_string(i + 1));
    }
}

TEST_F(Registry, ListsAndPresetsHaveTheirValuesAndTheSlotsWaitForTheFirstSwitch) {
    UI::Init();
    EXPECT_EQ(UI::OWGameNameColor.asArray().size(), 30u);
    EXPECT_EQ(UI::OWPlayersColor[0].toString(), "180");
    EXPECT_EQ(UI::OWPlayersColor[6].toString(), "0");
    EXPECT_EQ(UI::OWPlayersColor.asArray().size(), 24u);
    EXPECT_EQ(UI::OWColors1.asArray().size(), 25u);
    EXPECT_EQ(UI::OWColors2.asArray().size(), 33u);
    EXPECT_EQ(UI::OWColors2[11].toString(), "330");
    EXPECT_EQ(UI::OWRecordColor.asArray().size(), 16u);
    EXPECT_EQ(UI::OWSelectGameGameModeColor.asArray().size(), 20u);
    EXPECT_EQ(UI::iGameColor[0].toString(), "white");
    EXPECT_EQ(UI::OTimerAnimator["iPIter"].toInt(), 15);
    EXPECT_EQ(UI::OWGameCounterAnimator["iPIter"].toInt(), 4);
    // Init leaves the layout tables null, so a window can be built only after a language switch
    // has filled them.
    EXPECT_TRUE(UI::OWMenu.isNull());
    EXPECT_TRUE(UI::OGTimer.isNull());
}

TEST_F(Registry, TheSwitchFillsSixtyEightSlotsByName) {
    std::set<std::string_view> names;
    for (const auto& slot : UI::ActiveSlots()) {
        EXPECT_TRUE(slot.first.starts_with("OW")) << slot.first;
        names.insert(slot.first);
    }
    // The set drops duplicates, so this counts 68 distinct names; a name listed twice would lower
    // the figure.
    EXPECT_EQ(names.size(), 68u);
    // The result is the address of the registry's own slot, so a change made through it reaches
    // the live table. OGInfo is found too, although the names in ActiveSlots all start with OW.
    EXPECT_EQ(UI::FindSlot("OWMenu"), &UI::OWMenu);
    EXPECT_EQ(UI::FindSlot("OGInfo"), &UI::OGInfo);
    EXPECT_EQ(UI::FindSlot("OWGoalColors"), nullptr) << "a constant of the registry";
}

TEST_F(Registry, APlacementHoldsTheLockWithoutOverlayFor200ms) {
    auto clock = std::make_shared<rt::VirtualClock>(1000);
    // The virtual clock goes in before the placement is shown, so the lock's timer counts from
    // 1000 and is due at 1200.
    rt::setClock(clock);
    InstalledPlacementNetwork network;
    PlayHavenService placements("token", "secret", "token", "secret");
    placements.showPlacement(PlayHavenService::MAIN_MENU_PLAISMENT);
    EXPECT_TRUE(OGlobal::IsLock());
    clock->advance(199);
    // Advancing the clock runs nothing by itself; due timers fire in this call. At 1199 the lock
    // must still hold, and one millisecond later it is released.
    rt::TimerQueue::instance().runDue();
    EXPECT_TRUE(OGlobal::IsLock());
    clock->advance(1);
    rt::TimerQueue::instance().runDue();
    EXPECT_FALSE(OGlobal::IsLock());
    // The clock is global, so real time is put back for the tests that follow.
    rt::setClock(std::make_shared<rt::RealClock>());
}

}  // namespace
