/*
 * Saves a game state, starts it again and compares, with whole saves and with damaged, foreign,
 * linked or unmovable ones. Most tests follow one path: start() makes an OCGame that reads the
 * save file, changes to it write the file, the test inspects or replaces the bytes, and another
 * start() shows what was recovered. SaveFileTest builds the saves and names the kept ones;
 * UnreadableSaveTest swaps in a back end with faults on demand and records alerts. File back end,
 * faults, alerts and texts are static state, so set-up and tear-down have to put them back.
 */
#include <sys/stat.h>

#include <random>

#include "GameStateFixture.h"
#include "engine/game/SaveFile.h"
#include "engine/interface/ONativeAlert.h"
#include "engine/utils/SStrings.h"
#include "rt/Trace.h"
#include "rt/Xml.h"
#include "rt/Zlib.h"
#include "support/FaultyFileStorage.h"
#include "support/MemoryStorage.h"
#include "support/ValueGraph.h"

using rt::Value;
using Names = std::vector<std::string>;

namespace {

class SaveFileTest : public GameStateFixture {
protected:
    // A 29-bit signed integer runs from -268435456 to 268435455, so only the second value here
    // falls outside and cannot be stored as an AMF 3 integer.
    static constexpr int kEdges[] = {268435455, 268435456, -268435455, -268435456};

    // Two players with full personal tables, a full local table, nested objects, a keyed array with a
    // hole and integers on both sides of the 29-bit integers of AMF 3; BOB is current.
    static void buildRealisticSave(OCGame& game) {
        // This counter is not reset between players: ALICE gets 10 to 60 and BOB 70 to 120. So BOB
        // leads the local table with 120, ALICE follows with 60, and BOB's fifth personal row is
        // 80.
        int score = 10;
        for (const char* name : {"ALICE", "BOB"}) {
            game.prPlayerName(name);
            for (int level = 0; level < 6; ++level, score += 10) {
                game.NextLevel();
                game.AddScore(score);
                game.AddScoreInTable(score);
            }
            game.prPlayerData().asObject().set(
                "badges", Value::object({{"won", Value::array({"gold", Value::object({{"count", 2}, {"at", 1.5}})})}}));
        }
        // Lifts BOB's score to exactly 268435456, whatever it was before, one above the largest
        // 29-bit integer.
        game.AddScore(268435456 - game.prScore());
        auto local = OScoresTable::From(game.Read(OGame::catGlobal, "Local Scores"));
        for (const char* name : {"CAROL", "DAN", "EVE"}) local->AddScore(name, 5, 0, 1);

        Value keyed = Value::array();
        keyed.asArray().set(0, "first");
        keyed.asArray().set(3, "fourth");
        game.Write(OGame::catGlobal, "Keyed", keyed);
        game.SetCustomData("edges", Value::array({kEdges[0], kEdges[1], kEdges[2], kEdges[3]}));
        for (const char* key : {"Score", "TimeBonus", "Bonus", "Result"}) game.Write(OGame::catTmp, key, 120);
        // The edits made straight on the tree and on the local table have to be in the file before
        // a caller reads its bytes.
        game.SaveCache();
    }

    // Age 0 is the newest kept save, with the plain .bad name; ages 1 and 2 add .1 and .2.
    std::filesystem::path badFile(int age = 0) const { return storageDir() / SaveFile::UnreadableName(kSaveName, age); }
};

// The same file, not a copy: its device and inode, and its size.
struct Identity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    bool operator==(const Identity&) const = default;
};

Identity identityOf(const std::filesystem::path& path) {
    struct stat info {};
    // lstat looks at the path itself, without following a link. A rename on one file system keeps
    // the inode while a copy gets a new one, which is how a moved save is told from a copied one.
    if (::lstat(path.c_str(), &info) != 0) return {};
    return {info.st_dev, info.st_ino, info.st_size};
}

