/*
 * Drives the game state as the program does and checks it from three sides: its own getters, the
 * tree decoded from the save file, and a second game state made on the same file. The second one
 * sees only what had reached the file, so some tests call SaveCache before making it, while others
 * leave that out to show that a change saves itself. The sound volumes and the configuration's
 * language live outside the game state, and tests set them to values that tell which source an
 * answer came from.
 */
#include <algorithm>

#include "GameStateFixture.h"
#include "engine/core/OSupportSystem.h"
#include "rt/Trace.h"

using rt::Value;
using Names = std::vector<std::string>;

namespace {

class OCGameTest : public GameStateFixture {
protected:
    // The launch counter's member for the installed build: its version with "_" for ".".
    static std::string thisVersion() {
        // A version 1.2.3 gives the key 1_2_3, the same form as the key 0_0_9 that the update case
        // below uses.
        std::string version = rt::System::version();
        std::replace(version.begin(), version.end(), '.', '_');
        return version;
    }
};

}  // namespace

// The fixture leaves both sound volumes at 0, so 0.6 and 0.3 in OSound can only have been handed
// over while the game state was made.
TEST_F(OCGameTest, SetsUpANewSaveWithoutWritingIt) {
    auto game = start();
    EXPECT_EQ(game->prPlayerName(), "");
    EXPECT_EQ(game->prPlayerNames(), std::nullopt);
    EXPECT_EQ(game->prSoundVolume(), 0.6);
    EXPECT_EQ(game->prMusicVolume(), 0.3);
    EXPECT_EQ(game->prResX(), 1280);
    EXPECT_EQ(game->prResY(), 800);
    EXPECT_FALSE(game->prFullScreen());
    EXPECT_EQ(OSound::SoundVolume(), 0.6);
    EXPECT_EQ(OSound::MusicVolume(), 0.3);
    EXPECT_FALSE(std::filesystem::exists(saveFile()));

    ASSERT_TRUE(game->SaveCache());
    auto table = OScoresTable::From(savedTree()["Global"]["Local Scores"]);
    // An assertion that ends the test, because the following lines dereference the table.
    ASSERT_TRUE(table);
    EXPECT_EQ(table->iMaxElements(), 5);
    EXPECT_EQ(table->value()["iTable"].asArray().size(), 3u);
}

// The unique code is the name followed by the clock's value when the player is made, here ALICE
// and 1712345678901.
TEST_F(OCGameTest, MakesAPlayerOnceAndSavesItAtOnce) {
    system->epoch = 1712345678901.0;
    auto game = start();
    game->prPlayerName("ALICE");
    EXPECT_EQ(game->prPlayerName(), "ALICE");
    EXPECT_EQ(game->prUniqueCode(), "ALICE1712345678901");
    EXPECT_EQ(game->prPassword(), "");
    EXPECT_EQ(game->prMode(), 0);
    // Checked as a range, so the test does not depend on which number the seeded sequence gives
    // first.
    EXPECT_GE(game->prRNDFactor(), 0);
    EXPECT_LE(game->prRNDFactor(), 9);
    EXPECT_EQ(savedTree()["Global"]["Current Player"], Value("ALICE"));
    EXPECT_EQ(savedTree()["Players"]["ALICE"]["iUniqueCode"], Value("ALICE1712345678901"));

    // Moving the clock would expose a second creation: a new ALICE would get a code ending in
    // 1712345683901.
    system->epoch += 5000;
    game->prPlayerName("BOB");
    game->prPlayerName("ALICE");
    EXPECT_EQ(game->prUniqueCode(), "ALICE1712345678901");
    EXPECT_EQ(game->prPlayerNames(), (Names{"ALICE", "BOB"}));

    auto again = start();
    EXPECT_EQ(again->prPlayerName(), "ALICE");
    EXPECT_EQ(again->prUniqueCode(), "ALICE1712345678901");
}

TEST_F(OCGameTest, IgnoresAnEmptyName) {
    auto game = start();
    // Captured from here on, so that lines traced while the game state is made do not add to the
    // one line expected for the empty name.
    rt::TraceCapture trace;
    game->prPlayerName("");
    EXPECT_EQ(game->prPlayerNames(), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(saveFile()));
    EXPECT_EQ(trace.lines().size(), 1u);
}

TEST_F(OCGameTest, DeletingThePlayerChoosesTheFirstRemainingName) {
    struct Case {
        Names players;  // the last one is current
        std::string deleted;
        std::optional<std::string> answer;
        std::string storedCurrent;
    };
    // The successor is the first name in sorted order, not the first one made: ALICE wins over the
    // older BOB. B10 comes before B9 because names compare character by character. When ALICE was
    // the sole player there is no successor, and the stored current name stays ALICE although the
    // game state reports no player.
    const Case cases[] = {
        {{"BOB", "ALICE", "CAROL"}, "CAROL", "ALICE", "ALICE"},
        {{"B9", "B10", "ZED"}, "ZED", "B10", "B10"},
        {{"ALICE", "BOB"}, "ALICE", "BOB", "BOB"},
        {{"ALICE"}, "ALICE", std::nullopt, "ALICE"},
    };
    for (const auto& [players, deleted, answer, storedCurrent] : cases) {
        SCOPED_TRACE(deleted);
        // Choosing players has saved them, so without this the players of the previous case would
        // still be there.
        std::filesystem::remove(saveFile());
        auto game = start();
        for (const auto& name : players) game->prPlayerName(name);
        EXPECT_EQ(game->DeletePlayer(deleted), answer);
        EXPECT_EQ(game->prPlayerName(), answer.value_or(""));
        EXPECT_EQ(game->Read(OGame::catGlobal, "Current Player"), Value(storedCurrent));
    }
}

