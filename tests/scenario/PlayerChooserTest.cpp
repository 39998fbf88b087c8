// The player chooser: a tap switches the player at once, New makes a player through the name entry,
// Delete removes the current one (the last one too, which opens a name entry), Cancel puts every
// player back as it was, in the save file too, and Accept opens a new main menu.
#include <gtest/gtest.h>

#include "MenuScenario.h"
#include "engine/interface/elements/OButton.h"
#include "engine/interface/elements/OListBox.h"
#include "engine/interface/elements/OListBoxElement.h"
#include "engine/utils/SStrings.h"
#include "main/windows/OWChoosePlayer.h"
#include "main/windows/OWEnterName.h"

namespace {

// Opens the chooser from the main menu's name button with two saved players, of whom ANNA, saved
// last, is the current one. The tests then switch, add or delete players and leave either by
// Cancel, which must restore the names, the current player and the bytes of the save file, or by
// Accept, which must keep the choice. The chooser_ pointer owns the window, so a test lets go of
// it before the final check that closed windows are freed.
class PlayerChooser : public MenuScenario {
protected:
    void SetUp() override {
        MenuScenario::SetUp();
        SavePlayer("BORIS", "en", "en");
        SavePlayer("ANNA", "en", "en");
        StartAtFirstWindow();
        // Read before the chooser opens, so the later comparison covers whatever the chooser
        // itself writes.
        saveAtOpening_ = contentOf(saveFile());
        Tap(Current<OWMenu>()->iBName);
        Settle();
        chooser_ = Current<OWChoosePlayer>();
        ASSERT_TRUE(chooser_);
    }
    void TearDown() override {
        chooser_.reset();
        MenuScenario::TearDown();
    }
    std::vector<std::string> Players() const {
        // A missing player list counts as an empty one.
        return UI::iGAME->prPlayerNames().value_or(std::vector<std::string>{});
    }
    void DeleteCurrent() {
        Tap(chooser_->iDelete);
        Settle();
        // A failed ASSERT leaves only this helper, and the calling test runs on.
        ASSERT_EQ(current(), UI::miDeletePlayerConfirm);
        Tap(AlertButton(0));
        Settle();
    }
    // Cancel, or the Back key, which presses it.
    void CancelAndCheckRestored(bool byBackKey = false) {
        byBackKey ? Key(rt::Keyboard::BACK) : Tap(chooser_->iCancel);
        // Released before the frames run, since ExpectBackAtMenu fails on a closed window that is
        // still held.
        chooser_.reset();
        Settle();
        EXPECT_EQ(Players(), (std::vector<std::string>{"ANNA", "BORIS"}));
        EXPECT_EQ(UI::iGAME->prPlayerName(), "ANNA");
        EXPECT_EQ(contentOf(saveFile()), saveAtOpening_) << "the save file is as it was";
        ExpectBackAtMenu();
    }

    std::string saveAtOpening_;
    std::shared_ptr<OWChoosePlayer> chooser_;
};

TEST_F(PlayerChooser, ATapSwitchesAtOnceAndCancelSwitchesBack) {
    EXPECT_EQ(chooser_->iListBox->prCurrentLBParam().toString(), "ANNA");
    Snapshot("player-chooser");
    // The list is in alphabetical order, not in the order of saving, so element 1 is BORIS
    // although he was saved first.
    Tap(chooser_->iListBox->iElements[1]);
    EXPECT_EQ(UI::iGAME->prPlayerName(), "BORIS");
    CancelAndCheckRestored(true);
}

TEST_F(PlayerChooser, ANewPlayerComesAndGoesWithCancel) {
    Tap(chooser_->iNew);
    Settle();
    auto entry = Current<OWEnterName>();
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->prName(), "");
    EXPECT_TRUE(entry->iCancel->prVisible());
    Snapshot("name-entry-new");
    host_->typeText("carl");
    Key(rt::Keyboard::ENTER);
    entry.reset();
    Settle();
    // The same chooser object is current again, so it stayed alive beneath the name entry.
    EXPECT_EQ(Current<OWChoosePlayer>(), chooser_);
    EXPECT_EQ(UI::iGAME->prPlayerName(), "CARL");
    EXPECT_EQ(chooser_->iListBox->prLBParams().toString(), "ANNA,BORIS,CARL");
    CancelAndCheckRestored();
}

TEST_F(PlayerChooser, DeletingEveryPlayerOpensTheNameEntryAndCancelBringsThemAllBack) {
    // ANNA is current and goes first; BORIS then becomes current, so the second call empties the
    // list.
    DeleteCurrent();
    EXPECT_EQ(Players(), (std::vector<std::string>{"BORIS"}));
    EXPECT_EQ(Current<OWChoosePlayer>(), chooser_);
    DeleteCurrent();
    ASSERT_TRUE(Current<OWEnterName>()) << "no player left";
    // Unlike at a first start, this entry can be left without a name, and it returns to the
    // chooser with no player at all.
    Key(rt::Keyboard::BACK);
    Settle();
    ASSERT_EQ(Current<OWChoosePlayer>(), chooser_);
    EXPECT_EQ(chooser_->iListBox->prLBParams().toString(), "");
    EXPECT_FALSE(chooser_->iAccept->prVisible());
    // With Accept hidden, Cancel stands alone under the list, so the two middles must agree: a
    // list at 100 with width 300 has its middle at 250, which puts a Cancel of width 80 at 210.
    const double listMiddle = chooser_->iListBox->prX() + chooser_->iListBox->prWidth() / 2;
    EXPECT_DOUBLE_EQ(chooser_->iCancel->prX() + chooser_->iCancel->prWidth() / 2, listMiddle);
    Snapshot("player-chooser-empty");
    Tap(chooser_->iListBox);
    Tap(chooser_->iListBox->iDown);
    EXPECT_EQ(UI::iGAME->prPlayerName(), "") << "an empty list chooses nobody";
    EXPECT_TRUE(Players().empty());
    CancelAndCheckRestored();
}

TEST_F(PlayerChooser, AcceptOpensANewMenuForTheChosenPlayer) {
    Tap(chooser_->iListBox->iElements[1]);
    Tap(chooser_->iAccept);
    chooser_.reset();
    Settle();
    EXPECT_EQ(UI::iGAME->prPlayerName(), "BORIS");
    // Compares the last five characters, the length of "BORIS", so the wording of the greeting
    // before the name doesn't matter.
    EXPECT_EQ(UI::OWMenu[0][4].toString().substr(UI::OWMenu[0][4].toString().size() - 5), "BORIS");
    ExpectBackAtMenu();
}

TEST_F(PlayerChooser, AcceptOnAPlayerOfAnotherLanguageOpensTheMenuInThatLanguage) {
    // The language is set for the current player, so BORIS is made current for a moment. Going
    // back to ANNA leaves the switch to German to the tap and Accept.
    UI::iGAME->prPlayerName("BORIS");
    UI::iGAME->prLang("de");
    UI::iGAME->prPlayerName("ANNA");
    Tap(chooser_->iListBox->iElements[1]);
    Tap(chooser_->iAccept);
    chooser_.reset();
    Settle();
    EXPECT_EQ(SConfig::language, "de");
    EXPECT_EQ(UI::OWMenu[0][4].toString(), SStrings::getString("strWelcome") + "   BORIS");
    // The line above reads both sides from the same string table and would pass in English too;
    // this one proves that the table changed.
    EXPECT_NE(SStrings::getString("strWelcome"), "Welcome,");
    ExpectBackAtMenu();
}

}  // namespace