// Records the alerts it is asked to show.
class RecordingAlerts final : public ONativeAlert {
public:
    // Static because init() makes the instance from the type alone and the tests never hold it;
    // TearDown has to empty it.
    static inline std::vector<std::string> shown;

protected:
    bool _isSupported() override { return true; }
    void _showAlertOK(const std::string& title, const std::string& message, Callback) override {
        shown.push_back(title + " / " + message);
    }
};

// Saves that stand where the save is but cannot be read, on the file back end with faults on demand and
// the texts of the alert loaded.
class UnreadableSaveTest : public SaveFileTest {
protected:
    void SetUp() override {
        SaveFileTest::SetUp();
        // The base class has already installed the plain file back end, so it is reset before the
        // faulty one takes its place.
        OFileSystem::reset();
        OFileSystem::init<FaultyFileStorage>();
        ONativeAlert::init<RecordingAlerts>();
        SStrings::AddStrings(*rt::xml::parse(R"(<root><text id="strNotSaving">Not saved</text>
            <text id="strNotSavingText">Progress will not be kept.</text></root>)"));
    }
    void TearDown() override {
        FaultyFileStorage::reset();
        RecordingAlerts::shown.clear();
        ONativeAlert::reset();
        SStrings::reset();
        SaveFileTest::TearDown();
    }

    // Two players, ALICE current, as the save file holds them.
    rt::Bytes twoPlayers() {
        auto game = start();
        // Setting a name makes that player, or picks an existing one, and writes the file at once,
        // so no SaveCache() is needed here.
        game->prPlayerName("BOB");
        game->prPlayerName("ALICE");
        return savedBytes();
    }
};

}  // namespace

TEST_F(SaveFileTest, KeepsARealisticTreeWhole) {
    buildRealisticSave(*start());
    rt::Bytes saved = savedBytes();

    auto game = start();
    EXPECT_EQ(game->prPlayerName(), "BOB");
    EXPECT_EQ(game->prPlayerNames(), (Names{"ALICE", "BOB"}));
    EXPECT_EQ(game->prScore(), 268435456);
    EXPECT_EQ(game->prLevel(), 6);
    EXPECT_EQ(game->GetPersonalScores(0, 0)->iScore(), 120);
    EXPECT_EQ(game->GetPersonalScores(0, 4)->iScore(), 80);
    EXPECT_EQ(game->GetLocalScores(0, 0)->iName(), "BOB");
    EXPECT_EQ(game->GetLocalScores(0, 1)->iName(), "ALICE");
    EXPECT_EQ(game->GetLocalScores(0, 4)->iScore(), 5);
    EXPECT_EQ(game->prPlayerData()["badges"]["won"][1]["at"], Value(1.5));
    Value keyed = game->Read(OGame::catGlobal, "Keyed");
    ASSERT_EQ(keyed.asArray().size(), 4u);
    EXPECT_TRUE(keyed[1].isUndefined());
    EXPECT_EQ(keyed[3], Value("fourth"));
    Value edges = game->GetCustomData("edges");
    for (std::size_t index = 0; index < std::size(kEdges); ++index) EXPECT_EQ(edges[index], Value(kEdges[index]));
    EXPECT_EQ(game->Read(OGame::catTmp, "Result"), Value(120));

    ASSERT_TRUE(game->SaveCache());
    // Saving the unchanged tree gives the same bytes, so a load adds, drops and reorders nothing
    // that is saved.
    EXPECT_EQ(savedBytes(), saved);
}

TEST_F(SaveFileTest, IsNamedByTheApplicationName) {
    OGlobal::AppName("Elsewhere");
    start()->prPlayerName("ALICE");
    EXPECT_TRUE(std::filesystem::exists(storageDir() / "Brackenfold_Elsewhere"));
    EXPECT_FALSE(std::filesystem::exists(saveFile()));
    EXPECT_EQ(start()->prPlayerName(), "ALICE");

    OGlobal::AppName("Zorbinth");
    EXPECT_EQ(start()->prPlayerName(), "");
}