// Deleting the last player leaves its name under Current Player, so the next run finds a name that
// has no player behind it. That has to count as no player at all, with progress and results
// refused by false.
TEST_F(OCGameTest, StartsWithoutAPlayerWhenTheCurrentOneIsGone) {
    auto game = start();
    game->prPlayerName("ALICE");
    game->DeletePlayer("ALICE");
    game->SaveCache();

    auto next = start();
    EXPECT_EQ(next->prPlayerName(), "");
    EXPECT_EQ(next->prLevel(), 0);
    EXPECT_FALSE(next->NextLevel());
    EXPECT_FALSE(next->AddScoreInTable(10));
    EXPECT_TRUE(next->prPlayerData().isNull());
}

TEST_F(OCGameTest, GivesIndependentCopiesOfThePlayers) {
    auto game = start();
    EXPECT_EQ(game->prPlayersData(), std::nullopt);
    game->prPlayerName("ALICE");
    auto first = game->prPlayersData();
    auto second = game->prPlayersData();
    ASSERT_TRUE(first && second);

    // The changes go into one copy; neither the other copy nor the game state may show them.
    first->GetItem("ALICE").asObject().set("iPassword", "changed");
    first->SetItem("MALLORY", true);
    EXPECT_EQ(second->GetItem("ALICE")["iPassword"], Value(""));
    EXPECT_FALSE(second->IsItem("MALLORY"));
    EXPECT_EQ(game->prPassword(), "");
    EXPECT_EQ(game->prPlayerNames(), (Names{"ALICE"}));

    // Handing a copy back replaces the stored players. MALLORY is listed although its value is
    // just true, since the names come from the keys and not from what they hold.
    game->prPlayersData(*first);
    EXPECT_EQ(game->prPlayerNames(), (Names{"ALICE", "MALLORY"}));
    EXPECT_EQ(game->prPassword(), "");  // the current player stays the object it was
}

TEST_F(OCGameTest, CountsProgressInThePlayersMode) {
    auto game = start();
    game->prPlayerName("ALICE");
    game->NewGame();
    EXPECT_TRUE(game->NextLevel());
    EXPECT_TRUE(game->NextLevel());
    game->AddScore(250);
    game->AddScore(-50);
    game->SetLevelScore(90);
    game->SetSaveGame("level 2");
    game->Start();
    game->End();
    EXPECT_EQ(game->prLevel(), 2);
    EXPECT_EQ(game->prScore(), 200);
    EXPECT_EQ(game->prLevelScore(), 90);
    EXPECT_EQ(game->prSavedGame(), "level 2");
    // NewGame and Start add one each, which makes 2 here, and the second NewGame below makes 3.
    // NewGame clears the level, score and saved game but not this count.
    EXPECT_EQ(game->prGamesStartCount(), 2);
    EXPECT_EQ(game->prGamesEndCount(), 1);

    // Mode 1 has its own progress, still at level 0 after two levels in mode 0. The return to mode
    // 0 is needed for the start count to go on from 2.
    game->prMode(1);
    EXPECT_EQ(game->prLevel(), 0);
    game->prMode(0);
    game->NewGame();
    EXPECT_EQ(game->prLevel(), 0);
    EXPECT_EQ(game->prScore(), 0);
    EXPECT_EQ(game->prSavedGame(), "");
    EXPECT_EQ(game->prGamesStartCount(), 3);
}

TEST_F(OCGameTest, HandsTheVolumesToTheSoundPlayerAndSavesThem) {
    auto game = start();
    game->prPlayerName("ALICE");  // a save without a player starts with the new-save volumes
    game->prMusicVolume(0);
    game->prSoundVolume(0.8);
    EXPECT_EQ(OSound::MusicVolume(), 0);
    EXPECT_EQ(OSound::SoundVolume(), 0.8);
    EXPECT_EQ(savedTree()["Global"]["Music Volume"], Value(0));
    EXPECT_EQ(savedTree()["Global"]["Sound Volume"], Value(0.8));

    OSound::SoundVolume(1);  // the next run's sound player starts elsewhere
    OSound::MusicVolume(1);
    auto next = start();
    // Neither value equals the 1 set just before or the 0.6 and 0.3 of a new save, so both must
    // come from the file. The music volume of 0 also shows that a stored zero is not taken for an
    // absent one.
    EXPECT_EQ(OSound::SoundVolume(), 0.8);
    EXPECT_EQ(OSound::MusicVolume(), 0);
    next->prMusicVolume(0.5);
    EXPECT_EQ(OSound::MusicVolume(), 0.5);
}

