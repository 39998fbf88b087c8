/*
 * Checks which results the score tables take, where they put them and which row gives way. The
 * first tests fill an OScoresTable directly and compare its rows as pairs of name and score. The
 * ScoreTables tests add the fixture's clock, which stamps the rows, and the game state, where one
 * AddScoreInTable call offers the result both to the local table shared by the players and to the
 * current player's own table.
 */
#include "GameStateFixture.h"
#include "rt/Trace.h"

using rt::Value;

namespace {

struct Row {
    std::string name;
    int score;
    bool operator==(const Row&) const = default;
};
using Rows = std::vector<Row>;

// GoogleTest finds this through the namespace of Row, so it must stay beside it. Failed
// comparisons then show names and scores instead of raw bytes.
void PrintTo(const Row& row, std::ostream* out) { *out << row.name << " " << row.score; }

Rows rowsOf(const OScoresTable& table, int mode = 0) {
    Rows rows;
    // GetScore gives nothing past the last row, which ends the loop, so a mode without rows yields
    // an empty list.
    for (int index = 0; auto row = table.GetScore(mode, index); ++index) rows.push_back({row->iName(), row->iScore()});
    return rows;
}

OScoresTable tableWith(const Rows& rows, int maxElements = 5) {
    OScoresTable table(1, maxElements);
    // Repeats are allowed here because kPersonal needs five rows named ME; otherwise one name
    // would keep a single row.
    for (const auto& row : rows) table.AddScore(row.name, row.score, 0, 1, true);
    return table;
}

// Five rows fill a table of the default size, so a further row has to push one out or be refused.
// The rows stand from the highest score down, the order in which the table returns them.
const Rows kFullOfOthers = {{"P1", 500}, {"P2", 400}, {"P3", 300}, {"P4", 200}, {"P5", 100}};
const Rows kFullWithAlice = {{"P1", 500}, {"P2", 400}, {"ALICE", 300}, {"P4", 200}, {"P5", 100}};
const Rows kPersonal = {{"ME", 50}, {"ME", 40}, {"ME", 30}, {"ME", 20}, {"ME", 10}};

}  // namespace

TEST(OScoresTable, EntersResultsByTheTableRules) {
    struct Case {
        const char* what;
        Rows before;
        Row entered;
        bool repeats;
        bool changed;
        Rows after;
    };
    // Without repeats a name keeps one row: ALICE's 130 replaces her 120 and moves above BOB's
    // 125, an equal 120 counts as a change, and 100 is refused. In a full table BOB's 100 only
    // equals the lowest score and is refused, while 150 pushes out P5. ALICE's 350 takes the place
    // of her own 300, so P5 stays. With repeats a second 50 is entered and the 10 drops out.
    const Case cases[] = {
        {"an empty mode takes 0", {}, {"ALICE", 0}, false, true, {{"ALICE", 0}}},
        {"a lower result of the same name", {{"ALICE", 120}}, {"ALICE", 100}, false, false, {{"ALICE", 120}}},
        {"an equal result of the same name", {{"ALICE", 120}, {"BOB", 50}}, {"ALICE", 120}, false, true,
         {{"ALICE", 120}, {"BOB", 50}}},
        {"a better result of the same name", {{"BOB", 125}, {"ALICE", 120}, {"CAROL", 5}}, {"ALICE", 130}, false, true,
         {{"ALICE", 130}, {"BOB", 125}, {"CAROL", 5}}},
        {"a full table and the lowest score", kFullOfOthers, {"BOB", 100}, false, false, kFullOfOthers},
        {"a full table and a better score", kFullOfOthers, {"BOB", 150}, false, true,
         {{"P1", 500}, {"P2", 400}, {"P3", 300}, {"P4", 200}, {"BOB", 150}}},
        {"a full table and an own score below the lowest", kFullWithAlice, {"ALICE", 90}, false, false, kFullWithAlice},
        {"a full table and a better own score", kFullWithAlice, {"ALICE", 350}, false, true,
         {{"P1", 500}, {"P2", 400}, {"ALICE", 350}, {"P4", 200}, {"P5", 100}}},
        {"repeats of the best score", kPersonal, {"ME", 50}, true, true,
         {{"ME", 50}, {"ME", 50}, {"ME", 40}, {"ME", 30}, {"ME", 20}}},
        {"repeats of the lowest score", kPersonal, {"ME", 10}, true, false, kPersonal},
        {"names are case-sensitive", {{"alice", 120}}, {"ALICE", 100}, false, true, {{"alice", 120}, {"ALICE", 100}}},
    };
    for (const auto& [what, before, entered, repeats, changed, after] : cases) {
        SCOPED_TRACE(what);
        OScoresTable table = tableWith(before);
        EXPECT_EQ(table.AddScore(entered.name, entered.score, 0, 7, repeats), changed);
        EXPECT_EQ(rowsOf(table), after);
    }
}