TEST_F(SaveFileTest, KeepsKeysClassesAndMembersItDoesNotKnow) {
    start()->prPlayerName("ALICE");
    Value tree = savedTree();
    Value future = Value::typedObject("OFutureClass", {{"kind", "hat"}, {"size", 3}, {"later", true}});
    // The first two members are declared by the class and the third is dynamic; AMF 3 writes the
    // two kinds differently, so the count has to survive as well.
    future.asObject().sealedCount = 2;
    tree["Global"].asObject().set("Future Key", future);
    tree["Players"]["ALICE"].asObject().set("iAvatar", "fox");
    writeSave(*rt::amf3::write(tree));

    auto game = start();
    EXPECT_EQ(game->prPlayerName(), "ALICE");
    // This change makes the game rewrite the whole file, so whatever the loader had dropped would
    // now be gone.
    game->prSoundVolume(0.25);

    Value saved = savedTree();
    Value kept = saved["Global"]["Future Key"];
    ASSERT_TRUE(kept.isObject());
    EXPECT_EQ(kept.asObject().alias, "OFutureClass");
    EXPECT_EQ(kept.asObject().sealedCount, 2u);
    EXPECT_EQ(kept["kind"], Value("hat"));
    EXPECT_EQ(kept["size"], Value(3));
    EXPECT_EQ(kept["later"], Value(true));
    EXPECT_EQ(saved["Players"]["ALICE"]["iAvatar"], Value("fox"));
    EXPECT_EQ(saved["Global"]["Sound Volume"], Value(0.25));
}

TEST_F(SaveFileTest, ReadsACompressedSave) {
    buildRealisticSave(*start());
    writeSave(rt::zlib::deflate(savedBytes()));
    auto game = start();
    EXPECT_EQ(game->prPlayerName(), "BOB");
    EXPECT_EQ(game->prScore(), 268435456);
    EXPECT_FALSE(std::filesystem::exists(badFile()));
}

TEST_F(SaveFileTest, StartsAFreshTreeAndKeepsAnUnreadableSaveBesideIt) {
    buildRealisticSave(*start());
    const rt::Bytes whole = savedBytes();
    rt::Bytes compressed = rt::zlib::deflate(whole);
    struct Case {
        const char* what;
        rt::Bytes bytes;
    };
    // The cases fail at different depths: some bytes do not parse at all, while "another class" is
    // sound AMF 3 whose root is simply not a save.
    const Case cases[] = {
        {"cut in half", rt::Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() / 2))},
        {"empty", {}},
        {"random", {0x5F, 0x13, 0xC4, 0x00, 0x9A, 0x71}},
        {"a text", {0x06, 0x05, 'a', 'b'}},
        {"another class", *rt::amf3::write(OScoreParams("ALICE").value())},
        {"a member without a name", {0x0A, 0x1B, 0x17, 'O', 'C', 'a', 'c', 'h', 'e', 'C', 'l', 'a', 's', 's', 0x01, 0x04, 0x01, 0x01}},
        {"a cut zlib stream", rt::Bytes(compressed.begin(), compressed.end() - 8)},
        {"a tree that holds itself", {0x0A, 0x0B, 0x17, 'O', 'C', 'a', 'c', 'h', 'e', 'C', 'l', 'a', 's', 's', 0x03, 'x', 0x0A, 0x00, 0x01}},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        std::filesystem::remove(badFile());
        writeSave(bytes);
        rt::TraceCapture trace;
        auto game = start();
        EXPECT_EQ(game->prPlayerName(), "");
        EXPECT_EQ(game->prPlayerNames(), std::nullopt);
        EXPECT_EQ(game->prSoundVolume(), 0.6);
        EXPECT_TRUE(trace.contains("cannot be read"));
        EXPECT_EQ(contentOf(badFile()), std::string(bytes.begin(), bytes.end()));

        // The first save writes the fresh tree under the save's name and must leave the kept bytes
        // alone.
        ASSERT_TRUE(game->SaveCache());
        EXPECT_TRUE(SaveFile::Decode(savedBytes()));
        EXPECT_EQ(contentOf(badFile()), std::string(bytes.begin(), bytes.end()));
    }
}

