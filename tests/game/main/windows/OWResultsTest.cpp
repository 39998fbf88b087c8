// The results dialog: the level's results read from "Tmp" into its lines, the running score, the score
// tables and the upload of the score, its rows revealed at 500 ms steps, its buttons, the "upsell"
// placement at every third dialog, and its place on the screen.
#include "main/windows/OWResults.h"

#include "../objects/FakeContentPlacementNetwork.h"
#include "PlayPanelFixture.h"
#include "engine/game/OCGame.h"
#include "main/objects/PlayHavenService.h"
#include "rt/Trace.h"

using Request = RatingServer::Request;

namespace {

// The miss sound that accompanies each line, in whole milliseconds.
constexpr int LINE_SOUND_MS = 262;

// Opens results dialogs for a connected player on an online machine whose game already holds 1000
// points. The level's results go into "Tmp" before Open, since the dialog takes them over as it
// opens; RunFor then carries it through its reveal ticks. Every dialog opened is kept in a list,
// so that TearDown can free it while the layer and the host still exist.
class ResultsDialog : public PlayPanelFixture {
protected:
    void SetUp() override {
        // Comes first: SetOnline and ConnectPlayer need the fake network, the registry's client
        // and the host that it creates.
        PlayPanelFixture::SetUp();
        UI::iPlayHaven = std::make_shared<PlayHavenService>("token", "secret", "token", "secret");
        SetOnline(true);
        ConnectPlayer("BOB");
        UI::iGAME->AddScore(1000);
    }
    void TearDown() override {
        for (auto& dialog : dialogs) dialog->Free();
        dialogs.clear();
        PlayPanelFixture::TearDown();
    }

    // The result is written as given, not summed here, so callers pass a matching total: 1450 +
    // 236 + 300 = 1986.
    static void WriteResults(int score, int timeBonus, int bonus, int result) {
        for (auto [key, value] :
             {std::pair{"Score", score}, {"TimeBonus", timeBonus}, {"Bonus", bonus}, {"Result", result}})
            UI::iGAME->Write(OGame::catTmp, key, value);
    }
    std::shared_ptr<OWResults> Open() {
        auto dialog = New<OWResults>();
        layer->addChild(dialog);
        dialogs.push_back(dialog);
        return dialog;
    }
    // One flag for each child, in child order, so a position in the list is a row's position in
    // the dialog.
    static std::vector<bool> RowsShown(const OWResults& dialog) {
        std::vector<bool> shown;
        for (const auto& row : dialog.children()) shown.push_back(row->visible());
        return shown;
    }
    // The number is the text at entry 5 of the line's second piece. The rating line keeps its text
    // at entry 4 and is read directly.
    static std::string Value(const rt::Value& line) { return line[1][5].toString(); }
    // The player's uploaded score, once the upload has arrived.
    int UploadedScore(int uploads) {
        // The number of uploads counts from the start of the test. EXPECT is used because ASSERT
        // cannot return from a function with a result.
        EXPECT_TRUE(pumpUntil([&] { return server.count(Request::SendScore) == uploads; }));
        for (const auto& score : server.scores())
            if (score.uniqueCode == UI::iGAME->prUniqueCode()) return score.score;
        // No score under this player's code; -1 matches none of the expected scores.
        return -1;
    }

    std::vector<std::shared_ptr<OWResults>> dialogs;
    InstalledPlacementNetwork placements;
};

}  // namespace

// The running score becomes 1000 + 1986 = 2986 and is what gets uploaded, while the local and
// personal tables take the level's 1986 alone.
TEST_F(ResultsDialog, WritesTheResultsIntoItsLinesAndAddsTheTotalToTheScoreAndTheTables) {
    WriteResults(1450, 236, 300, 1986);
    Open();
    EXPECT_EQ(Value(UI::OWResultsLevelScore), "1450");
    EXPECT_EQ(Value(UI::OWResultsTimeBonusScore), "236");
    EXPECT_EQ(Value(UI::OWResultsBonusScore), "300");
    EXPECT_EQ(Value(UI::OWResultsTotalScore), "1986");
    EXPECT_EQ(UI::OWResultsRaiting[1][4], "2986");
    EXPECT_EQ(UI::iGAME->prScore(), 2986);
    const auto local = UI::iGAME->GetLocalScores(0, 0), personal = UI::iGAME->GetPersonalScores(0, 0);
    // Either table may give no entry, and both are dereferenced below.
    ASSERT_TRUE(local && personal);
    EXPECT_EQ(local->iName(), "BOB");
    EXPECT_EQ(local->iScore(), 1986);
    EXPECT_EQ(personal->iScore(), 1986);
    EXPECT_EQ(UploadedScore(1), 2986);
}

TEST_F(ResultsDialog, ALevelFailedWithoutFindsAddsNothingAndUploadsTheUnchangedScore) {
    Open();  // nothing in "Tmp": each value reads as 0
    for (const rt::Value* line : {&UI::OWResultsLevelScore, &UI::OWResultsTimeBonusScore,
                                  &UI::OWResultsBonusScore, &UI::OWResultsTotalScore})
        EXPECT_EQ(Value(*line), "0");
    EXPECT_EQ(UI::OWResultsRaiting[1][4], "1000");
    EXPECT_EQ(UploadedScore(1), 1000);
}