TEST(OScoresTable, AnswersRecordsRowsAndNames) {
    OScoresTable table = tableWith(kFullWithAlice);
    // Equalling the best score is enough, so a result just entered as the best still counts as a
    // record.
    EXPECT_TRUE(table.IsRecord(0, 500));
    EXPECT_FALSE(table.IsRecord(0, 499));
    EXPECT_EQ(table.GetRecord(0), 500);
    EXPECT_EQ(table.FindByName(0, "ALICE"), 2);
    EXPECT_EQ(table.FindByName(0, "alice"), -1);
    EXPECT_EQ(table.GetScore(0, 5), std::nullopt);
    EXPECT_EQ(table.GetScore(0, -1), std::nullopt);

    table.Clear(0);
    // A cleared mode has a record of 0, which a score of 0 equals.
    EXPECT_TRUE(table.IsRecord(0, 0));
    EXPECT_EQ(table.GetRecord(0), 0);
    EXPECT_EQ(table.GetScore(0, 0), std::nullopt);
}

TEST(OScoresTable, TakesNoResultForAModeItLacks) {
    // One mode means that 0 is the sole valid index, so 1 and -1 lie just outside on either side.
    OScoresTable table(1, 5);
    rt::TraceCapture trace;
    EXPECT_FALSE(table.AddScore("ALICE", 10, 1, 1));
    EXPECT_FALSE(table.AddScore("ALICE", 10, -1, 1));
    EXPECT_EQ(table.GetScore(1, 0), std::nullopt);
    EXPECT_TRUE(trace.contains("no mode 1"));
    // The refused results must not have landed in mode 0 instead.
    EXPECT_EQ(rowsOf(table), Rows{});
}

namespace {

class ScoreTables : public GameStateFixture {};

}  // namespace

// Name and score are the same before and after, so the time and level tell the rows apart: 2000
// and 4 belong to the new entry, 1000 and 1 to the old one.
TEST_F(ScoreTables, ReplaceAnEqualOwnRowWithANewOne) {
    system->epoch = 1000;
    OScoresTable table = tableWith({{"ALICE", 120}});
    system->epoch = 2000;
    ASSERT_TRUE(table.AddScore("ALICE", 120, 0, 4));
    EXPECT_EQ(table.GetScore(0, 0)->iTime(), 2000);
    EXPECT_EQ(table.GetScore(0, 0)->iLevel(), 4);
}

TEST_F(ScoreTables, EnterEachResultIntoTheLocalAndThePersonalTable) {
    auto game = start();
    game->prPlayerName("ALICE");
    game->NextLevel();
    EXPECT_TRUE(game->AddScoreInTable(300));
    game->prPlayerName("BOB");
    EXPECT_TRUE(game->AddScoreInTable(200));
    game->prPlayerName("ALICE");
    // The local table keeps ALICE's 300, but her personal table allows repeats and takes 100 as a
    // second row. One table taking the result is enough for true.
    EXPECT_TRUE(game->AddScoreInTable(100));  // refused locally, taken personally

    EXPECT_EQ(game->GetLocalScores(0, 0)->iName(), "ALICE");
    EXPECT_EQ(game->GetLocalScores(0, 0)->iScore(), 300);
    EXPECT_EQ(game->GetLocalScores(0, 0)->iLevel(), 1);
    EXPECT_EQ(game->GetLocalScores(0, 1)->iName(), "BOB");
    EXPECT_EQ(game->GetLocalScores(0, 2), std::nullopt);
    EXPECT_EQ(game->GetPersonalScores(0, 0)->iScore(), 300);
    EXPECT_EQ(game->GetPersonalScores(0, 1)->iScore(), 100);
    EXPECT_EQ(game->GetPersonalRecord(0), 300);
    EXPECT_TRUE(game->IsPersonalRecord(0, 300));
    EXPECT_FALSE(game->IsPersonalRecord(0, 299));

    // Nothing called SaveCache, so these rows show that entering a result saves it.
    auto next = start();
    EXPECT_EQ(next->GetLocalScores(0, 1)->iScore(), 200);
    EXPECT_EQ(next->GetPersonalScores(0, 1)->iScore(), 100);

    next->ClearLocalScores(0);
    next->ClearPersonalScores(0);
    EXPECT_EQ(next->GetLocalScores(0, 0), std::nullopt);
    EXPECT_EQ(next->GetPersonalScores(0, 0), std::nullopt);
    EXPECT_EQ(start()->GetLocalScores(0, 0)->iScore(), 300);  // clearing does not save
}

TEST_F(ScoreTables, SaveEvenWhenBothTablesRefuseTheResult) {
    auto game = start();
    game->prPlayerName("ALICE");
    for (int score : {50, 40, 30, 20, 10}) game->AddScoreInTable(score);
    // ALICE's best is 50 locally and her personal table is full down to 10, so 5 is refused by
    // both. With the file removed, its return proves that a save took place.
    std::filesystem::remove(saveFile());
    EXPECT_FALSE(game->AddScoreInTable(5));
    EXPECT_TRUE(std::filesystem::exists(saveFile()));
}