TEST_F(SaveFileTest, KeepsTheLastThreeUnreadableSavesTheNewestUnderThePlainName) {
    const std::string saves[] = {"first", "second", "third", "fourth"};
    for (const auto& bytes : saves) {
        put(saveFile(), bytes);
        // Each start moves the unreadable save to .bad and shifts the older ones by one; after the
        // fourth round "first" has dropped off the end.
        start()->prPlayerName("ALICE");  // a save over the unreadable one
    }
    EXPECT_EQ(contentOf(badFile()), "fourth");
    EXPECT_EQ(contentOf(storageDir() / (std::string(kSaveName) + ".bad.1")), "third");
    EXPECT_EQ(contentOf(storageDir() / (std::string(kSaveName) + ".bad.2")), "second");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(storageDir()), {}), 4);
}

TEST_F(SaveFileTest, ALinkedSaveIsNotFollowedButTraced) {
    start()->prPlayerName("ALICE");
    std::filesystem::rename(saveFile(), base() / "dotfiles-save");
    std::filesystem::create_symlink(base() / "dotfiles-save", saveFile());
    rt::TraceCapture trace;
    // The link's target still holds ALICE, so an empty name shows that it was not read.
    EXPECT_EQ(start()->prPlayerName(), "");
    EXPECT_TRUE(trace.contains("Error in read File: Brackenfold_Zorbinth (a symbolic link, not followed)"));
}

TEST_F(SaveFileTest, LoadsAndSavesInAStorageDirectoryReachedThroughALink) {
    std::filesystem::create_directory_symlink(storageDir(), base() / "linked-storage");
    // Only the folder is reached through a link here; the save in it is a regular file, so it is
    // read and written as usual.
    rt::files::setRoots(appDir(), base() / "linked-storage");
    OFileSystem::reset();
    OFileSystem::init<OFileSystemANDROID>();
    start()->prPlayerName("ALICE");
    EXPECT_TRUE(std::filesystem::is_regular_file(saveFile()));
    EXPECT_EQ(start()->prPlayerName(), "ALICE");
}

TEST_F(SaveFileTest, CountsPlayerPartsOfTheWrongTypeAsAbsent) {
    auto first = start();
    first->prPlayerName("ALICE");
    first->prPlayerName("BOB");
    Value tree = savedTree();
    tree["Players"].asObject().set("ALICE", "not a player");
    // BOB stays a player of the right class with broken parts, whereas ALICE is no player at all;
    // the two are handled differently below.
    tree["Players"]["BOB"].asObject().set("iGParams", Value::array());
    tree["Players"]["BOB"].asObject().set("iScoreTable", 5);
    tree["Global"].asObject().set("Local Scores", Value::typedObject("OScoresTableClass", {{"iMaxElements", 5}, {"iTable", Value::array()}}));
    writeSave(*rt::amf3::write(tree));

    rt::TraceCapture trace;
    auto game = start();
    EXPECT_EQ(game->prPlayerName(), "BOB");
    EXPECT_EQ(game->prLevel(), 0);
    EXPECT_FALSE(game->NextLevel());
    EXPECT_TRUE(game->prPlayerData().isNull());
    EXPECT_FALSE(game->AddScoreInTable(10));
    EXPECT_TRUE(trace.contains("BOB holds no progress for mode 0"));
    EXPECT_TRUE(trace.contains("BOB holds no score table"));
    EXPECT_TRUE(trace.contains("the table has no mode 0"));

    game->prPlayerName("ALICE");  // not a player: a new one is made in its place
    EXPECT_TRUE(trace.contains("Players/ALICE holds \"not a player\""));
    EXPECT_TRUE(game->NextLevel());
    EXPECT_EQ(game->prLevel(), 1);
    EXPECT_TRUE(OPlayer::From(savedTree()["Players"]["ALICE"]));
}

