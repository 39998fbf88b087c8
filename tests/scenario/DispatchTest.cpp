// The window-id stack at work: follow-ups, the actions, ids that open nothing, closing every window,
// and the rating client after a change of player.
#include <gtest/gtest.h>

#include "ShellScenario.h"

namespace {

// Starts each test at the main menu with one saved player. From there a test pushes window ids and
// checks three things that must agree: the current window, the ids left on the stack, and the
// number of windows in the layer.
class Dispatch : public ShellScenario {
protected:
    void SetUp() override {
        ShellScenario::SetUp();
        SavePlayer("ANNA", "en", "en");
        PlugStandIns({UI::miEnterNameFirst, UI::miEnterNewName, UI::miMenu, UI::miOptions, UI::miChoosePlayer,
                      UI::miHighScores, UI::miGameMP});
        StartToFirstWindow();
    }
    // What a screen does to ask for the next one: pushes the id, then hides or deactivates.
    void Ask(int windowId, bool replace = false) {
        // The id has to be on the stack first, since hiding or deactivating the window is what
        // makes the root take the next id.
        root()->OnPress(nullptr, windowId);
        // A hidden window is removed and so replaced; a deactivated one stays in the layer below
        // the new one and can be made active again.
        replace ? root()->CurrentWindow()->prVisible(false) : root()->CurrentWindow()->prActive(false);
        host_->runFrames(30);
    }
    // Pushes nothing, so the follow-up already on the stack decides what comes next.
    void Close() {
        root()->CurrentWindow()->prVisible(false);
        host_->runFrames(30);
    }
    const std::vector<int> kAtMenu{UI::miIntro, UI::miNullWindow};
};

TEST_F(Dispatch, ADialogOpensAboveAndItsFollowUpReactivatesTheWindowBelow) {
    Ask(UI::miOptions);
    EXPECT_EQ(current(), UI::miOptions);
    // The dialog's own follow-up: when it closes, this id brings back the window below instead of
    // opening a new one.
    EXPECT_EQ(stack().back(), UI::miLastWindow);
    EXPECT_EQ(root()->LayerWindow()->numChildren(), 2);
    Close();
    EXPECT_EQ(current(), UI::miMenu);
    EXPECT_TRUE(root()->CurrentWindow()->prActive());
    EXPECT_EQ(stack(), kAtMenu);
    EXPECT_EQ(root()->LayerWindow()->numChildren(), 1) << "the closed window is removed";
}

TEST_F(Dispatch, IdsWithoutAWindowOrActionOpenNothing) {
    Zorbinth::Windows().erase(UI::miInstructions);  // an id whose window is not there
    for (int windowId : {-1, UI::miNullWindow, UI::miResultsSP, UI::miSSaver, UI::miLevelEditor,
                         UI::miMoreGames, UI::miInstructions, 99}) {
        SCOPED_TRACE(windowId);
        root()->OnPress(nullptr, windowId);
        // Dispatches directly, with the menu still open and active. The id must be taken off the
        // stack even though it opens nothing, or the next id in the loop would find it there.
        root()->OnMenuItem();
        EXPECT_EQ(current(), UI::miMenu);
        EXPECT_EQ(stack(), kAtMenu);
        EXPECT_EQ(root()->LayerWindow()->numChildren(), 1);
    }
}

TEST_F(Dispatch, TheDeleteQuestionsSecondButtonLeavesAStaleFollowUpAndTheChooserComesBack) {
    Ask(UI::miChoosePlayer);
    Ask(UI::miDeletePlayerConfirm);
    ASSERT_EQ(current(), UI::miDeletePlayerConfirm);
    Ask(UI::miLastWindow, true);  // "strNo"
    EXPECT_EQ(current(), UI::miChoosePlayer);
    EXPECT_TRUE(root()->CurrentWindow()->prActive());
    // The chooser and the question each left one miLastWindow. The button pushed a third, and the
    // dispatch used up only that one, so the question's own follow-up remains beside the
    // chooser's.
    EXPECT_EQ(stack(), (std::vector<int>{UI::miIntro, UI::miNullWindow, UI::miLastWindow, UI::miLastWindow}));
}

TEST_F(Dispatch, DeletingTheOnlyPlayerOpensANameEntryWithCancelThatLeadsBackToTheChooser) {
    Ask(UI::miChoosePlayer);
    Ask(UI::miDeletePlayerConfirm);
    Ask(UI::miDeletePlayer, true);  // "strYes"
    EXPECT_EQ(UI::iGAME->prPlayerName(), "");
    // The chooser still lies below this window, which is why cancelling leads back to it and not
    // to the main menu.
    EXPECT_EQ(current(), UI::miEnterNewName);
    Close();  // Cancel
    EXPECT_EQ(current(), UI::miChoosePlayer);
}

TEST_F(Dispatch, DeletingOneOfTwoPlayersGoesStraightBackToTheChooser) {
    // Adds a second player and makes him the current one, so he is the one deleted and ANNA
    // becomes current again.
    UI::iGAME->prPlayerName("BORIS");
    Ask(UI::miChoosePlayer);
    Ask(UI::miDeletePlayerConfirm);
    Ask(UI::miDeletePlayer, true);
    EXPECT_EQ(UI::iGAME->prPlayerName(), "ANNA");
    EXPECT_EQ(current(), UI::miChoosePlayer);
    EXPECT_TRUE(root()->CurrentWindow()->prActive());
}

TEST_F(Dispatch, ClearingScoresEmptiesTheTableThatTheHighScoresWindowShows) {
    for (int page : {0, 1}) {
        SCOPED_TRACE(page);
        UI::iGAME->AddScoreInTable(500);
        // The page the window reports decides which table is cleared: page 0 empties the local
        // scores and page 1 the personal ones. The other table must keep its score.
        Zorbinth::Windows()[UI::miHighScores].scoresPage = [page](OWindow&) { return page; };
        Ask(UI::miHighScores);
        Ask(UI::miDeleteScoresConfirm);
        Ask(UI::miDeleteScores, true);
        EXPECT_EQ(current(), UI::miHighScores);
        EXPECT_EQ(UI::iGAME->GetLocalScores(0, 0).has_value(), page == 1);
        EXPECT_EQ(UI::iGAME->GetPersonalScores(0, 0).has_value(), page == 0);
        Close();
        // Empties the table that was spared as well, so that its score does not carry over into
        // the next pass.
        UI::iGAME->ClearLocalScores(0);
        UI::iGAME->ClearPersonalScores(0);
    }
}

TEST_F(Dispatch, TheMainMenuWithoutAPlayerOpensTheFirstNameEntryInstead) {
    UI::iGAME->DeletePlayer("ANNA");
    Ask(UI::miMenu, true);
    EXPECT_EQ(current(), UI::miEnterNameFirst);
    // The menu's id stays on the stack as the name entry's follow-up. Closing the entry therefore
    // asks for the menu again, which again finds no player.
    EXPECT_EQ(stack().back(), UI::miMenu);
    Close();
    EXPECT_EQ(current(), UI::miEnterNameFirst) << "and again, as long as there is no player";
}

TEST_F(Dispatch, CloseAllWindowsLeavesOnlyWhatTheCallerAsksFor) {
    Ask(UI::miOptions);
    Ask(UI::miCommingSoon);
    ASSERT_EQ(root()->LayerWindow()->numChildren(), 3);
    // Pushed before everything is closed, so it is the id that is taken once the main menu, the
    // options and the third window are gone.
    root()->OnPress(nullptr, UI::miGameMP);
    root()->CloseAllWindows();
    EXPECT_EQ(root()->LayerWindow()->numChildren(), 1);
    host_->runFrames(2);
    EXPECT_EQ(current(), UI::miGameMP);
    EXPECT_EQ(root()->LayerWindow()->numChildren(), 1);
    Close();
    EXPECT_EQ(current(), UI::miMenu) << "the play screen's follow-up";
}

TEST_F(Dispatch, TheRatingClientIsRestartedForANewPlayerBeforeTheMenuUsesIt) {
    ASSERT_EQ(rating_->started.size(), 1u);
    // Stands for a live connection; the fake would otherwise stay in stConnection, where Init left
    // it.
    rating_->state = OMultiplayerConst::stInZone;
    // Replacing the menu with itself runs the menu's dispatch again, where the client's player is
    // compared with the current one.
    Ask(UI::miMenu, true);
    EXPECT_EQ(rating_->started.size(), 1u) << "the same player's connection stays";
    UI::iGAME->prPlayerName("BORIS");
    Ask(UI::miMenu, true);
    ASSERT_EQ(rating_->started.size(), 2u);
    EXPECT_EQ(rating_->started[1], "BORIS/" + UI::iGAME->prUniqueCode());
}

TEST_F(Dispatch, AFailedConnectionIsRetriedWhileItHasFewErrors) {
    for (int errors : {4, 5}) {
        // Set afresh on each pass, because a retry calls Init, which moves the fake to
        // stConnection. The list is cleared too, since the start of the shell has already added an
        // entry.
        rating_->state = OMultiplayerConst::stConnectionError;
        rating_->errors = errors;
        rating_->started.clear();
        Ask(UI::miMenu, true);
        EXPECT_EQ(rating_->started.size(), errors < 5 ? 1u : 0u) << errors;
    }
}

}  // namespace