TEST_F(OCGameTest, KeepsThePlayersLanguages) {
    auto game = start();
    EXPECT_EQ(game->prLang(), "de");
    EXPECT_EQ(game->prSysLang(), "de");
    game->prSysLang("fr");
    game->prLang("ru");  // no player: nothing is stored

    game->prPlayerName("ALICE");
    // Without a player the configuration's "de" was the answer; a new player has a language of its
    // own, which starts at "en".
    EXPECT_EQ(game->prLang(), "en");
    EXPECT_TRUE(game->prPlayerData().asObject().members.empty());  // made empty on first use
    SConfig::language = "uk";
    // The first question with a player stores the configuration's language in the player's data.
    // From then on the stored "uk" answers, so the later change to "es" has no effect.
    EXPECT_EQ(game->prSysLang(), "uk");
    EXPECT_EQ(game->prPlayerData()["iSysLastLanguege"], Value("uk"));
    SConfig::language = "es";
    EXPECT_EQ(game->prSysLang(), "uk");

    game->prLang("fr");
    game->prSysLang("fr-FR");
    game->SaveCache();
    auto next = start();
    EXPECT_EQ(next->prLang(), "fr");
    EXPECT_EQ(next->prSysLang(), "fr-FR");
}

TEST_F(OCGameTest, ShowsTheMainMenuPlacementFromTheThirdLaunchOfAVersion) {
    // Each start counts the launch, then asks, as the program does.
    auto launch = [] {
        // A new game state for each launch, so the count has to travel through the save file.
        auto game = start();
        game->addCounter();
        return game->isShowPlayHaven();
    };
    struct Case {
        const char* what;
        Value earlierCounts;  // left by the versions installed before this one
        std::vector<bool> answers;
        int count;
    };
    // A new installation counts 1, 2, 3, 4, and the answer turns true at 3. After an update the
    // count ends one lower, at 3 after four launches, so the answer turns true one launch later.
    const Case cases[] = {
        {"a new installation", nullptr, {false, false, true, true}, 4},
        {"an update", Value::object({{"0_0_9", 4}}), {false, false, false, true}, 3},
    };
    for (const auto& [what, earlierCounts, answers, count] : cases) {
        SCOPED_TRACE(what);
        std::filesystem::remove(saveFile());
        if (!earlierCounts.isNull()) start()->SetCustomData("app_counter", earlierCounts);
        // The braces matter: elements of an initializer list are evaluated from left to right, so
        // the four launches run in the order of the expected answers.
        EXPECT_EQ((std::vector<bool>{launch(), launch(), launch(), launch()}), answers);
        Value counts = start()->GetCustomData("app_counter");
        EXPECT_EQ(counts[thisVersion()], Value(count));
        // The count of the earlier version must stay 4. In the first case the key is absent on
        // both sides.
        EXPECT_EQ(counts["0_0_9"], earlierCounts["0_0_9"]);
    }
}

TEST_F(OCGameTest, AskingBeforeCountingStoresAZeroCount) {
    auto game = start();
    EXPECT_FALSE(game->isShowPlayHaven());
    EXPECT_EQ(savedTree()["Global"]["custom_app_counter"][thisVersion()], Value(0));
    game->addCounter();
    EXPECT_EQ(game->GetCustomData("app_counter")[thisVersion()], Value(1));

    // A counter that is not an object cannot be added to. Counting replaces it and begins again at
    // 1, and the trace names the stored key, which has "custom_" before the name passed in.
    game->SetCustomData("app_counter", "broken");
    rt::TraceCapture trace;
    game->addCounter();
    EXPECT_EQ(game->GetCustomData("app_counter")[thisVersion()], Value(1));
    EXPECT_TRUE(trace.contains("custom_app_counter"));
}

TEST_F(OCGameTest, SupportSystemCatchesUpTheLevelCountersOnChoosingAPlayer) {
    auto game = start();
    game->prPlayerName("ALICE");
    for (int level = 0; level < 3; ++level) game->NextLevel();
    game->prPlayerName("ALICE");  // not configured: nothing counted
    EXPECT_FALSE(game->prPlayerData().asObject().has("countLevelsPlayed"));

    OSupportSystem::setMainConfiguration(game);
    game->prPlayerName("ALICE");
    // Choosing the player raises both counters to the level reached, 3, in one step.
    EXPECT_EQ(game->prPlayerData()["countLevelsPlayed"], Value(3));
    EXPECT_EQ(game->prPlayerData()["countLevelsWon"], Value(3));
    // The data that prPlayerData returns is stored as iExtended in the entry of the current mode,
    // here mode 0.
    auto saved = savedTree()["Players"]["ALICE"]["iGParams"][0]["iExtended"];
    EXPECT_EQ(saved["countLevelsWon"], Value(3));

    // Only the won counter is lowered. countLevelsPlayed still equals the level, 3, so there is
    // nothing to catch up and the 1 remains.
    game->prPlayerData().asObject().set("countLevelsWon", 1);
    game->prPlayerName("ALICE");  // played no further: the counters stay
    EXPECT_EQ(game->prPlayerData()["countLevelsWon"], Value(1));
}