TEST_F(SaveFileTest, CountsGlobalPartsOfTheWrongTypeAsAbsent) {
    start()->prPlayerName("ALICE");
    Value tree = savedTree();
    tree["Players"].asObject().set("ALICE", Value::array({"ALICE"}));
    tree["Global"].asObject().set("Local Scores", Value::array());
    tree["Global"].asObject().set("Sound Volume", "loud");
    writeSave(*rt::amf3::write(tree));

    rt::TraceCapture trace;
    auto game = start();
    EXPECT_EQ(game->prPlayerName(), "");
    // The key exists but holds a text, which reads as 0 and not as the 0.6 a fresh tree starts
    // with.
    EXPECT_EQ(game->prSoundVolume(), 0);
    EXPECT_TRUE(trace.contains("Global/Local Scores holds [array 0]"));
    game->prPlayerName("BOB");
    EXPECT_TRUE(game->AddScoreInTable(10));
    EXPECT_EQ(game->GetLocalScores(0, 0)->iName(), "BOB");
}

TEST_F(SaveFileTest, SurvivesDamagedSaves) {
    buildRealisticSave(*start());
    const rt::Bytes whole = savedBytes();
    OFileSystem::reset();
    OFileSystem::init<MemoryStorage>();
    // A fixed seed gives the same 300 rounds in each run, so the round number in a failure is
    // enough to find it again.
    std::mt19937 random(2024);
    for (int round = 0; round < 300; ++round) {
        rt::Bytes damaged = whole;
        // Makes round % 3 + 1 changes: one in round 0, two in round 1, three in round 2.
        for (int change = 0; change <= round % 3; ++change) {
            std::size_t at = random() % damaged.size();
            // Every seventh round cuts instead of overwriting. The result keeps at least one byte,
            // so the modulo above never divides by zero.
            if (round % 7 == 0) damaged.resize(at + 1);
            else damaged[at] = static_cast<std::uint8_t>(random());
        }
        if (auto tree = rt::amf3::read(damaged)) {
            // The reader may accept damaged bytes, but a tree that holds itself would send code
            // that walks it round without end.
            ASSERT_FALSE(hasCycle(*tree)) << "round " << round;
        }
        MemoryStorage::files = {{kSaveName, Value::bytes(damaged)}};
        rt::TraceCapture quiet;
        auto game = start();
        exercise(*game);
        EXPECT_TRUE(game->SaveCache()) << "round " << round << ::testing::PrintToString(quiet.lines());
        EXPECT_TRUE(SaveFile::Decode(MemoryStorage::files.at(kSaveName).asBytes())) << "round " << round;
    }
    MemoryStorage::files.clear();
}

TEST_F(UnreadableSaveTest, MovesASaveItCannotReadAsideWithoutReadingOrCopyingIt) {
    const rt::Bytes players = twoPlayers();
    const std::string playerBytes(players.begin(), players.end());
    struct Case {
        const char* what;
        std::function<void()> make;
        std::filesystem::path inside{};  // a file of known content under the kept save
        std::string content{};
    };
    const Case cases[] = {
        {"a read error",
         [&] {
             writeSave(players);
             FaultyFileStorage::unreadable = {kSaveName};
         },
         "", playerBytes},
        {"a folder in its place", [&] { put(saveFile() / "inner", "inner bytes"); }, "inner", "inner bytes"},
        {"one byte over the cap", [&] { put(saveFile(), std::string((16u << 20) + 1, 'x')); }},
        {"a sparse 100 GB file",
         [&] {
             put(saveFile(), "");
             // The size is set without writing data, so the case costs next to no disk space; a
             // loader that read or copied it would not get through.
             std::filesystem::resize_file(saveFile(), std::uintmax_t{100} << 30);
         }},
    };
    for (const auto& [what, make, inside, content] : cases) {
        SCOPED_TRACE(what);
        std::filesystem::remove_all(saveFile());
        std::filesystem::remove_all(badFile());
        make();
        const Identity original = identityOf(saveFile());
        rt::TraceCapture trace;
        auto game = start();
        // The faults strike only the load: the save and the checks after it need a working back
        // end.
        FaultyFileStorage::reset();
        EXPECT_EQ(game->prPlayerName(), "");
        EXPECT_TRUE(trace.contains("; kept as Brackenfold_Zorbinth.bad")) << ::testing::PrintToString(trace.lines());
        EXPECT_TRUE(game->prSaving());

        game->prPlayerName("CAROL");
        EXPECT_TRUE(SaveFile::Decode(savedBytes()));
        // Same device, inode and size as before the start: the save was renamed, not copied.
        EXPECT_EQ(identityOf(badFile()), original);
        if (!content.empty()) {
            // Appending an empty path would add a trailing slash, which does not open a plain
            // file, hence the choice.
            EXPECT_EQ(contentOf(inside.empty() ? badFile() : badFile() / inside), content);
        }
        game->TellWhenNotSaving();
        EXPECT_TRUE(RecordingAlerts::shown.empty());
    }
}