TEST_F(ResultsDialog, RevealsItsRowsAtHalfSecondStepsWithTheLineSoundFromTheSecond) {
    WriteResults(100, 0, 0, 100);
    auto dialog = Open();
    ASSERT_EQ(dialog->numChildren(), 8);
    ASSERT_TRUE(dialog->iSubmit && !dialog->iButtons.empty());
    EXPECT_EQ(dialog->getChildAt(6), dialog->iButtons[0]);
    EXPECT_EQ(dialog->getChildAt(7), dialog->iSubmit);
    using Rows = std::vector<bool>;
    // The first four ticks show one row each; the fifth shows the last four children together, the
    // buttons among them.
    const Rows steps[] = {{1, 0, 0, 0, 0, 0, 0, 0},
                          {1, 1, 0, 0, 0, 0, 0, 0},
                          {1, 1, 1, 0, 0, 0, 0, 0},
                          {1, 1, 1, 1, 0, 0, 0, 0},
                          {1, 1, 1, 1, 1, 1, 1, 1}};
    EXPECT_EQ(RowsShown(*dialog), Rows(8, false));
    // One millisecond short of the first tick, so the loop's first step runs just the 1 ms left.
    RunFor(OWResults::REVEAL_MS - 1);
    EXPECT_EQ(RowsShown(*dialog), Rows(8, false));
    for (int tick = 1; tick <= 5; ++tick) {
        RunFor(tick == 1 ? 1 : OWResults::REVEAL_MS);
        EXPECT_EQ(RowsShown(*dialog), steps[tick - 1]) << "tick " << tick;
        // Counting also pauses the channels, so earlier sounds are still there: 0, 1, 2, 3 and 4
        // over the five ticks.
        EXPECT_EQ(PlayingAndHold(LINE_SOUND_MS), tick - 1) << "tick " << tick;
    }
    // Three more periods bring no further sound.
    RunFor(3 * OWResults::REVEAL_MS);
    EXPECT_EQ(PlayingAndHold(LINE_SOUND_MS), 4);
    Mix_HaltChannel(-1);
}

TEST_F(ResultsDialog, ItsButtonsTakeNoPressBeforeTheFifthTickThenMoreGamesKeepsItOpenAndTheFirstClosesIt) {
    auto dialog = Open();
    auto press = [&](const std::shared_ptr<rt::DisplayObject>& button) {
        const rt::Rectangle box = button->getBounds(&host->stage());
        host->mouseDown({box.x + box.width / 2, box.y + box.height / 2});
        host->mouseUp({box.x + box.width / 2, box.y + box.height / 2});
        // Longer than one frame at 60 Hz, so a pass runs after the press.
        RunFor(20);
    };
    // Four ticks have passed and the fifth is still to come, so this press must do nothing.
    RunFor(4 * OWResults::REVEAL_MS + 100);
    press(dialog->iButtons[0]);
    EXPECT_TRUE(dialog->prVisible());
    RunFor(OWResults::REVEAL_MS + 200);

    press(dialog->iSubmit);
    EXPECT_TRUE(UI::moreGamesClicked);
    EXPECT_TRUE(OGlobal::IsLock());  // the "more_games" placement's moment
    EXPECT_TRUE(dialog->prVisible());
    RunFor(300);

    SetOnline(false);
    // The online press left the flag set; cleared, it shows that the offline press does not set it
    // again.
    UI::moreGamesClicked = false;
    rt::TraceCapture trace;
    press(dialog->iSubmit);
    EXPECT_TRUE(trace.contains("more games"));  // the system's own window, asked of the support system
    EXPECT_FALSE(UI::moreGamesClicked);
    EXPECT_TRUE(dialog->prVisible());

    press(dialog->iButtons[0]);
    EXPECT_FALSE(dialog->prVisible());
}

TEST_F(ResultsDialog, EveryThirdDialogShowsTheUpsellPlacement) {
    // Seven showings reach the third and the sixth: the counter runs 1, 2, 0, 1, 2, 0, 1 and the
    // requests end at 2.
    for (int showing = 1; showing <= 7; ++showing) {
        Open()->prVisible(false);
        EXPECT_EQ(OGlobal::IsLock(), showing % 3 == 0) << showing;
        EXPECT_EQ(UI::numResultsShow, showing % 3);
        EXPECT_EQ(placements.network->requests.size(), std::size_t(showing / 3));
        // Lets the lock run out, so that a lock seen at the next showing is that showing's own.
        RunFor(PlayHavenService::LOCK_MS + 10);
        EXPECT_FALSE(OGlobal::IsLock());
    }
}

// No tick has passed, so all rows are still hidden, yet they count towards the box.
TEST_F(ResultsDialog, IsCentredByTheBoxOfAllItsRows) {
    auto dialog = Open();
    rt::Rectangle rows;
    for (const auto& row : dialog->children()) rows = rows.unionWith(row->getBounds(layer.get()));
    ASSERT_FALSE(rows.isEmpty());
    const double scale = OGlobal::Scale();
    // Dividing by the scale turns layer coordinates into the 800 x 600 design units; one unit of
    // rounding is allowed.
    EXPECT_NEAR(rows.x / scale, (800 - rows.width / scale) / 2, 1);
    EXPECT_NEAR(rows.y / scale, (600 - rows.height / scale) / 2, 1);
}

TEST_F(ResultsDialog, Snapshot) {
    WriteResults(1450, 236, 300, 1986);
    Open();
    // Past the fifth tick, so the picture has every row and button.
    RunFor(6 * OWResults::REVEAL_MS);
    Snapshot("results-dialog");
    Mix_HaltChannel(-1);
}