TEST_F(UnreadableSaveTest, LeavesASaveItCannotMoveAsideAndSavesNothing) {
    const rt::Bytes players = twoPlayers();
    const rt::Bytes damaged(players.begin(), players.begin() + static_cast<std::ptrdiff_t>(players.size() / 2));
    struct Case {
        const char* what;
        rt::Bytes save;
        std::function<void()> make;
        std::vector<std::string> kept;  // the kept saves before, newest first, all still there afterwards
    };
    // The first two cases make the rename itself fail; in the third a folder with a file in it
    // stands where the oldest kept save would be replaced.
    const Case cases[] = {
        {"a read-only folder", damaged, [] { FaultyFileStorage::renameFailure = "Read-only file system"; }, {}},
        {"a read error on a full disk", players,
         [] {
             FaultyFileStorage::unreadable = {kSaveName};
             FaultyFileStorage::renameFailure = "No space left on device";
         },
         {}},
        {"the oldest kept save a folder", damaged, [&] { put(badFile(2) / "inner", "oldest"); }, {"newer", "older"}},
    };
    for (const auto& [what, save, make, kept] : cases) {
        SCOPED_TRACE(what);
        for (int age = 0; age < SaveFile::kKeptUnreadableSaves; ++age) std::filesystem::remove_all(badFile(age));
        writeSave(save);
        // Ages 0 and 1 get "newer" and "older", the last slot being taken by the folder that
        // make() creates.
        for (std::size_t age = 0; age < kept.size(); ++age) put(badFile(static_cast<int>(age)), kept[age]);
        make();
        rt::TraceCapture trace;
        auto game = start();
        EXPECT_TRUE(trace.contains("cannot be moved aside: it stays as it is, and nothing is saved in this run"))
            << ::testing::PrintToString(trace.lines());
        EXPECT_FALSE(trace.contains("kept as"));
        EXPECT_FALSE(game->prSaving());
        game->prPlayerName("CAROL");
        EXPECT_FALSE(game->SaveCache());
        FaultyFileStorage::reset();
        // The choice not to save is made at the load and holds for this game's lifetime, even
        // after the faults are gone.
        EXPECT_FALSE(game->SaveCache()) << "not even once the folder could take it";
        EXPECT_EQ(savedBytes(), save);
        for (std::size_t age = 0; age < kept.size(); ++age) {
            EXPECT_EQ(contentOf(badFile(static_cast<int>(age))), kept[age]);
        }
        if (!kept.empty()) {
            EXPECT_EQ(contentOf(badFile(2) / "inner"), "oldest");
        }

        game->TellWhenNotSaving();
        game->TellWhenNotSaving();
        // Two calls, one alert: the player is told once per run.
        EXPECT_EQ(RecordingAlerts::shown, std::vector<std::string>{"Not saved / Progress will not be kept."});
        RecordingAlerts::shown.clear();
    }
}
